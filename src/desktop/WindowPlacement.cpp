// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace zentile {

// Tries the window's own screen, then the primary one; with neither, the window stays where it is.
void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // move() positions the frame's corner, hence frameSize(): a 400-wide frame in an area 1920
    // wide from x 0 lands at 960 - 200 = 760.
    window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.frameSize(), screen->availableGeometry())
                    .topLeft());
}

} // namespace zentile
