// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include "AppInfo.h"

namespace artgen {

// The sizes of the program icon in the desktop's hicolor icon theme, besides
// the 48x48 program icon itself, which is installed as the theme's 48 px icon.
using zentile::kThemeIconSizes;

// Where the icon's cells lie, in pixels: the outer black margin, the cell
// side, the black gap between cells and the width of the bevel.
struct IconGrid {
    int size, margin, cell, gap, bevel;
};

// The program icon's motif on a grid of its own, size x size pixels.
QImage IconOnGrid(const IconGrid& grid);

// The program icon's motif (3x3 raised cells on black: grey corners and centre,
// red top and bottom middle, green left and right middle) drawn crisply at one
// of kThemeIconSizes: every edge on a whole pixel.
QImage ThemeIcon(int size);

// The same motif as scalable vector graphics, on the 48x48 grid of the
// program icon.
QString ScalableThemeIcon();

// Writes the theme icon of every size and the scalable one under the art
// folder, as the build names them (look/ArtFiles.h, AppInfo.h).
bool WriteThemeIcons(const QDir& folder);

} // namespace artgen
