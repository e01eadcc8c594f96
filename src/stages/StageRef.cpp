// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "StageRef.h"

namespace zentile {

namespace {

int DigitAt(std::string_view id, std::size_t i)
{
    // The index is not checked here, so callers test the length first. A non-digit gives -1.
    return id[i] >= '0' && id[i] <= '9' ? id[i] - '0' : -1;
}

} // namespace

std::string ModeId(const StageMode& mode)
{
    return "S" + std::to_string(mode.size) + std::to_string(mode.colours);
}

std::optional<StageMode> ParseModeId(std::string_view id)
{
    if (id.size() != 3 || id[0] != 'S')
        return std::nullopt;
    // A -1 from a non-digit needs no test of its own: no entry of kStageModes holds it, so
    // ModeIndex refuses the pair.
    const StageMode mode{DigitAt(id, 1), DigitAt(id, 2)};
    if (ModeIndex(mode) < 0)
        return std::nullopt;
    return mode;
}

std::optional<StageRef> StageRef::Parse(std::string_view id)
{
    if (id.size() != 4)
        return std::nullopt;
    const auto mode = ParseModeId(id.substr(0, 3));
    const int stage = DigitAt(id, 3);
    // The lower bound refuses both stage 0 and the -1 of a non-digit.
    if (!mode || stage < 1 || stage > kStagesPerMode)
        return std::nullopt;
    return StageRef{*mode, stage};
}

std::string StageRef::Id() const
{
    return ModeId(mode) + std::to_string(stage);
}

} // namespace zentile
