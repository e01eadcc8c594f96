// The page's entry points: the page forwards each menu choice, click and
// timer tick here, and the shared game procedures do the rest.
#include <emscripten.h>

#include <string>

#include "AppInfo.h"
#include "WebWindow.h"
#include "flow/Click.h"
#include "flow/GameEnd.h"
#include "flow/ModeSelection.h"
#include "progression/PasswordEntry.h"

using namespace zentile;

namespace {

// Tells the page that the entry point it called has finished, boxes and all.
EM_JS(void, PageIdle, (), { zentilePage.idle(); });

// Ends every entry point, whichever way it returns.
struct IdleAtExit {
    ~IdleAtExit() { PageIdle(); }
};

EM_JS(void, PageSetVersion, (const char* text), { zentilePage.setVersion(UTF8ToString(text)); });

WebWindow& Window()
{
    static WebWindow window;
    return window;
}

} // namespace

extern "C" {

// Builds the window's state; the page calls it once the module is ready.
EMSCRIPTEN_KEEPALIVE void web_start()
{
    Window();
    // As the desktop's version dialog writes it: "Ver.1.00".
    const std::string minor = std::to_string(kVersionMinor);
    const std::string label = "Ver." + std::to_string(kVersionMajor) + "." + (minor.size() < 2 ? "0" : "") + minor;
    PageSetVersion(label.c_str());
}

// A menu item by its Menu number; disabled items do nothing, as on the desktop.
EMSCRIPTEN_KEEPALIVE void web_menu(int item)
{
    const IdleAtExit idle;
    WebWindow& w = Window();
    const auto menu = static_cast<Menu>(item);
    if (!w.IsMenuEnabled(menu))
        return;
    if (menu == Menu::mnuStop) {
        mnuStop_Click(w);
        return;
    }
    if (menu == Menu::mnuPass) {
        mnuPass_Click(w);
        return;
    }
    for (const Mode& mode : kModes) {
        if (mode.item == menu && w.IsMenuEnabled(Menu::mnuStart)) {
            ChooseMode(w, mode);
            return;
        }
    }
}

EMSCRIPTEN_KEEPALIVE void web_cell(int index)
{
    const IdleAtExit idle;
    WebWindow& w = Window();
    if (w.IsCellLive(static_cast<int16_t>(index)))
        cmdButton_Click(w, static_cast<int16_t>(index));
}

EMSCRIPTEN_KEEPALIVE void web_timer(int /*timer*/)
{
    const IdleAtExit idle;
}

} // extern "C"
