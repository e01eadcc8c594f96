#include "Focus.h"

#include "WindowOps.h"

namespace zentile {

void FocusBoard(WindowOps& w)
{
    w.FocusCell(w.FocusedCell().value_or(0));
}

void FocusAfterBox(WindowOps& w)
{
    // The abort item is enabled exactly while a board stands.
    if (w.IsMenuEnabled(Menu::mnuStop))
        FocusBoard(w);
}

} // namespace zentile
