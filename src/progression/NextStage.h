// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace zentile {

class WindowOps;

// Runs after every cleared stage, once its board is torn down: starts the next
// stage of the set and shows its password, or closes a finished 2- or
// 3-colour set, or shows the master code after a 4-colour stage.
void NextStage(WindowOps& w);

} // namespace zentile
