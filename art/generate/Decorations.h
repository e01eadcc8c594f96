// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace artgen {

// A message box with a title bar, a close box, one line of text and an OK
// button, as the game shows after a clear.
void DrawMessageBox(QPainter& painter, const QRect& box, const QString& title, const QString& text);

// The arrow-shaped mouse pointer with its tip at the given point.
void DrawPointer(QPainter& painter, QPoint tip);

// A two-button mouse seen from above, its left button marked.
void DrawMouse(QPainter& painter, const QRect& body);

// A straight arrow with a filled head at its end.
void DrawArrow(QPainter& painter, QPointF from, QPointF to);

// Text wrapped into a rectangle, in black, left-aligned.
void DrawText(QPainter& painter, const QRect& area, const QString& text, int pixelSize, bool bold = false,
              int flags = 0);

} // namespace artgen
