// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string_view>

#include "stages/StageRef.h"

namespace zentile {

// The password of a stage. Stage 1 of a mode open from the start has none
// (the menu opens it), and the result is then empty, as for any reference
// outside the nine modes.
std::string_view PasswordOf(const StageRef& stage);

// The stage a text is the password of, if any.
std::optional<StageRef> StageOfPassword(std::string_view text);

// Shown after a 4-colour clear; typed in, it opens every mode.
inline constexpr std::string_view MasterCode = "zent";
// Typed in during a game, it sets every cell of the board to state 0.
inline constexpr std::string_view ClearBoardCode = "wipe";

} // namespace zentile
