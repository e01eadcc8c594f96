#pragma once

namespace zentile {

class WindowOps;
enum class Menu;

// The mode item of a size index (1..3) and colour count (2..4).
Menu ModeItem(int sizeIndex, int colours);

// Enable mode items; a 4-colour unlock also opens the 3-colour item of its
// size. Nothing ever disables a mode item again.
void Unlock3x3C3(WindowOps& w);
void Unlock3x3C4(WindowOps& w);
void Unlock5x5C3(WindowOps& w);
void Unlock5x5C4(WindowOps& w);
void Unlock7x7C3(WindowOps& w);
void Unlock7x7C4(WindowOps& w);
void UnlockAll(WindowOps& w);

// The unlock of a stage password's mode: none for 2 colours, the 3- or
// 4-colour unlock of its size otherwise.
void UnlockMode(WindowOps& w, int sizeIndex, int colours);

} // namespace zentile
