// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

namespace artgen {

// Writes an indexed image of at most 16 colours and at most 255 pixels a
// side as a Windows icon file with one 4-bit image and no transparent pixel.
// Qt's own ICO writer would store 32 bits per pixel.
bool WriteIco16(const QImage& indexed, const QString& path);

} // namespace artgen
