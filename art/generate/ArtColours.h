// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

// The colours of the game as the pictures show them.
namespace artgen {

inline const QColor kLavender(192, 192, 255); // background of the title and opening screens
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);

// Cell states 0 to 3: the button face, red, green and blue.
inline const QColor kCellColours[4] = {
    QColor(212, 208, 200),
    QColor(255, 0, 0),
    QColor(0, 255, 0),
    QColor(0, 0, 255),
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
