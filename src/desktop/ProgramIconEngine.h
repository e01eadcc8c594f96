// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIconEngine>

namespace zentile {

// The program icon as an icon engine that reads a picture file only when a
// picture of that size is asked for, and keeps nothing. (A QIcon built from
// files decodes every file as it is added and keeps every picture for as long
// as the icon lives.)
class ProgramIconEngine : public QIconEngine {
public:
    // The largest size offered to the window system. On X11 Qt decodes every
    // size offered and sends them all to the server as the window's icon,
    // twice while the window is created; the 128 and 256 px pictures made
    // nine tenths of that work. Window managers draw the window icon at 16
    // to 64 px, and Qt asks for twice the pixels on a desktop of scale 2
    // (there the server gets 32 to 128 px pictures). Desktops that show
    // large icons take the installed theme icon through the desktop entry.
    // Any size asked for is still drawn from its own picture.
    static constexpr int kLargestOffered = 64;

    // The drawn sizes up to kLargestOffered.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    // The picture drawn for the smallest size at least as large as the one
    // asked for, scaled down to it; the largest when none is.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
};

} // namespace zentile
