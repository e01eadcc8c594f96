// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace zentile {

// VersionText for the Qt windows.
QString VersionLabel(int major, int minor);

// The label of this build's version.
QString VersionLabel();

} // namespace zentile
