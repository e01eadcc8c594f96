// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace zentile {

// The version as the version dialog shows it: the major number, a point and
// the minor number in two digits ("Ver.1.00" for 1.0.x, "Ver.1.05" for 1.5.x).
std::string VersionText(int major, int minor);

// The label of this build's version, for every front end's version dialog.
std::string VersionText();

} // namespace zentile
