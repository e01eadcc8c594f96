#pragma once

#include <QProxyStyle>

namespace zentile {

// The look of a cell button on every platform: a raised (or, while pressed,
// sunken) bevel filled solid with the palette's button colour. Native styles
// may ignore that colour, and Fusion washes it out with a gradient; the cell
// colour is all that tells the states apart. Everything else is Fusion's.
class CellButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    CellButtonStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace zentile
