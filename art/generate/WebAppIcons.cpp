// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "WebAppIcons.h"

#include <QFileInfo>

#include <string_view>

#include "AppInfo.h"
#include "ThemeIcons.h"

namespace artgen {

namespace {

// 48x48's grid times 4, and 256's times 2.
constexpr IconGrid kIcon192{192, 12, 48, 12, 4};
constexpr IconGrid kIcon512{512, 32, 128, 32, 10};
// A launcher may cut a maskable icon down to the circle of 80 % of its side
// around the centre: the 280 px motif's corners lie within it, on black to
// the edges.
constexpr IconGrid kMaskable512{512, 116, 80, 20, 6};

} // namespace

bool WriteWebAppIcons(const QDir& folder)
{
    bool ok = true;
    for (const zentile::AppIcon& icon : zentile::kAppIcons) {
        const bool maskable = std::string_view(icon.purpose) == "maskable";
        const IconGrid& grid = maskable ? kMaskable512 : icon.size == kIcon192.size ? kIcon192 : kIcon512;
        const QString file = folder.filePath(QString::fromUtf8(icon.file));
        ok &= grid.size == icon.size && QDir().mkpath(QFileInfo(file).path()) && IconOnGrid(grid).save(file, "PNG");
    }
    return ok;
}

} // namespace artgen
