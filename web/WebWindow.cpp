/*
 * Turns the shared handlers' window calls into calls on the page's JavaScript object. Menu and
 * cell state is also recorded in members, so queries such as IsMenuEnabled and IsCellLive are
 * answered without asking the page. Setters for cells check range and existence first, then update
 * the record, then tell the page. Cell 0 exists from construction and serves as the pattern for
 * cells created later. Message and text boxes suspend the C++ call until the page's promise
 * settles; the other calls return at once.
 */
#include "WebWindow.h"

#include <emscripten.h>

#include "flow/ModeSelection.h"
#include "modFunction.h"

namespace zentile {

namespace {

// Calls into the page's object window.zentilePage; texts go over as UTF-8.
// clang-format off
EM_JS(void, PageSetVisible, (int screen, int visible), { zentilePage.setVisible(screen, !!visible); });
EM_JS(void, PageSetTimer, (int timer, int running), { zentilePage.setTimer(timer, !!running); });
EM_JS(void, PageSetMenu, (int item, int enabled), { zentilePage.setMenu(item, !!enabled); });
EM_JS(void, PageSetStatus, (int panel, const char* text), { zentilePage.setStatus(panel, UTF8ToString(text)); });
EM_JS(void, PageCreateCell, (int index), { zentilePage.createCell(index); });
EM_JS(void, PageDestroyCell, (int index), { zentilePage.destroyCell(index); });
EM_JS(void, PageSetCellVisible, (int index, int visible), { zentilePage.setCellVisible(index, !!visible); });
EM_JS(void, PageMoveCell, (int index, int left, int top), { zentilePage.moveCell(index, left, top); });
EM_JS(void, PageSetCellLook, (int index, int key, const char* name),
      { zentilePage.setCellLook(index, key, UTF8ToString(name)); });
EM_JS(void, PageSetFieldSize, (int width, int height), { zentilePage.setFieldSize(width, height); });
EM_ASYNC_JS(void, PageShowMessage, (const char* text), { await zentilePage.showMessage(UTF8ToString(text)); });
// The answer is copied into memory from malloc, which the caller must free.
EM_ASYNC_JS(char*, PageAskText, (const char* prompt, const char* title), {
    const answer = await zentilePage.askText(UTF8ToString(prompt), UTF8ToString(title));
    return allocateUTF8(answer);
});
// clang-format on

// The colours a cell can show, in the order of the page's cell classes.
enum ColourKey : int { kFace, kRed, kGreen, kBlue, kNoColour };
// Indexed by ColourKey, so both lists must keep the same order.
const char* const kColourNames[] = {"灰色", "赤", "緑", "青", "範囲外"};

int KeyOf(std::optional<uint32_t> colour)
{
    if (colour == modFunction::kButtonFace)
        return kFace;
    if (colour == modFunction::kRed)
        return kRed;
    if (colour == modFunction::kGreen)
        return kGreen;
    if (colour == modFunction::kBlue)
        return kBlue;
    // An empty optional equals none of the colours above and ends up here too.
    return kNoColour;
}

} // namespace

WebWindow::WebWindow()
{
    cells_[0] = Rect{0, 0, kCellSize, kCellSize};
    exists_[0] = true;
    // -1 means no colour set yet. KeyOf never returns it, so the first SetCellColour on cell 0
    // always reaches the page.
    colourKey_.fill(-1);
    menuEnabled_[static_cast<int>(Menu::mnuStart)] = true;
    menuEnabled_[static_cast<int>(Menu::mnuPass)] = true;
    for (const Mode& mode : kModes)
        menuEnabled_[static_cast<int>(mode.item)] = IsOpenFromStart({mode.boardSize, mode.colours});
    // Sends disabled items as well, so that page and record agree from the start.
    for (std::size_t i = 0; i < menuEnabled_.size(); ++i)
        PageSetMenu(static_cast<int>(i), menuEnabled_[i]);
}

void WebWindow::SetVisible(Screen screen, bool visible)
{
    PageSetVisible(static_cast<int>(screen), visible);
}

void WebWindow::SetTimerRunning(Timer timer, bool running)
{
    PageSetTimer(static_cast<int>(timer), running);
}

void WebWindow::ResetAttractCounters() {}

void WebWindow::SetMenuEnabled(Menu item, bool enabled)
{
    menuEnabled_[static_cast<int>(item)] = enabled;
    PageSetMenu(static_cast<int>(item), enabled);
}

bool WebWindow::IsMenuEnabled(Menu item) const
{
    return menuEnabled_[static_cast<int>(item)];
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
    // Index 0 is refused here and in DestroyCellButton, because new cells copy their size and
    // colour key from it.
    if (index < 1 || index >= kMaxBoardCells || exists_[index])
        return;
    exists_[index] = true;
    cells_[index] = Rect{0, 0, cells_[0].Width, cells_[0].Height};
    // Only the key is copied; no look is sent. Setting this same colour later returns early, but
    // MoveCellButton sends look and name together.
    colourKey_[index] = colourKey_[0];
    // One past the highest existing index, not a tally: creating cell 8 makes it at least 9, even
    // if lower cells are absent.
    count_ = std::max<int16_t>(count_, static_cast<int16_t>(index + 1));
    PageCreateCell(index);
}

void WebWindow::DestroyCellButton(int16_t index)
{
    if (index < 1 || index >= kMaxBoardCells || !exists_[index])
        return;
    exists_[index] = false;
    shown_[index] = false;
    colourKey_[index] = -1;
    // Skips back over gaps: if cells 7 and 8 exist and 7 goes first, the count stays 9; once 8
    // goes too, it drops to 7 if cell 6 exists. Cell 0 keeps it at 1 or more.
    while (count_ > 1 && !exists_[count_ - 1])
        --count_;
    PageDestroyCell(index);
}

void WebWindow::SetCellButtonVisible(int16_t index, bool visible)
{
    if (index < 0 || index >= kMaxBoardCells || !exists_[index])
        return;
    shown_[index] = visible;
    PageSetCellVisible(index, visible);
}

bool WebWindow::IsCellLive(int16_t index) const
{
    // The range test must come first, since it guards the array reads. The page's click entry
    // point relies on this to ignore hidden or destroyed cells.
    return index >= 0 && index < kMaxBoardCells && exists_[index] && shown_[index];
}

Rect WebWindow::CellButtonGeometry(int16_t index) const
{
    return index >= 0 && index < kMaxBoardCells && exists_[index] ? cells_[index] : Rect{};
}

void WebWindow::MoveCellButton(int16_t index, int left, int top)
{
    if (index < 0 || index >= kMaxBoardCells || !exists_[index])
        return;
    cells_[index].Left = left;
    cells_[index].Top = top;
    PageMoveCell(index, left, top);
    // The spoken name contains row and column, so a move makes it stale. A key of -1 must not
    // reach NameCell, which uses it as an array index.
    if (colourKey_[index] >= 0)
        NameCell(index);
}

void WebWindow::SetCellColour(int16_t index, std::optional<uint32_t> colour)
{
    if (index < 0 || index >= kMaxBoardCells || !exists_[index])
        return;
    const int key = KeyOf(colour);
    // Setting the colour a button already shows would only cost a repaint.
    if (colourKey_[index] == key)
        return;
    // Stored before the call because NameCell reads the key from here.
    colourKey_[index] = key;
    NameCell(index);
}

void WebWindow::NameCell(int16_t index)
{
    // Screen readers hear the cell's place and colour; the button has no caption.
    const Rect& place = cells_[index];
    // Position divided by size, counted from 1: a cell 40 high and wide at Top 80, Left 40 is row
    // 3, column 2. The lower bound of 1 avoids dividing by zero.
    const std::string name = std::to_string(place.Top / std::max(1, place.Height) + 1) + "行"
        + std::to_string(place.Left / std::max(1, place.Width) + 1) + "列 " + kColourNames[colourKey_[index]];
    PageSetCellLook(index, colourKey_[index], name.c_str());
}

void WebWindow::SetFieldSize(int width, int height)
{
    PageSetFieldSize(width, height);
}

void WebWindow::ShowMessage(const std::string& text)
{
    PageShowMessage(text.c_str());
}

std::string WebWindow::AskText(const std::string& prompt, const std::string& title)
{
    char* answer = PageAskText(prompt.c_str(), title.c_str());
    // Copied before the buffer is freed; a null answer becomes an empty text.
    std::string text = answer ? answer : "";
    free(answer);
    return text;
}

} // namespace zentile
