// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Decorations.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>

#include "ArtColours.h"
#include "Board.h"
#include "TextFont.h"

namespace artgen {

namespace {

// Draws the props of the pictures on the caller's painter, in its current coordinates. The message
// box is layered from back to front: a raised frame, the title bar, then smaller frames for its
// two buttons, with DrawText supplying the body and button text. Code that changes the pen, brush,
// font or render hints does so between save and restore, so the caller's settings survive. The
// frame needs neither, because it uses only fillRect.
void DrawRaisedFrame(QPainter& painter, const QRect& r)
{
    painter.fillRect(r, kFace);
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), kHighlight);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), kHighlight);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kDarkShadow);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), kDarkShadow);
    painter.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), kShadow);
    painter.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), kShadow);
}

} // namespace

void DrawText(QPainter& painter, const QRect& area, const QString& text, int pixelSize, bool bold, int flags)
{
    painter.save();
    painter.setFont(zentile::font::TextFont(pixelSize, bold));
    painter.setPen(kBlack);
    // Nonzero flags replace the default set entirely, word wrap included, so a caller passing just
    // Qt::AlignCenter gets line breaks only where the text has them.
    painter.drawText(area, flags ? flags : (Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), text);
    painter.restore();
}

void DrawMessageBox(QPainter& painter, const QRect& box, const QString& title, const QString& text)
{
    DrawRaisedFrame(painter, box);

    // Vertical positions hang from both ends of the box. With top 44 and height 74, the title bar
    // covers rows 47 to 62, the body 70 to 87 and the OK button 90 to 110; a box lower than 72
    // would make the last two overlap.
    const QRect titleBar(box.left() + 3, box.top() + 3, box.width() - 6, 16);
    QLinearGradient gradient(titleBar.topLeft(), titleBar.topRight());
    gradient.setColorAt(0, kTitleLeft);
    gradient.setColorAt(1, kTitleRight);
    painter.fillRect(titleBar, gradient);
    painter.save();
    painter.setFont(zentile::font::TextFont(11, true));
    painter.setPen(kWhite);
    // The right inset of 20 keeps the title clear of the close box, which begins 15 pixels before
    // the bar's right edge.
    painter.drawText(titleBar.adjusted(4, 0, -20, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();

    // The close box at the right end of the title bar.
    const QRect closeBox(titleBar.right() - 15, titleBar.top() + 2, 14, 12);
    DrawRaisedFrame(painter, closeBox);
    painter.save();
    painter.setPen(QPen(kBlack, 1.5));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(QPointF(closeBox.left() + 4, closeBox.top() + 3),
                     QPointF(closeBox.right() - 4, closeBox.bottom() - 3));
    painter.drawLine(QPointF(closeBox.right() - 4, closeBox.top() + 3),
                     QPointF(closeBox.left() + 4, closeBox.bottom() - 3));
    painter.restore();

    const QRect body(box.left() + 10, titleBar.bottom() + 8, box.width() - 20, 18);
    DrawText(painter, body, text, 12, false, Qt::AlignLeft | Qt::AlignVCenter);

    const QRect ok(box.center().x() - 30, box.bottom() - 27, 60, 21);
    DrawRaisedFrame(painter, ok);
    painter.save();
    painter.setPen(kBlack);
    // A one-pixel pen makes drawRect cover one pixel more than the rectangle's width and height,
    // hence the reduction by one.
    painter.drawRect(ok.adjusted(0, 0, -1, -1)); // the default button's dark rim
    painter.restore();
    DrawText(painter, ok, QStringLiteral("OK"), 12, false, Qt::AlignCenter);
}

void DrawPointer(QPainter& painter, QPoint tip)
{
    // Offsets from the tip, which is the first point; drawPolygon joins the last point back to it.
    static const QPoint kOutline[] = {
        {0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12},
    };
    QPolygon pointer;
    for (QPoint p : kOutline)
        pointer << tip + p;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kBlack);
    painter.setBrush(kWhite);
    painter.drawPolygon(pointer);
    painter.restore();
}

void DrawMouse(QPainter& painter, const QRect& body)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(body), body.width() / 2.0, body.width() / 2.2);
    painter.setPen(QPen(kBlack, 1.5));
    painter.setBrush(kWhite);
    painter.drawPath(shape);

    // The left button, coloured, up to the line between the buttons and the palm.
    const qreal split = body.top() + body.height() * 0.42;
    QPainterPath left;
    left.addRect(QRectF(body.left(), body.top(), body.width() / 2.0, split - body.top()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCellColours[1]);
    // Intersecting with the outline trims the square corner of the left half to the mouse's
    // rounded top.
    painter.drawPath(shape.intersected(left));

    painter.setPen(QPen(kBlack, 1.5));
    painter.setBrush(Qt::NoBrush);
    // The outline is stroked again because the coloured fill has covered the inner half of its
    // line.
    painter.drawPath(shape);
    // QRect::right() is the last pixel inside, so the true edge lies one further.
    painter.drawLine(QPointF(body.left(), split), QPointF(body.right() + 1, split));
    painter.drawLine(QPointF(body.center().x() + 0.5, body.top()), QPointF(body.center().x() + 0.5, split));
    // The cable.
    painter.drawLine(QPointF(body.center().x() + 0.5, body.top()), QPointF(body.center().x() + 0.5, body.top() - 10));
    painter.restore();
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBlack, 2));
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    // The two ends must differ, since a zero length has no direction to divide out.
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    const qreal head = 8;
    // The shaft stops at the base of the head, so its blunt end does not show beside the point.
    // From (0,0) to (20,0) it ends at (12,0), and the head's rear corners are (12,4.5) and
    // (12,-4.5).
    painter.drawLine(from, to - unit * head);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlack);
    const QPointF base = to - unit * head;
    painter.drawPolygon(QPolygonF({to, base + normal * 4.5, base - normal * 4.5}));
    painter.restore();
}

} // namespace artgen
