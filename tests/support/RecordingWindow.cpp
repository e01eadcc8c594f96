// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "RecordingWindow.h"

#include "flow/Focus.h"
#include "look/MainWindowLook.h"

namespace zentile::test {

namespace {

// The screens by the names both windows give their elements.
std::string NameOf(Screen screen)
{
    // The enumerator's value is the index into the name table, so the two must keep the same
    // order; at() throws for a value past the table's end.
    return std::string(look::kScreenNames.at(static_cast<std::size_t>(screen)));
}

const char* NameOf(Timer timer)
{
    // Any timer but tmrTitle is logged as tmrOpening.
    return timer == Timer::tmrTitle ? "tmrTitle" : "tmrOpening";
}

constexpr int kCellSize = zentile::look::kCellSize;

} // namespace

RecordingWindow::RecordingWindow()
{
    // Button 0 exists from the start without passing through CreateCellButton, so it gets its size
    // here; otherwise CellButtonGeometry(0) would give an empty Rect.
    geometry[0] = {0, 0, kCellSize, kCellSize};
}

std::vector<std::string> RecordingWindow::TakeLog()
{
    std::vector<std::string> taken;
    // The swap hands over the entries and leaves the log empty for the next call.
    taken.swap(log);
    return taken;
}

void RecordingWindow::SetVisible(Screen screen, bool visible)
{
    // Logged even when the screen already is in that state, so repeated calls show up in the log.
    log.push_back(std::string("SetVisible ") + NameOf(screen) + (visible ? " 1" : " 0"));
    if (visible)
        shown.insert(screen);
    else
        shown.erase(screen);
}

void RecordingWindow::SetTimerRunning(Timer timer, bool run)
{
    log.push_back(std::string("SetTimerRunning ") + NameOf(timer) + (run ? " 1" : " 0"));
    if (run)
        running.insert(timer);
    else
        running.erase(timer);
}

void RecordingWindow::ShowOpeningPicture(int16_t index)
{
    log.push_back("ShowOpeningPicture " + std::to_string(index));
    shownPicture = index;
}

void RecordingWindow::PrepareOpeningPicture(int16_t index)
{
    // Only the log tells of a preparation; shownPicture keeps the picture last shown.
    log.push_back("PrepareOpeningPicture " + std::to_string(index));
}

void RecordingWindow::SetMenuEnabled(Menu item, bool on)
{
    enabled[item] = on;
}

bool RecordingWindow::IsMenuEnabled(Menu item) const
{
    const auto it = enabled.find(item);
    // An item that was never set counts as disabled.
    return it != enabled.end() && it->second;
}

void RecordingWindow::SetStatusText(int panel, const std::string& text)
{
    status[panel] = text;
}

int16_t RecordingWindow::CellButtonCount() const
{
    // The highest index plus one, not the size of the set: buttons 0, 1 and 4 give 5. At least one
    // button must exist, as rbegin() of an empty set can't be read.
    return static_cast<int16_t>(*buttons.rbegin() + 1);
}

void RecordingWindow::CreateCellButton(int16_t index)
{
    buttons.insert(index);
    // A new button starts at the origin and stays out of visibleButtons until SetCellButtonVisible
    // adds it.
    geometry[index] = {0, 0, kCellSize, kCellSize};
}

void RecordingWindow::DestroyCellButton(int16_t index)
{
    buttons.erase(index);
    visibleButtons.erase(index);
    if (focusedCell == index)
        focusedCell.reset();
}

void RecordingWindow::SetCellButtonVisible(int16_t index, bool visible)
{
    if (visible) {
        visibleButtons.insert(index);
    } else {
        visibleButtons.erase(index);
        // A hidden button can't keep the focus; it goes to no other cell, and windowHasFocus stays
        // as it was.
        if (focusedCell == index)
            focusedCell.reset();
    }
}

Rect RecordingWindow::CellButtonGeometry(int16_t index) const
{
    const auto it = geometry.find(index);
    return it == geometry.end() ? Rect{} : it->second;
}

void RecordingWindow::MoveCellButton(int16_t index, int left, int top)
{
    geometry[index].Left = left;
    geometry[index].Top = top;
}

void RecordingWindow::SetCellColour(int16_t index, std::optional<uint32_t> colour)
{
    colours[index] = colour;
}

void RecordingWindow::SetFieldSize(int, int)
{}

std::optional<int16_t> RecordingWindow::FocusedCell() const
{
    return focusedCell;
}

void RecordingWindow::FocusCell(int16_t index)
{
    log.push_back("FocusCell " + std::to_string(index));
    // The request is logged either way, but the focus moves only to a visible button while
    // picField is shown; otherwise it stays where it was.
    if (shown.count(Screen::picField) && visibleButtons.count(index)) {
        focusedCell = index;
        windowHasFocus = false;
    }
}

void RecordingWindow::FocusWindow()
{
    log.push_back("FocusWindow");
    focusedCell.reset();
    windowHasFocus = true;
}

void RecordingWindow::ShowMessage(const std::string& text)
{
    log.push_back("ShowMessage " + text);
    messages.push_back(text);
    // Runs after the message is recorded, so focus calls it makes on this window follow
    // ShowMessage in the log.
    FocusAfterBox(*this);
}

std::string RecordingWindow::AskText(const std::string& prompt, const std::string&)
{
    log.push_back("AskText " + prompt);
    std::string reply;
    if (!replies.empty()) {
        reply = replies.front();
        replies.pop_front();
    }
    FocusAfterBox(*this);
    return reply;
}

bool RecordingWindow::VersionDialogExists() const
{
    return versionDialogOpen;
}

void RecordingWindow::CreateVersionDialog()
{
    log.push_back("CreateVersionDialog");
    versionDialogOpen = true;
}

void RecordingWindow::ShowVersionDialog()
{
    log.push_back("ShowVersionDialog");
}

DataFileRead RecordingWindow::ReadDataFile()
{
    log.push_back("ReadDataFile");
    // Hands out a copy, so a test can change dataFile between two reads.
    return dataFile;
}

} // namespace zentile::test
