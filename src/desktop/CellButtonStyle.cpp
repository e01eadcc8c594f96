// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "CellButtonStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include "look/Colours.h"
#include "look/MainWindowLook.h"

namespace zentile {

CellButtonStyle::CellButtonStyle(CellLook look)
    : QProxyStyle(QStyleFactory::create("Fusion"))
    , look_(look)
{}

void CellButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand) {
        const bool sunken = option->state & (State_Sunken | State_On);
        const QBrush fill = option->palette.brush(QPalette::Button);
        qDrawWinButton(painter, option->rect, option->palette, sunken, &fill);
        if (look_ == CellLook::ColourAndSymbol)
            DrawCellSymbol(*painter, option->rect, CellSymbolOf(widget), fill.color());
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CellButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // The mark goes over the finished button, face and label. Like the
    // desktop styles, it shows only once the keyboard has been used in the
    // window, so a mouse-only game never sees it.
    const QStyle::State keyboardFocus = State_HasFocus | State_KeyboardFocusChange;
    if (element == CE_PushButton && (option->state & keyboardFocus) == keyboardFocus) {
        const int inset = look::kFocusMarkInset;
        DrawFocusMark(painter, option->rect.adjusted(inset, inset, -inset, -inset));
    }
}

void CellButtonStyle::DrawFocusMark(QPainter* painter, const QRect& rect)
{
    if (rect.width() < 6 || rect.height() < 6)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Filled strips rather than lines: each ring is exactly one pixel wide
    // and scales with the screen like the bevel does.
    const auto ring = [painter](const QRect& r, const QColor& colour) {
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    };
    const auto colour = [](const look::Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    ring(rect, colour(look::kFocusMarkOuter));
    ring(rect.adjusted(1, 1, -1, -1), colour(look::kFocusMarkInner));
    painter->restore();
}

} // namespace zentile
