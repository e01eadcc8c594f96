// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "WebWindow.h"

#include <cstdlib>

#include "PageGlue.h"
#include "flow/AttractLoop.h"
#include "flow/Focus.h"
#include "handlers/AccessibleNames.h"
#include "stages/StageFile.h"

namespace zentile {

// Passes the change straight on and keeps no copy, as nothing in this class reads a screen's
// visibility back. The enum's numeric value is what the page receives, so the order of Screen is
// part of the contract with its script.
void WebWindow::SetVisible(Screen screen, bool visible)
{
    page_set_visible(static_cast<int>(screen), visible);
}

void WebWindow::SetTimerRunning(Timer timer, bool running)
{
    // Only tmrTitle gets the title tick; any other timer gets the opening interval. The interval
    // goes along even when the timer is being stopped.
    const auto interval = timer == Timer::tmrTitle ? kTitleTickInterval : kOpeningInterval;
    page_set_timer(static_cast<int>(timer), running, static_cast<int>(interval.count()));
}

void WebWindow::ShowOpeningPicture(int16_t index)
{
    page_show_opening_picture(index);
}

void WebWindow::PrepareOpeningPicture(int16_t index)
{
    page_prepare_opening_picture(index);
}

void WebWindow::SetMenuEnabled(Menu item, bool enabled)
{
    // The table is written first: at() throws on an item outside it, so the page is never told of
    // a state that IsMenuEnabled cannot answer.
    menuEnabled_.at(static_cast<std::size_t>(item)) = enabled;
    page_set_menu(static_cast<int>(item), enabled);
}

bool WebWindow::IsMenuEnabled(Menu item) const
{
    return menuEnabled_.at(static_cast<std::size_t>(item));
}

void WebWindow::SetStatusText(int panel, const std::string& text)
{
    page_set_status(panel, text.c_str());
}

// One past the highest existing index, not the number of buttons: gaps left by DestroyCellButton
// still count.
int16_t WebWindow::CellButtonCount() const
{
    return count_;
}

void WebWindow::CreateCellButton(int16_t index)
{
    // Button 0 is the template and exists from the start, so it can't be created again; a second
    // call for an existing index changes nothing.
    if (index < 1 || index >= kMaxBoardCells || cells_[index].exists)
        return;
    // A copy of button 0: its size and colour, hidden at the top-left corner.
    cells_[index] = Cell{true, false, Rect{0, 0, cells_[0].place.Width, cells_[0].place.Height}, cells_[0].key};
    // Buttons may be created in any order, so a lower index must not shrink the count.
    count_ = std::max<int16_t>(count_, static_cast<int16_t>(index + 1));
    page_create_cell(index);
    // The copy shows button 0's colour under its own name.
    if (const auto key = cells_[index].key)
        page_set_cell_look(index, static_cast<int>(*key), CellName(index, *key).c_str());
}

void WebWindow::DestroyCellButton(int16_t index)
{
    // Button 0 is never destroyed, because CreateCellButton copies its size and colour.
    if (index < 1 || !Exists(index))
        return;
    cells_[index] = Cell{};
    // Drops the trailing gap only. With buttons 0 to 3, destroying 2 leaves the count at 4;
    // destroying 3 after that takes it down to 2.
    while (count_ > 1 && !cells_[count_ - 1].exists)
        --count_;
    page_destroy_cell(index);
}

void WebWindow::SetCellButtonVisible(int16_t index, bool visible)
{
    if (!Exists(index))
        return;
    cells_[index].shown = visible;
    page_set_cell_visible(index, visible);
}

bool WebWindow::Exists(int16_t index) const
{
    // The range is tested before the array is read, so callers may pass any int16_t, negative ones
    // included.
    return index >= 0 && index < kMaxBoardCells && cells_[index].exists;
}

bool WebWindow::IsCellLive(int16_t index) const
{
    return Exists(index) && cells_[index].shown;
}

Rect WebWindow::CellButtonGeometry(int16_t index) const
{
    // A missing button yields an empty Rect instead of an error.
    return Exists(index) ? cells_[index].place : Rect{};
}

void WebWindow::MoveCellButton(int16_t index, int left, int top)
{
    if (!Exists(index))
        return;
    cells_[index].place.Left = left;
    cells_[index].place.Top = top;
    page_move_cell(index, left, top);
}

void WebWindow::SetCellColour(int16_t index, std::optional<uint32_t> colour)
{
    if (!Exists(index))
        return;
    Cell& cell = cells_[index];
    // Colours are compared by key, so two values that map to the same key count as no change. A
    // button not yet painted has no key and therefore always gets its first paint.
    const modFunction::ColourKey key = modFunction::ColourKeyOf(colour);
    // Setting the colour a button already shows would only cost a repaint.
    if (cell.key == key)
        return;
    cell.key = key;
    // Screen readers hear the cell's place and colour; the button has no caption.
    page_set_cell_look(index, static_cast<int>(key), CellName(index, key).c_str());
}

void WebWindow::SetFieldSize(int width, int height)
{
    page_set_field_size(width, height);
}

std::optional<int16_t> WebWindow::FocusedCell() const
{
    const int index = page_focused_cell();
    // The page's answer counts only if this side also holds the button as existing and shown;
    // otherwise no cell has the focus.
    if (!IsCellLive(static_cast<int16_t>(index)))
        return std::nullopt;
    return static_cast<int16_t>(index);
}

void WebWindow::FocusCell(int16_t index)
{
    if (IsCellLive(index))
        page_focus_cell(index);
}

void WebWindow::FocusWindow()
{
    page_focus_window();
}

void WebWindow::ShowMessage(const std::string& text)
{
    page_show_message(text.c_str());
    // Runs once the player has closed the box, since the call above waits for that.
    FocusAfterBox(*this);
}

std::string WebWindow::AskText(const std::string& prompt, const std::string& title)
{
    char* answer = page_ask_text(prompt.c_str(), title.c_str());
    // The text is copied before the buffer is freed. A null answer becomes an empty string, so
    // callers can't tell it from an empty entry.
    std::string text = answer ? answer : "";
    std::free(answer);
    FocusAfterBox(*this);
    return text;
}

bool WebWindow::VersionDialogExists() const
{
    return page_version_dialog_exists() != 0;
}

void WebWindow::CreateVersionDialog()
{
    // The page's dialog is part of its markup from the start: showing it is all.
}

void WebWindow::ShowVersionDialog()
{
    page_show_version_dialog();
}

DataFileRead WebWindow::ReadDataFile()
{
    char* data = nullptr;
    int size = 0;
    const auto result = static_cast<glue::FetchResult>(page_fetch_data_file(&data, &size));
    DataFileRead file{std::string(kDataFileName), {}};
    // Assigning by length keeps any zero bytes in the file, which a C string copy would cut off.
    if (result == glue::FetchResult::Fetched && data)
        file.content.text.assign(data, static_cast<std::size_t>(size));
    // Done whatever the result was; free accepts the null that data starts with.
    std::free(data);
    // NotFound alone means a missing file; every other result except Fetched is reported as a
    // failed read.
    if (result == glue::FetchResult::NotFound)
        file.content.error = FileReadError{FileReadError::Kind::Missing};
    else if (result != glue::FetchResult::Fetched)
        file.content.error = FileReadError{FileReadError::Kind::ReadFailed};
    return file;
}

} // namespace zentile
