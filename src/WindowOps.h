#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zentile {

// The three contents of the main window's client area.
enum class Screen { fraTitle, fraOpening, picField };

enum class Timer { tmrTitle, tmrOpening };

// Menu items whose enabled state the game changes or reads.
enum class Menu {
    mnuStart,
    mnuStop,
    mnuPass,
    mnu3_3_2c, mnu3_3_3c, mnu3_3_4c,
    mnu5_5_2c, mnu5_5_3c, mnu5_5_4c,
    mnu7_7_2c, mnu7_7_3c, mnu7_7_4c,
};

// Position and size of a widget relative to its parent, in device-independent pixels.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The operations of the main window that the game procedures use. The game
// logic reaches the screen only through this interface: frmMain implements it
// with Qt widgets, and tests may implement it with a plain recorder.
// Texts are UTF-8.
class WindowOps {
public:
    virtual ~WindowOps() = default;

    virtual void SetVisible(Screen screen, bool visible) = 0;
    virtual void SetTimerRunning(Timer timer, bool running) = 0;
    // Zeroes the attract-loop counters TitleTick and OpeningFrame.
    virtual void ResetAttractCounters() = 0;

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

    // Modal boxes titled "Zentile". AskText yields "" when cancelled.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual std::string AskText(const std::string& prompt, const std::string& title) = 0;
};

} // namespace zentile
