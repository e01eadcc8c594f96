/*
 * Draws a stage sheet into a PNG or SVG file. WriteSheet picks the format from the path, lays the
 * sheet out once and hands that layout to WritePng or WriteSvg, which run the same DrawSheet on
 * different paint devices. Both write through one QSaveFile, so the target is replaced only by the
 * commit that follows a successful drawing.
 */
#include "SheetRender.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "TextFont.h"

namespace zentile::stagetool {

namespace {

// 96 dots per inch, whatever the screen: the picture records the same density on every machine.
constexpr int kDotsPerMeter = 3780;

bool WritePng(const SheetContent& content, const SheetLayout& layout, QSaveFile& file)
{
    // Opaque, and free of text chunks or times: the same stages give the same bytes.
    QImage image(layout.size, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    {
        // The inner block ends the painter before the writer reads the image; a QImage should not
        // be read while it is still being painted on.
        QPainter painter(&image);
        DrawSheet(painter, content, layout);
    }
    QImageWriter writer(&file, "png");
    return writer.write(image);
}

bool WriteSvg(const SheetContent& content, const SheetLayout& layout, QSaveFile& file)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(layout.size);
    svg.setViewBox(QRect(QPoint(0, 0), layout.size));
    // The generator wants dots per inch: 3780 * 254 / 10000 is 96 in whole numbers. Size, view box
    // and resolution must be set before begin().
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

std::optional<SheetFormat> SheetFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return SheetFormat::Png;
    if (suffix == QLatin1String("svg"))
        return SheetFormat::Svg;
    return std::nullopt;
}

bool SheetFontInstalled() { return zentile::font::CheckTextFont(); }

bool WriteSheet(const SheetContent& content, const QString& path, QString& error)
{
    const std::optional<SheetFormat> format = SheetFormatOf(path);
    if (!format) {
        error = QStringLiteral("the picture must be a .png or an .svg file");
        return false;
    }
    const SheetLayout layout = LayOutSheet(content);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write the file: ") + file.errorString();
        return false;
    }
    const bool drawn = *format == SheetFormat::Png ? WritePng(content, layout, file) : WriteSvg(content, layout, file);
    // Until commit() the output lies in a temporary file, so a failed drawing leaves an existing
    // sheet at path as it was.
    if (!drawn || !file.commit()) {
        error = QStringLiteral("cannot write the file: ") + file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace zentile::stagetool
