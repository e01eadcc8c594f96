// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

#include "CellSymbols.h"

namespace zentile {

// The look of a cell button on every platform: a raised (or, while pressed,
// sunken) bevel filled solid with the palette's button colour. Native styles
// may ignore that colour, and Fusion washes it out with a gradient; the cell
// colour is all that tells the states apart. A cell with the keyboard focus
// carries a black and white frame that shows on every cell colour. With the
// symbols look, the panel also carries the shape of the button's state, under
// the caption and the focus mark. Everything else is Fusion's.
class CellButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit CellButtonStyle(CellLook look = CellLook::ColourOnly);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    // The focus mark over a painted cell: a black ring with a white ring
    // inside it, so one of the two stands out on any cell colour.
    static void DrawFocusMark(QPainter* painter, const QRect& rect);

    const CellLook look_;
};

} // namespace zentile
