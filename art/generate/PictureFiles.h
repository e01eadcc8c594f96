// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QString>

namespace artgen {

// The scales the pictures are drawn at: 1 and the larger ones.
QList<int> PictureScales();

// An opening picture's file name without its extension, as the build names
// it (look/ArtFiles.h): "opening3" at scale 1, "opening3@2x" at scale 2.
QString OpeningPictureName(int index, int scale = 1);

// The WebP encoder the web page's copies are written with (Debian's cwebp),
// or an empty string when it is not installed.
QString WebpEncoder();

// Writes an opening picture as name.jpg, which the desktop and every browser
// read, and as name.webp, the web page's lighter copy for browsers that
// decode WebP. False when a file could not be written.
bool WriteOpeningPicture(const QImage& picture, const QDir& out, const QString& name);

} // namespace artgen
