// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

namespace zentile {

// The style the program starts with: the platform's own (Fusion, Breeze, or
// what -style names), unchanged but for when one picture is read.
//
// Every menu bar makes a hidden extension button, shown only when the menus do
// not fit, and asks the style for its arrow picture at once. Reading that
// picture by its file name makes Qt load every image plugin (SVG, JPEG, GIF,
// ICO and their libraries) to ask which can read it: some 3 M instructions
// and 400 kB of memory before the window can appear, for a button that the
// game's window, with its two short menus, never shows. This style hands out
// that icon as a promise, read from the platform style the first time it is
// drawn.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes the style to show, as QProxyStyle does; nullptr means the
    // platform's default.
    explicit ApplicationStyle(QStyle* style = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace zentile
