// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The page's entry points: the page forwards each menu choice, click, key
// and timer tick here, and the shared handlers do the rest.
#include <emscripten.h>

#include <string>

#include "WebWindow.h"
#include "flow/Click.h"
#include "handlers/AccessibleNames.h"
#include "handlers/AttractLoop.h"
#include "handlers/Focus.h"
#include "handlers/Form.h"
#include "handlers/Menus.h"
#include "handlers/VersionText.h"

using namespace zentile;

namespace {

// Tells the page that the entry point it called has finished, boxes and all.
EM_JS(void, PageIdle, (), { zentilePage.idle(); });
EM_JS(void, PageSetMenuText, (const char* id, int item, const char* text),
      { zentilePage.setMenuText(UTF8ToString(id), item, UTF8ToString(text)); });
EM_JS(void, PageSetAttribute, (const char* id, const char* attribute, const char* text),
      { zentilePage.setAttribute(UTF8ToString(id), UTF8ToString(attribute), UTF8ToString(text)); });
EM_JS(void, PageSetVersion, (const char* text), { zentilePage.setVersion(UTF8ToString(text)); });

// Ends every entry point that may wait on a box, whichever way it returns.
struct IdleAtExit {
    ~IdleAtExit() { PageIdle(); }
};

WebWindow& Window()
{
    static WebWindow window;
    return window;
}

// The menus' captions and the screen-reader texts, as the desktop has them.
void SetSharedTexts()
{
    PageSetMenuText("mnuGame", 0, std::string(kGameMenuText).c_str());
    PageSetMenuText("mnuHelp", 0, std::string(kHelpMenuText).c_str());
    for (int size : {3, 5, 7}) {
        const std::string id = "mnu" + std::to_string(size) + "_" + std::to_string(size);
        PageSetMenuText(id.c_str(), 0, SizeMenuText(size).c_str());
    }
    for (int item = 0; item <= static_cast<int>(Menu::mnuVer); ++item)
        PageSetMenuText("", item, MenuText(static_cast<Menu>(item)).c_str());
    const std::string program(kProgramPictureName);
    PageSetAttribute("Image1", "alt", program.c_str());
    PageSetAttribute("VersionImage", "alt", program.c_str());
    PageSetAttribute("imgOpening", "alt", std::string(kOpeningPictureName).c_str());
    PageSetAttribute("panel1", "aria-description", std::string(kStagePanelDescription).c_str());
    PageSetAttribute("panel2", "aria-description", std::string(kTurnPanelDescription).c_str());
}

} // namespace

extern "C" {

// The window as it opens; the page calls it once the module is ready.
EMSCRIPTEN_KEEPALIVE void web_start()
{
    PageSetVersion(VersionText().c_str());
    SetSharedTexts();
    Form_Load(Window());
}

// A menu item by its Menu number.
EMSCRIPTEN_KEEPALIVE void web_menu(int item)
{
    const IdleAtExit idle;
    if (item >= 0 && item <= static_cast<int>(Menu::mnuVer))
        MenuItem_Click(Window(), static_cast<Menu>(item));
}

EMSCRIPTEN_KEEPALIVE void web_cell(int index)
{
    const IdleAtExit idle;
    WebWindow& w = Window();
    if (w.IsCellLive(static_cast<int16_t>(index)))
        cmdButton_Click(w, static_cast<int16_t>(index));
}

// The cell an arrow key moves the focus to from cell index, or -1 at the edge.
EMSCRIPTEN_KEEPALIVE int web_cell_beside(int index, int columns, int rows)
{
    return CellBeside(static_cast<int16_t>(index), columns, rows).value_or(-1);
}

// A tick of tmrTitle (0) or tmrOpening (1).
EMSCRIPTEN_KEEPALIVE void web_timer(int timer)
{
    const IdleAtExit idle;
    if (timer == static_cast<int>(Timer::tmrTitle))
        tmrTitle_Timer(Window());
    else
        tmrOpening_Timer(Window());
}

EMSCRIPTEN_KEEPALIVE void web_opening_click(int /*unused*/)
{
    const IdleAtExit idle;
    imgOpening_Click(Window());
}

} // extern "C"
