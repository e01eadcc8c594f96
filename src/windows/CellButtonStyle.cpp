#include "CellButtonStyle.h"

#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace zentile {

CellButtonStyle::CellButtonStyle()
    : QProxyStyle(QStyleFactory::create("Fusion"))
{
}

void CellButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand) {
        const bool sunken = option->state & (State_Sunken | State_On);
        const QBrush fill = option->palette.brush(QPalette::Button);
        qDrawWinButton(painter, option->rect, option->palette, sunken, &fill);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace zentile
