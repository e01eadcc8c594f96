// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "WindowOps.h"

namespace zentile::test {

// A main window without a toolkit: it keeps the state the operations set,
// logs the operations that change something, answers boxes from a queue and
// serves the stage file from memory. For testing the shared handlers as any
// front end sees them.
class RecordingWindow : public WindowOps {
public:
    RecordingWindow();

    // Each changing operation, as "SetVisible fraTitle 1", in call order.
    std::vector<std::string> log;
    std::set<Screen> shown;
    std::set<Timer> running;
    std::map<Menu, bool> enabled;
    std::map<int, std::string> status;
    std::set<int16_t> buttons{0}; // cell buttons that exist
    std::set<int16_t> visibleButtons;
    std::map<int16_t, Rect> geometry;
    std::map<int16_t, std::optional<uint32_t>> colours;
    std::optional<int16_t> focusedCell;
    bool windowHasFocus = false;
    int shownPicture = -1;
    bool versionDialogOpen = false;
    std::vector<std::string> messages;
    std::deque<std::string> replies; // AskText answers; "" (cancel) when empty
    DataFileRead dataFile;

    // The log since the last call, which empties it.
    std::vector<std::string> TakeLog();

    void SetVisible(Screen screen, bool visible) override;
    void SetTimerRunning(Timer timer, bool running) override;
    void ShowOpeningPicture(int16_t index) override;
    void PrepareOpeningPicture(int16_t index) override;
    void SetMenuEnabled(Menu item, bool enabled) override;
    bool IsMenuEnabled(Menu item) const override;
    void SetStatusText(int panel, const std::string& text) override;
    int16_t CellButtonCount() const override;
    void CreateCellButton(int16_t index) override;
    void DestroyCellButton(int16_t index) override;
    void SetCellButtonVisible(int16_t index, bool visible) override;
    Rect CellButtonGeometry(int16_t index) const override;
    void MoveCellButton(int16_t index, int left, int top) override;
    void SetCellColour(int16_t index, std::optional<uint32_t> colour) override;
    void SetFieldSize(int width, int height) override;
    std::optional<int16_t> FocusedCell() const override;
    void FocusCell(int16_t index) override;
    void FocusWindow() override;
    void ShowMessage(const std::string& text) override;
    std::string AskText(const std::string& prompt, const std::string& title) override;
    bool VersionDialogExists() const override;
    void CreateVersionDialog() override;
    void ShowVersionDialog() override;
    DataFileRead ReadDataFile() override;
};

} // namespace zentile::test
