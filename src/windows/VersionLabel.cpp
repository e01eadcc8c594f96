// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "VersionLabel.h"

#include "AppInfo.h"

namespace zentile {

QString VersionLabel(int major, int minor)
{
    return QStringLiteral("Ver.%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

QString VersionLabel()
{
    return VersionLabel(kVersionMajor, kVersionMinor);
}

} // namespace zentile
