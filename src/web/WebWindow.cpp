// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "WebWindow.h"

#include <emscripten.h>

#include <cstdlib>

#include "PageGlue.h"
#include "handlers/AccessibleNames.h"
#include "handlers/AttractLoop.h"
#include "handlers/Focus.h"
#include "stages/StageFile.h"

namespace zentile {

namespace {

// Calls into the page's object zentilePage; texts go over as UTF-8.
// clang-format off
EM_JS(void, PageSetVisible, (int screen, int visible), { zentilePage.setVisible(screen, !!visible); });
EM_JS(void, PageSetTimer, (int timer, int running, int interval),
      { zentilePage.setTimer(timer, !!running, interval); });
EM_JS(void, PageShowOpeningPicture, (int index), { zentilePage.showOpeningPicture(index); });
EM_JS(void, PagePrepareOpeningPicture, (int index), { zentilePage.prepareOpeningPicture(index); });
EM_JS(void, PageSetMenu, (int item, int enabled), { zentilePage.setMenu(item, !!enabled); });
EM_JS(void, PageSetStatus, (int panel, const char* text), { zentilePage.setStatus(panel, UTF8ToString(text)); });
EM_JS(void, PageCreateCell, (int index), { zentilePage.createCell(index); });
EM_JS(void, PageDestroyCell, (int index), { zentilePage.destroyCell(index); });
EM_JS(void, PageSetCellVisible, (int index, int visible), { zentilePage.setCellVisible(index, !!visible); });
EM_JS(void, PageMoveCell, (int index, int left, int top), { zentilePage.moveCell(index, left, top); });
EM_JS(void, PageSetCellLook, (int index, int key, const char* name),
      { zentilePage.setCellLook(index, key, UTF8ToString(name)); });
EM_JS(void, PageSetFieldSize, (int width, int height), { zentilePage.setFieldSize(width, height); });
EM_JS(int, PageFocusedCell, (), { return zentilePage.focusedCell(); });
EM_JS(void, PageFocusCell, (int index), { zentilePage.focusCell(index); });
EM_JS(void, PageFocusWindow, (), { zentilePage.focusWindow(); });
EM_JS(int, PageVersionDialogExists, (), { return zentilePage.versionDialogExists() ? 1 : 0; });
EM_JS(void, PageCreateVersionDialog, (), { zentilePage.createVersionDialog(); });
EM_JS(void, PageShowVersionDialog, (), { zentilePage.showVersionDialog(); });
EM_ASYNC_JS(void, PageShowMessage, (const char* text), { await zentilePage.showMessage(UTF8ToString(text)); });
EM_ASYNC_JS(char*, PageAskText, (const char* prompt, const char* title), {
    const answer = await zentilePage.askText(UTF8ToString(prompt), UTF8ToString(title));
    return allocateUTF8(answer);
});
// The page's fetch (zentilePage.fetchDataFile), answered with a glue::FetchResult.
EM_ASYNC_JS(int, PageFetchDataFile, (char** data, int* size), {
    const answer = await zentilePage.fetchDataFile();
    if (answer.bytes) {
        const p = _malloc(answer.bytes.length + 1);
        if (!p)
            return zentileFacts.fetchResult.Unreadable;
        HEAPU8.set(answer.bytes, p);
        HEAP32[data >> 2] = p;
        HEAP32[size >> 2] = answer.bytes.length;
    }
    return answer.result;
});
// clang-format on
} // namespace

void WebWindow::SetVisible(Screen screen, bool visible)
{
    PageSetVisible(static_cast<int>(screen), visible);
}

void WebWindow::SetTimerRunning(Timer timer, bool running)
{
    const auto interval = timer == Timer::tmrTitle ? kTitleTickInterval : kOpeningInterval;
    PageSetTimer(static_cast<int>(timer), running, static_cast<int>(interval.count()));
}

void WebWindow::ShowOpeningPicture(int16_t index)
{
    PageShowOpeningPicture(index);
}

void WebWindow::PrepareOpeningPicture(int16_t index)
{
    PagePrepareOpeningPicture(index);
}

void WebWindow::SetMenuEnabled(Menu item, bool enabled)
{
    menuEnabled_.at(static_cast<std::size_t>(item)) = enabled;
    PageSetMenu(static_cast<int>(item), enabled);
}

bool WebWindow::IsMenuEnabled(Menu item) const
{
    return menuEnabled_.at(static_cast<std::size_t>(item));
}

void WebWindow::SetStatusText(int panel, const std::string& text)
{
    PageSetStatus(panel, text.c_str());
}

int16_t WebWindow::CellButtonCount() const
{
    return count_;
}

void WebWindow::CreateCellButton(int16_t index)
{
    if (index < 1 || index >= kMaxBoardCells || cells_[index].exists)
        return;
    // A copy of button 0: its size and colour, hidden at the top-left corner.
    cells_[index] = Cell{true, false, Rect{0, 0, cells_[0].place.Width, cells_[0].place.Height}, cells_[0].key};
    count_ = std::max<int16_t>(count_, static_cast<int16_t>(index + 1));
    PageCreateCell(index);
    // The copy shows button 0's colour under its own name.
    if (const auto key = cells_[index].key)
        PageSetCellLook(index, static_cast<int>(*key), CellName(index, *key).c_str());
}

void WebWindow::DestroyCellButton(int16_t index)
{
    if (index < 1 || index >= kMaxBoardCells || !cells_[index].exists)
        return;
    cells_[index] = Cell{};
    while (count_ > 1 && !cells_[count_ - 1].exists)
        --count_;
    PageDestroyCell(index);
}

void WebWindow::SetCellButtonVisible(int16_t index, bool visible)
{
    if (index < 0 || index >= kMaxBoardCells || !cells_[index].exists)
        return;
    cells_[index].shown = visible;
    PageSetCellVisible(index, visible);
}

bool WebWindow::IsCellLive(int16_t index) const
{
    return index >= 0 && index < kMaxBoardCells && cells_[index].exists && cells_[index].shown;
}

Rect WebWindow::CellButtonGeometry(int16_t index) const
{
    return index >= 0 && index < kMaxBoardCells && cells_[index].exists ? cells_[index].place : Rect{};
}

void WebWindow::MoveCellButton(int16_t index, int left, int top)
{
    if (index < 0 || index >= kMaxBoardCells || !cells_[index].exists)
        return;
    cells_[index].place.Left = left;
    cells_[index].place.Top = top;
    PageMoveCell(index, left, top);
}

void WebWindow::SetCellColour(int16_t index, std::optional<uint32_t> colour)
{
    if (index < 0 || index >= kMaxBoardCells || !cells_[index].exists)
        return;
    Cell& cell = cells_[index];
    const modFunction::ColourKey key = modFunction::ColourKeyOf(colour);
    // Setting the colour a button already shows would only cost a repaint.
    if (cell.key == key)
        return;
    cell.key = key;
    // Screen readers hear the cell's place and colour; the button has no caption.
    PageSetCellLook(index, static_cast<int>(key), CellName(index, key).c_str());
}

void WebWindow::SetFieldSize(int width, int height)
{
    PageSetFieldSize(width, height);
}

std::optional<int16_t> WebWindow::FocusedCell() const
{
    const int index = PageFocusedCell();
    if (!IsCellLive(static_cast<int16_t>(index)))
        return std::nullopt;
    return static_cast<int16_t>(index);
}

void WebWindow::FocusCell(int16_t index)
{
    if (IsCellLive(index))
        PageFocusCell(index);
}

void WebWindow::FocusWindow()
{
    PageFocusWindow();
}

void WebWindow::ShowMessage(const std::string& text)
{
    PageShowMessage(text.c_str());
    FocusAfterBox(*this);
}

std::string WebWindow::AskText(const std::string& prompt, const std::string& title)
{
    char* answer = PageAskText(prompt.c_str(), title.c_str());
    std::string text = answer ? answer : "";
    std::free(answer);
    FocusAfterBox(*this);
    return text;
}

bool WebWindow::VersionDialogExists() const
{
    return PageVersionDialogExists() != 0;
}

void WebWindow::CreateVersionDialog()
{
    PageCreateVersionDialog();
}

void WebWindow::ShowVersionDialog()
{
    PageShowVersionDialog();
}

DataFileRead WebWindow::ReadDataFile()
{
    char* data = nullptr;
    int size = 0;
    const auto result = static_cast<glue::FetchResult>(PageFetchDataFile(&data, &size));
    DataFileRead file{std::string(kDataFileName), {}};
    if (result == glue::FetchResult::Fetched && data)
        file.content.text.assign(data, static_cast<std::size_t>(size));
    std::free(data);
    if (result == glue::FetchResult::NotFound)
        file.content.error = FileReadError{FileReadError::Kind::Missing};
    else if (result != glue::FetchResult::Fetched)
        file.content.error = FileReadError{FileReadError::Kind::ReadFailed};
    return file;
}

} // namespace zentile
