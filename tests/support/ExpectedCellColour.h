// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace zentile::test {

// The colour a cell of each state must show, written out here rather than
// taken from the game: state 0 is the button face of the palette, then red,
// green and blue; anything else is dark grey.
inline QColor ExpectedCellColour(int state)
{
    switch (state) {
    case 0:
        return QGuiApplication::palette().color(QPalette::Button);
    case 1:
        return QColor(255, 0, 0);
    case 2:
        return QColor(0, 255, 0);
    case 3:
        return QColor(0, 0, 255);
    default:
        return QColor(64, 64, 64);
    }
}

} // namespace zentile::test
