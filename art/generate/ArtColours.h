// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include "look/Colours.h"

// The colours of the game as the pictures show them.
namespace artgen {

inline QColor ColourOf(const zentile::look::Rgb& rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

inline const QColor kLavender = ColourOf(zentile::look::kLavender); // background of the title and opening screens
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);

// Cell states 0 to 3: the button face of the pictured window, red, green and blue.
inline const QColor kCellColours[4] = {
    QColor(212, 208, 200),
    ColourOf(zentile::look::CellRgb(zentile::modFunction::ColourKey::Red)),
    ColourOf(zentile::look::CellRgb(zentile::modFunction::ColourKey::Green)),
    ColourOf(zentile::look::CellRgb(zentile::modFunction::ColourKey::Blue)),
};

// Bevel of raised 3D elements (buttons, message boxes).
inline const QColor kFace(212, 208, 200);
inline const QColor kHighlight(255, 255, 255);
inline const QColor kShadow(128, 128, 128);
inline const QColor kDarkShadow(64, 64, 64);

// Title bar of an active message box.
inline const QColor kTitleLeft(10, 36, 106);
inline const QColor kTitleRight(166, 202, 240);

} // namespace artgen
