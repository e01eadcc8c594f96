// The page's entry points: the page forwards each menu choice, click, key
// and timer tick here, and the shared handlers do the rest.
#include <emscripten.h>

#include <string>

#include "AppInfo.h"
#include "WebWindow.h"
#include "flow/Click.h"
#include "handlers/AttractLoop.h"
#include "handlers/Focus.h"
#include "handlers/Form.h"
#include "handlers/Menus.h"

using namespace zentile;

namespace {

// Tells the page that the entry point it called has finished, boxes and all.
EM_JS(void, PageIdle, (), { zentilePage.idle(); });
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

} // namespace

extern "C" {

// The window as it opens; the page calls it once the module is ready.
EMSCRIPTEN_KEEPALIVE void web_start()
{
    // As the desktop's version dialog writes it: "Ver.1.00".
    const std::string minor = std::to_string(kVersionMinor);
    const std::string label = "Ver." + std::to_string(kVersionMajor) + "." + (minor.size() < 2 ? "0" : "") + minor;
    PageSetVersion(label.c_str());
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
