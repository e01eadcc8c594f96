#pragma once

#include <QProxyStyle>

#include "CellSymbols.h"

namespace zentile {

// The look of a cell button on every platform: a raised (or, while pressed,
// sunken) bevel filled solid with the palette's button colour. Native styles
// may ignore that colour, and Fusion washes it out with a gradient; the cell
// colour is all that tells the states apart. Everything else is Fusion's.
// With the symbols look, the panel also carries the shape of the button's
// state, under the caption and the focus mark.
class CellButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit CellButtonStyle(CellLook look = CellLook::ColourOnly);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    const CellLook look_;
};

} // namespace zentile
