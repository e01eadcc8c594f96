#pragma once

namespace zentile {

class WindowOps;

// Where the keyboard focus goes. While a board stands it stays on the board:
// on the cell that had it, or else on the first cell, where each stage starts.
// When the board goes, the main window itself takes it (GameEnd).
void FocusBoard(WindowOps& w);

// After a message or input box: back onto the board if one stands.
void FocusAfterBox(WindowOps& w);

} // namespace zentile
