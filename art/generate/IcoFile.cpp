// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "IcoFile.h"

#include <QDataStream>
#include <QFile>

namespace artgen {

bool WriteIco16(const QImage& indexed, const QString& path)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > 16 || indexed.width() > 255
        || indexed.height() > 255)
        return false;

    const int w = indexed.width(), h = indexed.height();
    const int colourRow = ((w * 4 + 31) / 32) * 4; // rows are padded to 4 bytes
    const int maskRow = ((w + 31) / 32) * 4;
    const quint32 headerSize = 40, paletteSize = 16 * 4;
    const quint32 imageSize = headerSize + paletteSize + quint32(colourRow + maskRow) * h;

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    // ICONDIR and its single ICONDIRENTRY.
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(w) << quint8(h) << quint8(16) << quint8(0) << quint16(1) << quint16(4) << imageSize
        << quint32(6 + 16);

    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask.
    out << headerSize << qint32(w) << qint32(2 * h) << quint16(1) << quint16(4) << quint32(0)
        << quint32(imageSize - headerSize - paletteSize) << qint32(0) << qint32(0) << quint32(16) << quint32(0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < indexed.colorCount() ? indexed.color(i) : qRgb(0, 0, 0);
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }

    // The colour bitmap, bottom row first, two pixels a byte, high nibble first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x)
            row[x / 2] = char(row[x / 2] | (indexed.pixelIndex(x, y) << (x % 2 ? 0 : 4)));
        out.writeRawData(row.constData(), row.size());
    }
    // The transparency mask: all zero, every pixel opaque.
    const QByteArray mask(maskRow * h, '\0');
    out.writeRawData(mask.constData(), mask.size());

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace artgen
