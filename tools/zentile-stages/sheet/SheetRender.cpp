// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "SheetRender.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cerrno>
#include <cstring>

#include "TextFont.h"

namespace zentile::stagetool {

namespace {

// 96 dots per inch, whatever the screen: the picture records the same density on every machine.
constexpr int kDotsPerMeter = 3780;

bool WritePng(const SheetContent& content, const SheetLayout& layout, QIODevice& file)
{
    // Opaque, and free of text chunks or times: the same stages give the same bytes.
    QImage image(layout.size, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    {
        QPainter painter(&image);
        DrawSheet(painter, content, layout);
    }
    QImageWriter writer(&file, "png");
    return writer.write(image);
}

bool WriteSvg(const SheetContent& content, const SheetLayout& layout, QIODevice& file)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(layout.size);
    svg.setViewBox(QRect(QPoint(0, 0), layout.size));
    svg.setResolution(kDotsPerMeter * 254 / 10000);
    svg.setTitle(QStringLiteral("Zentile stage sheet"));
    svg.setDescription(content.fileName);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    DrawSheet(painter, content, layout);
    return painter.end();
}

} // namespace

bool SheetFontInstalled()
{
    return zentile::font::CheckTextFont();
}

bool WriteSheet(const SheetContent& content, const QString& path, QString& error)
{
    const std::optional<SheetFormat> format = SheetFormatOf(path);
    if (!format) {
        error = QStringLiteral("the picture must be a .png or an .svg file");
        return false;
    }
    const SheetLayout layout = LayOutSheet(content);
    // Drawn in memory first: the SVG writer and the PNG encoder do not all
    // report a failed write, so the file gets the finished bytes in one
    // write whose count is checked.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!(*format == SheetFormat::Png ? WritePng(content, layout, buffer) : WriteSvg(content, layout, buffer))) {
        error = QStringLiteral("cannot draw the sheet");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write the file: ") + file.errorString();
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const int written = errno;
        error = QStringLiteral("cannot write the file: ")
                + (file.error() != QFileDevice::NoError || written == 0
                       ? file.errorString()
                       : QString::fromLocal8Bit(std::strerror(written)));
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace zentile::stagetool
