// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "stages/StageModes.h"
#include "stages/StageRef.h"

namespace zentile::stagetool {

// The stage library's mode table, under the tool's namespace, and the
// modes' names as the tool prints them.

using zentile::kStageModes;
using zentile::kStagesPerMode;
using zentile::ModeId;
using zentile::ParseModeId;
using zentile::StageMode;
using zentile::StageRef;

// "3x3, 2 colours".
inline std::string ModeName(const StageMode& mode)
{
    return std::to_string(mode.size) + "x" + std::to_string(mode.size) + ", " + std::to_string(mode.colours)
           + " colours";
}

} // namespace zentile::stagetool
