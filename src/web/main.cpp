// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The page's entry points (glue::kEntryPoints): the page forwards each menu
// choice, click, key and timer tick here, and the shared handlers do the rest.
#include "PageGlue.h"
#include "WebWindow.h"
#include "flow/AttractLoop.h"
#include "flow/Focus.h"
#include "handlers/Click.h"
#include "handlers/Form.h"
#include "handlers/Menus.h"

using namespace zentile;

namespace {

// Ends every entry point that may wait on a box, whichever way it returns:
// tells the page that the entry point it called has finished, boxes and all.
struct IdleAtExit {
    ~IdleAtExit() { page_idle(); }
};

WebWindow& Window()
{
    static WebWindow window;
    return window;
}

} // namespace

extern "C" {

// The window as it opens; the page calls it once the module is ready. Its
// texts are in the page's markup from the build.
void web_start()
{
    Form_Load(Window());
}

// A menu item by its Menu number.
void web_menu(int item)
{
    const IdleAtExit idle;
    if (item >= 0 && item <= static_cast<int>(Menu::mnuVer))
        MenuItem_Click(Window(), static_cast<Menu>(item));
}

void web_cell(int index)
{
    const IdleAtExit idle;
    WebWindow& w = Window();
    if (w.IsCellLive(static_cast<int16_t>(index)))
        cmdButton_Click(w, static_cast<int16_t>(index));
}

// The cell an arrow key moves the focus to from cell index, or -1 at the edge.
int web_cell_beside(int index, int columns, int rows)
{
    return CellBeside(static_cast<int16_t>(index), columns, rows).value_or(-1);
}

// A tick of tmrTitle (0) or tmrOpening (1).
void web_timer(int timer)
{
    const IdleAtExit idle;
    if (timer == static_cast<int>(Timer::tmrTitle))
        tmrTitle_Timer(Window());
    else
        tmrOpening_Timer(Window());
}

void web_opening_click()
{
    const IdleAtExit idle;
    imgOpening_Click(Window());
}

} // extern "C"
