// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "stages/StageModes.h"

namespace zentile {

class WindowOps;
enum class Menu;

// The "スタート" menu item of a mode.
Menu ModeItem(const StageMode& mode);

// Opens the menu item of a mode and of every mode of its size with fewer
// colours. Nothing ever disables a mode item again.
void UnlockMode(WindowOps& w, const StageMode& mode);
void UnlockAll(WindowOps& w);

} // namespace zentile
