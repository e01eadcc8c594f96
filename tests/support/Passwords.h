// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <string_view>

#include "progression/PassTable.h"
#include "stages/StageRef.h"

namespace zentile::test {

// What the player types for a stage, e.g. PasswordFor("S524"); empty for a
// stage without a password or a text that names no stage.
inline QString PasswordFor(std::string_view stageId)
{
    const auto stage = StageRef::Parse(stageId);
    const std::string_view password = stage ? PasswordOf(*stage) : std::string_view();
    return QString::fromLatin1(password.data(), qsizetype(password.size()));
}

} // namespace zentile::test
