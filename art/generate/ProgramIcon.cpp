// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "ProgramIcon.h"

#include <QPainter>

namespace artgen {

namespace {

// The 16 colours of the classic VGA palette, in their usual order.
QList<QRgb> SixteenColours()
{
    return {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
}

constexpr int kSize = 48;
constexpr int kMargin = 3;
constexpr int kCell = 12;
constexpr int kGap = 3;

} // namespace

QImage ProgramIcon(int scale)
{
    const QColor grey(192, 192, 192), red(255, 0, 0), green(0, 255, 0);
    const QColor layout[3][3] = {
        {grey, red, grey},
        {green, grey, green},
        {grey, red, grey},
    };

    QImage image(kSize * scale, kSize * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect cell(kMargin + col * (kCell + kGap), kMargin + row * (kCell + kGap), kCell, kCell);
            painter.fillRect(cell, layout[row][col]);
            // A one-pixel bevel: white at the top and left, dark grey at the bottom and right.
            painter.fillRect(QRect(cell.left(), cell.top(), kCell - 1, 1), Qt::white);
            painter.fillRect(QRect(cell.left(), cell.top(), 1, kCell - 1), Qt::white);
            painter.fillRect(QRect(cell.left(), cell.bottom(), kCell, 1), QColor(128, 128, 128));
            painter.fillRect(QRect(cell.right(), cell.top(), 1, kCell), QColor(128, 128, 128));
        }
    }
    painter.end();
    // Every colour drawn is one of the sixteen, so the conversion is exact.
    return image.convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::ThresholdDither);
}

} // namespace artgen
