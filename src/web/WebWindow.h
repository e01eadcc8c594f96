// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "WindowOps.h"
#include "look/MainWindowLook.h"
#include "modFunction.h"
#include "stages/StageModes.h"

namespace zentile {

// The window operations for the browser. The page's script (its parts in
// page/script/) owns the elements; this class keeps what the game reads back
// (menu states, cell geometry) on the C++ side, so that a query never has to
// cross into JavaScript, and hands every change to the page.
class WebWindow : public WindowOps {
public:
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
    // The boxes wait for the player: the page's dialog answers through
    // Asyncify, so the game procedures run on as on the desktop.
    void ShowMessage(const std::string& text) override;
    std::string AskText(const std::string& prompt, const std::string& title) override;
    bool VersionDialogExists() const override;
    void CreateVersionDialog() override;
    void ShowVersionDialog() override;
    // Zentile.dat from the page's own folder on the web server, fetched anew
    // at every game start.
    DataFileRead ReadDataFile() override;

    // Whether a click on the cell may reach the game: it exists and is shown.
    bool IsCellLive(int16_t index) const;

private:
    struct Cell {
        bool exists = false;
        bool shown = false;
        Rect place;
        std::optional<modFunction::ColourKey> key; // the colour shown; none before its first paint
    };

    // Whether cell button index exists; an index past the table is none.
    bool Exists(int16_t index) const;

    std::array<bool, static_cast<int>(Menu::mnuVer) + 1> menuEnabled_{};
    std::array<Cell, kMaxBoardCells> cells_{{{true, false, Rect{0, 0, look::kCellSize, look::kCellSize}, {}}}};
    int16_t count_ = 1;
};

} // namespace zentile
