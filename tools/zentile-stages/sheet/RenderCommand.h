// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <string>

#include "ToolCommands.h"

namespace zentile::stagetool {

// Draws the stages of the data file at path into a picture. Stages with a
// problem are drawn as marked empty frames and do not make it fail. Needs a
// QGuiApplication.
int RunRender(const RenderRequest& request, const std::string& path, std::ostream& err);

} // namespace zentile::stagetool
