/*
 * Draws a button's panel itself, as a bevel in the palette's button colour with the symbol over it
 * if the look asks for one, and leaves every other element to Fusion.
 */
#include "CellButtonStyle.h"

#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace zentile {

CellButtonStyle::CellButtonStyle(CellLook look)
    : QProxyStyle(QStyleFactory::create("Fusion"))
    , look_(look)
{
}

void CellButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand) {
        // A button that is checked looks sunken too, not only a pressed one.
        const bool sunken = option->state & (State_Sunken | State_On);
        const QBrush fill = option->palette.brush(QPalette::Button);
        qDrawWinButton(painter, option->rect, option->palette, sunken, &fill);
        if (look_ == CellLook::ColourAndSymbol)
            DrawCellSymbol(*painter, option->rect, CellSymbolOf(widget), fill.color());
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace zentile
