// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "VersionLabel.h"

#include "handlers/VersionText.h"

namespace zentile {

QString VersionLabel(int major, int minor)
{
    return QString::fromStdString(VersionText(major, minor));
}

QString VersionLabel()
{
    return QString::fromStdString(VersionText());
}

} // namespace zentile
