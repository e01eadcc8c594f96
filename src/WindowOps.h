// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "stages/StageFile.h"

namespace zentile {

// The three contents of the main window's client area.
enum class Screen { fraTitle, fraOpening, picField };

enum class Timer { tmrTitle, tmrOpening };

// The menu items the game handles or whose enabled state it changes or reads.
enum class Menu {
    mnuStart,
    mnuStop,
    mnuPass,
    mnu3_3_2c,
    mnu3_3_3c,
    mnu3_3_4c,
    mnu5_5_2c,
    mnu5_5_3c,
    mnu5_5_4c,
    mnu7_7_2c,
    mnu7_7_3c,
    mnu7_7_4c,
    mnuVer,
};
// The values above, mnuVer last; handlers/MenuTree.h checks that its tree
// holds each of them once.
inline constexpr int kMenuCount = static_cast<int>(Menu::mnuVer) + 1;

// Position and size of a widget relative to its parent, in device-independent pixels.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The stage file as a front end finds and reads it.
struct DataFileRead {
    std::string name; // what messages call the file (UTF-8): on the desktop, its path
    FileText content; // the whole text, or why it could not be read
};

// The operations of the main window that the game procedures use. The game
// logic reaches the screen only through this interface. Each front end
// implements it: the desktop's frmMain with Qt widgets, the web page's
// WebWindow with the page's elements, and tests' RecordingWindow with a plain
// recorder. A front end owns the real timers and boxes and hands its events
// to the handlers (handlers/, flow/, progression/), which decide what each
// one does.
// Texts are UTF-8.
class WindowOps {
public:
    virtual ~WindowOps() = default;

    virtual void SetVisible(Screen screen, bool visible) = 0;
    // Starting a running timer leaves it alone; a started timer ticks first
    // one full interval later.
    virtual void SetTimerRunning(Timer timer, bool running) = 0;

    // imgOpening shows opening picture index (0 .. kOpeningPictureCount - 1),
    // at its top-left corner and its own size, until it is given another.
    virtual void ShowOpeningPicture(int16_t index) = 0;
    // The picture shown at the next tick: a front end may load it now, so
    // that the tick itself does not wait for it.
    virtual void PrepareOpeningPicture(int16_t index) = 0;

    virtual void SetMenuEnabled(Menu item, bool enabled) = 0;
    virtual bool IsMenuEnabled(Menu item) const = 0;

    // panel is 1 (stage) or 2 (turn).
    virtual void SetStatusText(int panel, const std::string& text) = 0;

    // Cell buttons: index 0 is the template and always exists; 1 and up are
    // created for a board and destroyed at its end. CellButtonCount() counts
    // the buttons that exist, the template included.
    virtual int16_t CellButtonCount() const = 0;
    virtual void CreateCellButton(int16_t index) = 0;
    virtual void DestroyCellButton(int16_t index) = 0;
    virtual void SetCellButtonVisible(int16_t index, bool visible) = 0;
    virtual Rect CellButtonGeometry(int16_t index) const = 0;
    virtual void MoveCellButton(int16_t index, int left, int top) = 0;
    // A colour value as modFunction::CellColor gives it; no value for a state without a colour.
    virtual void SetCellColour(int16_t index, std::optional<uint32_t> colour) = 0;
    virtual void SetFieldSize(int width, int height) = 0;

    // The keyboard focus. FocusedCell is the visible cell button that has
    // the main window's focus, if any (kept while a box is open). FocusCell
    // gives it to a visible cell button. FocusWindow takes it from the board
    // to the main window itself (a control outside the board keeps it).
    virtual std::optional<int16_t> FocusedCell() const = 0;
    virtual void FocusCell(int16_t index) = 0;
    virtual void FocusWindow() = 0;

    // Modal boxes titled "Zentile". AskText yields "" when cancelled. Once a
    // box has gone, its front end calls FocusAfterBox (flow/Focus.h).
    virtual void ShowMessage(const std::string& text) = 0;
    virtual std::string AskText(const std::string& prompt, const std::string& title) = 0;

    // The version dialog frmVersion: a window of its own without an owner,
    // shown without blocking the main window. VersionDialogExists tells
    // whether one is open; the player's close discards it.
    virtual bool VersionDialogExists() const = 0;
    virtual void CreateVersionDialog() = 0;
    // Shows the dialog and brings it to the front.
    virtual void ShowVersionDialog() = 0;

    // The stage file Zentile.dat, read whole at every game start; a front
    // end may wait here for it, as in a box.
    virtual DataFileRead ReadDataFile() = 0;
};

} // namespace zentile
