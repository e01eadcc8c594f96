// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "WebAppIcons.h"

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
    return folder.mkpath("web") && IconOnGrid(kIcon192).save(folder.filePath("web/zentile-192.png"), "PNG")
           && IconOnGrid(kIcon512).save(folder.filePath("web/zentile-512.png"), "PNG")
           && IconOnGrid(kMaskable512).save(folder.filePath("web/zentile-maskable.png"), "PNG");
}

} // namespace artgen
