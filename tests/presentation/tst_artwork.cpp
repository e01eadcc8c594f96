// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The program icon, the opening pictures, the fonts of the windows, and the
// generator that draws the art.

#include <QtTest>

#include <QApplication>
#include <QGlyphRun>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextLayout>

#include "desktop/ApplicationStyle.h"
#include "desktop/Art.h"
#include "desktop/ClickableImage.h"
#include "desktop/OpeningPictures.h"
#include "desktop/frmMain.h"
#include "desktop/frmVersion.h"

using namespace zentile;

namespace {

using Probes = QList<QPair<QPoint, QColor>>;

const QColor kLavender(192, 192, 255);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kCellGrey(212, 208, 200);

QString ArtFile(const char* name)
{
    return QStringLiteral(ZENTILE_ART_DIR "/") + name;
}

const char* const kScalableIcon = "icons/hicolor/scalable/apps/zentile.svg";

QString ThemeIconFile(int size)
{
    return QStringLiteral("icons/hicolor/%1x%1/apps/zentile.png").arg(size);
}

// Every opening picture at every scale, without its extension: "opening3", "opening3@2x" ...
QStringList OpeningPictureFiles()
{
    QStringList files;
    for (int i = 0; i < kOpeningPictureCount; ++i)
        files << QStringLiteral("opening%1").arg(i);
    for (int scale : kLargerPictureScales)
        for (int i = 0; i < kOpeningPictureCount; ++i)
            files << QStringLiteral("opening%1@%2x").arg(i).arg(scale);
    return files;
}

// The web page's icons as an installed app: (file, size); the maskable one last.
const QList<QPair<QString, int>> kWebAppIcons{
    {"web/zentile-192.png", 192}, {"web/zentile-512.png", 512}, {"web/zentile-maskable.png", 512}};

bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

bool IsGrey(const QColor& c)
{
    return c.red() == c.green() && c.green() == c.blue() && c.red() > 100 && c.red() < 240;
}

QImage Plain(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The mean grey difference between a picture drawn larger, shrunk back, and
// the one drawn at its size.
double ShrunkDifference(const QImage& larger, const QImage& single)
{
    const QImage shrunk = Plain(larger).scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage plain = Plain(single);
    qint64 difference = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            difference += std::abs(qGray(shrunk.pixel(x, y)) - qGray(plain.pixel(x, y)));
    return double(difference) / (plain.width() * plain.height());
}

// How close a picture file is to the drawing it was encoded from: the peak
// signal-to-noise ratio in dB over R, G and B, and over luma alone, which
// carries the lines and the text.
struct Fidelity {
    double colour;
    double luma;
};

Fidelity FidelityTo(const QImage& drawing, const QImage& encoded)
{
    const QImage a = Plain(drawing), b = Plain(encoded);
    double colour = 0, luma = 0;
    const auto lumaOf = [](QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); };
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                colour += d * d;
            luma += std::pow(lumaOf(p) - lumaOf(q), 2);
        }
    }
    const double pixels = double(a.width()) * a.height();
    const auto psnr = [](double meanSquare) { return 10 * std::log10(255.0 * 255.0 / std::max(meanSquare, 1e-10)); };
    return {psnr(colour / (3 * pixels)), psnr(luma / pixels)};
}

// Runs the art generator with the arguments; empty when it succeeded, else why not.
QString RunGenerator(const QStringList& arguments)
{
    QProcess generator;
    generator.start(QStringLiteral(ZENTILE_ARTGEN), arguments);
    if (!generator.waitForFinished(120000))
        return "the generator did not finish";
    if (generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0)
        return QString::fromLocal8Bit(generator.readAllStandardError());
    return {};
}

// Lays the text out in the font and reports the characters that came out as
// the missing-glyph box (glyph 0) of whatever font was picked for them.
QString MissingGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QString missing;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            missing += run.rawFont().familyName() + " ";
    }
    return missing;
}

} // namespace

class tst_artwork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programIcon_data();
    void programIcon();
    void iconFileHasFourBitsPerPixel();
    void iconShownOnBothWindows();
    void openingPictures_data();
    void openingPictures();
    void generatorDrawsTheCommittedArt();
    void webPicturesHoldTheLook();
    void themeIcons_data();
    void themeIcons();
    void scalableIconDrawsTheProgramIcon();
    void maskableIconKeepsToTheSafeCircle();
    void windowIconHasEveryThemeSize();
    void doubleSizePicturesShowTheSame_data();
    void doubleSizePicturesShowTheSame();
    void largerPicturesShowTheSame_data();
    void largerPicturesShowTheSame();
    void picturesSuitTheScreen();
    void titleFonts_data();
    void titleFonts();
    void japaneseTextHasGlyphs();
    void extensionIconIsThePlatformStyles();
};

// Checks that need a process in which nothing has loaded an image plugin yet,
// so no test of tst_artwork may run before them: CTest runs each by name in a
// process of its own, and tst_artwork's own run does not list them.
class tst_artwork_fresh_process : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setWindowIcon(ProgramIcon()); }
    void windowShowsWithoutImagePlugins();
};

void tst_artwork::initTestCase()
{
    // As the program does: every window shows the application's icon.
    QApplication::setWindowIcon(ProgramIcon());
}

void tst_artwork::programIcon_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("built-in picture") << ":/art/zentile.png";
    QTest::newRow("PNG file") << ArtFile("zentile.png");
    QTest::newRow("ICO file") << ArtFile("zentile.ico");
}

void tst_artwork::programIcon()
{
    QFETCH(QString, path);
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(48, 48));

    QSet<QRgb> colours;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            colours.insert(icon.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));

    // Black around and between the cells.
    for (QPoint p : {QPoint(0, 0), QPoint(47, 47), QPoint(0, 47), QPoint(47, 0), QPoint(16, 24), QPoint(24, 31)})
        QCOMPARE(icon.pixelColor(p), QColor(0, 0, 0));

    // Cell centres: corners and centre grey, top and bottom middle red, left and right middle green.
    const int centres[3] = {9, 24, 39};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QColor c = icon.pixelColor(centres[col], centres[row]);
            const bool middleColumn = col == 1, middleRow = row == 1;
            if (middleColumn && !middleRow)
                QCOMPARE(c, kRed);
            else if (middleRow && !middleColumn)
                QCOMPARE(c, kGreen);
            else
                QVERIFY2(IsGrey(c), qPrintable(QString("row %1 col %2: %3").arg(row).arg(col).arg(c.name())));
        }
    }
}

void tst_artwork::iconFileHasFourBitsPerPixel()
{
    QFile ico(ArtFile("zentile.ico"));
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray head = ico.read(22);
    QCOMPARE(head.size(), 22);
    auto word = [&head](int at) { return quint8(head[at]) | quint8(head[at + 1]) << 8; };
    QCOMPARE(word(2), 1); // an icon
    QCOMPARE(word(4), 1); // one image
    QCOMPARE(quint8(head[6]), quint8(48));
    QCOMPARE(quint8(head[7]), quint8(48));
    QCOMPARE(quint8(head[8]), quint8(16)); // colours
    QCOMPARE(word(12), 4);                 // bits per pixel

    const QImage png(ArtFile("zentile.png"));
    QCOMPARE(png.format(), QImage::Format_Indexed8);
    QVERIFY(png.colorCount() <= 16);
}

void tst_artwork::iconShownOnBothWindows()
{
    const QImage icon = Plain(ProgramPicture().toImage());
    QVERIFY(!icon.isNull());

    frmMain main;
    QVERIFY(!main.testAttribute(Qt::WA_SetWindowIcon)); // the application's, drawn once
    QCOMPARE(Plain(main.windowIcon().pixmap(48, 48).toImage()), icon);
    auto* titleImage = main.findChild<QLabel*>("Image1");
    QVERIFY(titleImage);
    QCOMPARE(titleImage->geometry(), QRect(91, 136, 48, 48));
    QCOMPARE(Plain(titleImage->pixmap().toImage()), icon);

    frmVersion dialog;
    QCOMPARE(Plain(dialog.windowIcon().pixmap(48, 48).toImage()), icon);
    auto* dialogImage = dialog.findChild<QLabel*>("Image1");
    QVERIFY(dialogImage);
    QCOMPARE(Plain(dialogImage->pixmap().toImage()), icon);
}

void tst_artwork::openingPictures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<Probes>("probes"); // cell centres and their colours

    // Pictures 0 and 1: corners red, the rest grey.
    QTest::newRow("0") << 0 << QSize(233, 233) << kLavender
                       << Probes{{{38, 28}, kRed}, {{104, 28}, kRed}, {{71, 61}, kCellGrey}, {{71, 28}, kCellGrey}};
    QTest::newRow("1") << 1 << QSize(232, 234) << kLavender
                       << Probes{{{82, 28}, kRed}, {{148, 94}, kRed}, {{115, 28}, kCellGrey}};
    QTest::newRow("2") << 2 << QSize(231, 234) << kLavender << Probes{{{82, 28}, kRed}, {{148, 28}, kRed}};
    QTest::newRow("3") << 3 << QSize(232, 234) << kLavender << Probes{{{82, 28}, kRed}, {{115, 28}, kCellGrey}};
    // Outer ring red, next ring green, centre 3x3 grey with blue from top right to bottom left.
    QTest::newRow("4") << 4 << QSize(229, 231) << kLavender
                       << Probes{{{18, 19}, kRed},    {{50, 51}, kGreen}, {{82, 83}, kCellGrey},  {{146, 83}, kBlue},
                                 {{114, 115}, kBlue}, {{82, 147}, kBlue}, {{146, 147}, kCellGrey}};
    // Grey at the top, red at the left, green at the bottom, blue at the right.
    QTest::newRow("5") << 5 << QSize(229, 231) << kWhite
                       << Probes{{{114, 44}, kCellGrey}, {{66, 92}, kRed}, {{114, 140}, kGreen}, {{162, 92}, kBlue}};
    QTest::newRow("6") << 6 << QSize(229, 231) << kWhite << Probes{};
}

void tst_artwork::openingPictures()
{
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(QColor, background);
    QFETCH(Probes, probes);

    QVERIFY(MapOpeningPictureFile());
    QImageReader reader(OpeningPicturePath(index));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    QCOMPARE(picture.size(), size);
    for (QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(size.width() - 1, size.height() - 1)})
        QVERIFY2(Near(picture.pixelColor(corner), background, 8), qPrintable(picture.pixelColor(corner).name()));
    for (const auto& [point, colour] : probes)
        QVERIFY2(
            Near(picture.pixelColor(point), colour, 24),
            qPrintable(QString("(%1, %2) is %3").arg(point.x()).arg(point.y()).arg(picture.pixelColor(point).name())));

    // Black text: a fair number of near-black pixels.
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 40;
    QVERIFY2(dark > 300, qPrintable(QString::number(dark)));
}

void tst_artwork::generatorDrawsTheCommittedArt()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString failure = RunGenerator({out.path()});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QStringList files{"zentile.png", "zentile.ico"};
    for (int scale : kLargerPictureScales)
        files << QStringLiteral("zentile@%1x.png").arg(scale);
    for (const QString& picture : OpeningPictureFiles())
        files << picture + ".jpg" << picture + ".webp";
    for (int size : kThemeIconSizes)
        files << ThemeIconFile(size);
    for (const auto& [file, size] : kWebAppIcons)
        files << file;
    for (const QString& name : files) {
        const QImage drawn(QDir(out.path()).filePath(name));
        const QImage committed(ArtFile(qPrintable(name)));
        QVERIFY2(!drawn.isNull(), qPrintable(name));
        QCOMPARE(drawn.size(), committed.size());
        // Font rendering may differ by a shade between machines; the pictures may not.
        qint64 difference = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                difference += std::abs(qGray(drawn.pixel(x, y)) - qGray(committed.pixel(x, y)));
        const double mean = double(difference) / (drawn.width() * drawn.height());
        QVERIFY2(mean < 2.0,
                 qPrintable(QString("%1 differs by %2 on average; regenerate the art").arg(name).arg(mean)));
    }

    // The vector icon is text: it must match to the byte.
    QFile drawnSvg(QDir(out.path()).filePath(kScalableIcon)), committedSvg(ArtFile(kScalableIcon));
    QVERIFY(drawnSvg.open(QIODevice::ReadOnly) && committedSvg.open(QIODevice::ReadOnly));
    QVERIFY2(drawnSvg.readAll() == committedSvg.readAll(), "the scalable icon differs; regenerate the art");
}

// The web page's WebP copy of each opening picture, at every scale, is
// closer to the drawing than the JPEG, by colour and by luma, and lighter.
void tst_artwork::webPicturesHoldTheLook()
{
    QTemporaryDir drawings;
    QVERIFY(drawings.isValid());
    const QString failure = RunGenerator({"--lossless", drawings.path()});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    for (const QString& picture : OpeningPictureFiles()) {
        const QImage drawing(QDir(drawings.path()).filePath(picture + ".png"));
        QImageReader reader(ArtFile(qPrintable(picture + ".webp")));
        QCOMPARE(reader.format(), QByteArray("webp"));
        const QImage webp = reader.read();
        const QImage jpeg(ArtFile(qPrintable(picture + ".jpg")));
        QCOMPARE(webp.size(), drawing.size());
        QCOMPARE(jpeg.size(), drawing.size());
        const Fidelity ours = FidelityTo(drawing, webp), jpegs = FidelityTo(drawing, jpeg);
        const QString figures = QString("%1: WebP %2 dB, luma %3 dB; JPEG %4 dB, luma %5 dB")
                                    .arg(picture)
                                    .arg(ours.colour)
                                    .arg(ours.luma)
                                    .arg(jpegs.colour)
                                    .arg(jpegs.luma);
        QVERIFY2(ours.colour >= jpegs.colour && ours.luma >= jpegs.luma, qPrintable(figures));
        QVERIFY2(QFileInfo(reader.fileName()).size() < QFileInfo(ArtFile(qPrintable(picture + ".jpg"))).size(),
                 qPrintable(picture));
    }
}

void tst_artwork::themeIcons_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    for (int size : kThemeIconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << ThemeIconFile(size) << size;
    for (const auto& [file, size] : kWebAppIcons.first(2))
        QTest::newRow(qPrintable(file)) << file << size;
}

// Each size shows the program icon's motif: black corners, and at the centre
// of each of the 3 x 3 cells (where the 48 px icon has them, scaled) grey
// corners and centre, red top and bottom middle, green left and right middle.
void tst_artwork::themeIcons()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    const QImage icon(ArtFile(qPrintable(file)));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    for (QPoint p : {QPoint(0, 0), QPoint(size - 1, size - 1), QPoint(0, size - 1), QPoint(size - 1, 0)})
        QCOMPARE(icon.pixelColor(p), QColor(0, 0, 0));
    const double centres[3] = {9.5, 24, 38.5};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QPoint at(int(centres[col] * size / 48), int(centres[row] * size / 48));
            const QColor c = icon.pixelColor(at);
            const bool middleColumn = col == 1, middleRow = row == 1;
            const QString where =
                QString("cell %1,%2 at (%3, %4) is %5").arg(row).arg(col).arg(at.x()).arg(at.y()).arg(c.name());
            if (middleColumn && !middleRow)
                QVERIFY2(c == kRed, qPrintable(where));
            else if (middleRow && !middleColumn)
                QVERIFY2(c == kGreen, qPrintable(where));
            else
                QVERIFY2(IsGrey(c), qPrintable(where));
        }
    }
}

// A launcher may show only the circle of 80 % of a maskable icon's side: the
// whole motif lies within it, with black to the edges, and keeps its colours.
void tst_artwork::maskableIconKeepsToTheSafeCircle()
{
    const auto& [file, size] = kWebAppIcons.last();
    const QImage icon(ArtFile(qPrintable(file)));
    QCOMPARE(icon.size(), QSize(size, size));
    const double centre = (size - 1) / 2.0, radius = 0.4 * size;
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QColor c = icon.pixelColor(x, y);
            colours.insert(c.rgb());
            if (c != QColor(Qt::black))
                QVERIFY2(std::hypot(x - centre, y - centre) <= radius,
                         qPrintable(QString("(%1, %2) is %3, outside the circle").arg(x).arg(y).arg(c.name())));
        }
    }
    for (const QColor& c : {kRed, kGreen, QColor(192, 192, 192)})
        QVERIFY2(colours.contains(c.rgb()), qPrintable(c.name()));
}

// Drawn at its own 48 x 48 grid, the vector icon is the program icon to the pixel.
void tst_artwork::scalableIconDrawsTheProgramIcon()
{
    QSvgRenderer svg(ArtFile(kScalableIcon));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.defaultSize(), QSize(48, 48));
    QImage drawn(48, 48, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    QCOMPARE(drawn, Plain(QImage(ArtFile("zentile.png"))));
}

// A window manager or task switcher that asks for a larger or smaller icon
// gets the one drawn for that size, not the 48 px icon scaled; a size between
// two drawn ones comes from the larger, scaled down, and none is scaled up.
// The window system is offered only the sizes window icons are drawn at: on
// X11 Qt decodes every size offered into the window's icon at start-up.
void tst_artwork::windowIconHasEveryThemeSize()
{
    const QIcon icon = ProgramIcon();
    for (int size : kThemeIconSizes)
        QCOMPARE(Plain(icon.pixmap(size, size).toImage()), Plain(QImage(ArtFile(qPrintable(ThemeIconFile(size))))));
    QCOMPARE(Plain(icon.pixmap(48, 48).toImage()), Plain(ProgramPicture().toImage()));

    const QImage between = Plain(
        QImage(ArtFile("zentile.png")).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QCOMPARE(Plain(icon.pixmap(40, 40).toImage()), between);
    QCOMPARE(icon.actualSize(QSize(40, 40)), QSize(40, 40));
    QCOMPARE(icon.pixmap(512, 512).size(), QSize(256, 256));
    QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));

    const QList<QSize> offered{QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    QCOMPARE(icon.availableSizes(), offered);
}

void tst_artwork::doubleSizePicturesShowTheSame_data()
{
    QTest::addColumn<QString>("name"); // without the extension
    QTest::addColumn<QString>("extension");
    QTest::newRow("icon") << "zentile"
                          << ".png";
    for (int i = 0; i < kOpeningPictureCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("opening%1").arg(i))) << QStringLiteral("opening%1").arg(i) << ".jpg";
}

void tst_artwork::doubleSizePicturesShowTheSame()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    const QImage single(":/art/" + name + extension);
    const QImage doubled(":/art/" + name + "@2x" + extension);
    QVERIFY(!single.isNull());
    QVERIFY(!doubled.isNull());
    QCOMPARE(doubled.size(), single.size() * 2);
    // Read by its name, the double-size file says it has two device pixels per pixel.
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    QCOMPARE(QImage(ArtFile(qPrintable(name + "@2x" + extension))).size(), doubled.size());
    if (extension == ".png")
        QCOMPARE(doubled.format(), QImage::Format_Indexed8);

    // Shrunk back, it is the same picture: only lines and text edges differ.
    const double mean = ShrunkDifference(doubled, single);
    QVERIFY2(mean < 12.0, qPrintable(QString("differs by %1 on average").arg(mean)));
}

void tst_artwork::largerPicturesShowTheSame_data()
{
    QTest::addColumn<QString>("name"); // without the extension
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("scale");
    for (int scale : kLargerPictureScales) {
        QTest::newRow(qPrintable(QStringLiteral("icon@%1x").arg(scale))) << "zentile"
                                                                         << ".png" << scale;
        for (int i = 0; i < kOpeningPictureCount; ++i) {
            for (const char* extension : {".jpg", ".webp"}) {
                QTest::newRow(qPrintable(QStringLiteral("opening%1@%2x%3").arg(i).arg(scale).arg(extension)))
                    << QStringLiteral("opening%1").arg(i) << extension << scale;
            }
        }
    }
}

// Each larger file is the same picture at N times the size, shrunk back within
// what finer lines and text edges change, as the web page's pictures must be.
void tst_artwork::largerPicturesShowTheSame()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(int, scale);
    const QImage single(ArtFile(qPrintable(name + extension)));
    const QImage larger(ArtFile(qPrintable(QStringLiteral("%1@%2x%3").arg(name).arg(scale).arg(extension))));
    QVERIFY(!single.isNull());
    QVERIFY(!larger.isNull());
    QCOMPARE(larger.size(), single.size() * scale);
    const double mean = ShrunkDifference(larger, single);
    QVERIFY2(mean < 12.0, qPrintable(QString("differs by %1 on average").arg(mean)));
}

// Runs on a normal screen and, as tst_artwork_scale2 and tst_artwork_scale1_5,
// on screens of 2 and 1.5 device pixels per pixel: the windows hold the
// matching file (the "@2x" one on any screen above 1) at its size in
// pixels, and where the ratio is whole they show it pixel for pixel.
void tst_artwork::picturesSuitTheScreen()
{
    const qreal ratio = qApp->devicePixelRatio();
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    QCOMPARE(ratio, scale.isEmpty() ? 1.0 : scale.toDouble());
    const qreal fileRatio = ratio > 1 ? 2.0 : 1.0;
    const bool whole = ratio == fileRatio;
    const QString suffix = ratio > 1 ? "@2x" : "";
    const auto expected = [&suffix](const QString& name, const char* extension) {
        return Plain(QImage(ArtFile(qPrintable(name + suffix + extension))));
    };
    const auto shown = [ratio](QWidget* widget, QSize size) {
        const QPixmap grab = widget->grab(QRect(QPoint(0, 0), size));
        return std::make_pair(grab.devicePixelRatio(), Plain(grab.toImage()));
    };
    const auto held = [fileRatio](const QLabel* label) {
        const QPixmap pixmap = label->pixmap();
        return pixmap.devicePixelRatio() == fileRatio ? Plain(pixmap.toImage()) : QImage();
    };

    frmMain main;
    // Nothing of the slideshow is read before it is needed.
    for (int i = 0; i < kOpeningPictureCount; ++i)
        QVERIFY(!main.OpeningImages().IsDecoded(i));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    auto* titleImage = main.findChild<QLabel*>("Image1");
    QCOMPARE(titleImage->size(), QSize(48, 48));
    QCOMPARE(held(titleImage), expected("zentile", ".png"));
    if (whole) {
        auto [titleRatio, titlePixels] = shown(titleImage, QSize(48, 48));
        QCOMPARE(titleRatio, ratio);
        QCOMPARE(titlePixels, expected("zentile", ".png"));
        QCOMPARE(Plain(main.windowIcon().pixmap(QSize(48, 48)).toImage()), expected("zentile", ".png"));
        // The largest icon offered to the window system, in the screen's pixels:
        // on a screen of scale 2, the picture drawn for 128 px.
        QImage largestIcon = Plain(QImage(ArtFile(qPrintable(ThemeIconFile(64 * int(ratio))))));
        largestIcon.setDevicePixelRatio(ratio);
        QCOMPARE(Plain(main.windowIcon().pixmap(QSize(64, 64)).toImage()), largestIcon);
    }
    QCOMPARE(main.windowIcon().availableSizes().last(), QSize(64, 64));

    frmVersion dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* dialogImage = dialog.findChild<QLabel*>("Image1");
    QCOMPARE(held(dialogImage), expected("zentile", ".png"));
    if (whole)
        QCOMPARE(shown(dialogImage, QSize(48, 48)).second, expected("zentile", ".png"));

    // The slideshow, picture by picture.
    for (int tick = 0; tick < 7; ++tick)
        main.tmrTitle_Timer();
    for (int i = 0; i < kOpeningPictureCount; ++i) {
        main.tmrOpening_Timer();
        const QImage file = expected(QStringLiteral("opening%1").arg(i), ".jpg");
        const QSize size = file.size() / fileRatio;
        QCOMPARE(main.OpeningImage()->size(), size);
        QCOMPARE(held(main.OpeningImage()), file);
        if (whole)
            QCOMPARE(shown(main.OpeningImage(), size).second, file);
    }
}

void tst_artwork::titleFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("Zen") << "lblTitle0"
                         << "Z e n" << 36;
    QTest::newRow("Tile") << "lblTitle1"
                          << "T i l e" << 24;
}

void tst_artwork::titleFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    frmMain main;
    auto* label = main.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    const QFont font = label->font();
    QCOMPARE(font.family(), QStringLiteral("Lucida Blackletter"));
    QCOMPARE(font.pointSize(), pointSize);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    QCOMPARE(label->palette().color(QPalette::WindowText), kRed);
    // Lucida Blackletter itself, or the blackletter that stands in for it.
    const QString used = QFontInfo(font).family();
    QVERIFY2(used == "Lucida Blackletter" || used.startsWith("Blankenburg") || used.startsWith("Unifraktur"),
             qPrintable(used));
}

void tst_artwork::japaneseTextHasGlyphs()
{
    frmMain main;
    frmVersion dialog;
    QList<QPair<QString, QFont>> texts;
    for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&dialog)}) {
        for (QLabel* label : window->findChildren<QLabel*>())
            texts.append({label->text(), label->font()});
        for (QPushButton* button : window->findChildren<QPushButton*>())
            texts.append({button->text(), button->font()});
    }
    for (QAction* action : main.menuBar()->findChildren<QAction*>())
        texts.append({action->text(), main.menuBar()->font()});
    // Messages and the password prompt use the application font.
    texts.append({QStringLiteral("ステージクリア パスワード　＞＞　１２ ３×３ 色 ターン"), QApplication::font()});

    int japanese = 0;
    for (const auto& [text, font] : texts) {
        if (text.isEmpty())
            continue;
        japanese += std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
        QVERIFY2(MissingGlyphs(text, font).isEmpty(),
                 qPrintable(text + " in " + font.family() + ": " + MissingGlyphs(text, font)));
    }
    QVERIFY(japanese >= 10);
}

void tst_artwork::extensionIconIsThePlatformStyles()
{
    // The menu bar's extension arrow comes from the style the program runs
    // with, read when first drawn: the same pixels as the platform style's.
    QStyle* platform = QApplication::style();
    ApplicationStyle style(QStyleFactory::create(platform->name()));
    const QIcon deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon direct = platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!deferred.isNull());
    QVERIFY(!direct.isNull());
    for (int size : {16, 32}) {
        QCOMPARE(deferred.actualSize(QSize(size, size)), direct.actualSize(QSize(size, size)));
        QCOMPARE(Plain(deferred.pixmap(size, size).toImage()), Plain(direct.pixmap(size, size).toImage()));
    }
    // A copy made before the first drawing draws the same.
    QIcon copy = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QIcon detached = copy;
    detached.detach();
    QCOMPARE(Plain(detached.pixmap(16, 16).toImage()), Plain(direct.pixmap(16, 16).toImage()));
}

// CTest runs it as tst_artwork_no_image_plugins.
void tst_artwork_fresh_process::windowShowsWithoutImagePlugins()
{
    const auto imagePluginsLoaded = [] {
        QFile maps("/proc/self/maps");
        if (!maps.open(QIODevice::ReadOnly))
            return QByteArray("unreadable");
        const QByteArray all = maps.readAll();
        const qsizetype at = all.indexOf("/imageformats/");
        return at < 0 ? QByteArray() : all.mid(at, all.indexOf('\n', at) - at);
    };
    QCOMPARE(imagePluginsLoaded(), QByteArray());

    // The window as the program shows it: its own pictures read by their
    // named readers, the menu bar's arrow left for when it is drawn.
    QApplication::setStyle(new ApplicationStyle);
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(imagePluginsLoaded(), QByteArray());

    // The slideshow still reads its JPEG pictures.
    QVERIFY(MapOpeningPictureFile());
    QVERIFY(!ReadPicture(OpeningPicturePath(0)).isNull());
    QVERIFY(imagePluginsLoaded().contains("jpeg"));
}

// As QTEST_MAIN, with the fresh-process checks run when one is named.
int main(int argc, char* argv[])
{
    QTEST_MAIN_SETUP()
    QTEST_SET_MAIN_SOURCE_PATH
    tst_artwork_fresh_process fresh;
    if (argc > 1 && fresh.metaObject()->indexOfSlot(QByteArray(argv[1]).append("()").constData()) >= 0)
        return QTest::qExec(&fresh, argc, argv);
    tst_artwork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_artwork.moc"
