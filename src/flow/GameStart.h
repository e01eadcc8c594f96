#pragma once

namespace zentile {

class WindowOps;

// Set-up procedures of the three board sizes: each fixes BoardSize, CellCount
// and TurnCount = 1 and starts the game of StageId with ColorCount colours.
void Setup3x3(WindowOps& w);
void Setup5x5(WindowOps& w);
void Setup7x7(WindowOps& w);

// Takes the window from the attract loop to play and builds the board of
// StageId. Expects no board to be built. If the stage cannot be read from the
// data file, the player is told why and the window returns to the title
// screen; the result is then false.
bool GameStart(WindowOps& w);

} // namespace zentile
