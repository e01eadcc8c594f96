// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Draws the program icon and the seven opening pictures of the attract loop,
// each also at its larger scales, into the folder given on the command line
// (normally art/ of the source tree); the opening pictures in JPEG and, for
// the web page, WebP. With --lossless it writes instead each opening picture
// at every scale as PNG, the drawing before any lossy encoding, to measure
// encoders against (bench/pictures.py).

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "AppInfo.h"
#include "IcoFile.h"
#include "LargerArt.h"
#include "OpeningPictures.h"
#include "PictureFiles.h"
#include "ProgramIcon.h"
#include "TextFont.h"
#include "ThemeIcons.h"
#include "WebAppIcons.h"

int main(int argc, char* argv[])
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    QStringList args = QGuiApplication::arguments();
    const bool lossless = args.size() == 3 && args.at(1) == QLatin1String("--lossless");
    if (lossless)
        args.removeAt(1);
    if (args.size() != 2 || args.at(1).startsWith('-')) {
        err << "usage: zentile_artgen [--lossless] OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        err << "cannot create " << out.path() << "\n";
        return 1;
    }
    if (!zentile::font::CheckTextFont()) {
        err << "IPA P Gothic is not installed (Debian package fonts-ipafont-gothic)\n";
        return 1;
    }
    if (!lossless && artgen::WebpEncoder().isEmpty()) {
        err << "cwebp is not installed (Debian package webp)\n";
        return 1;
    }

    bool ok = true;
    if (lossless) {
        for (const int scale : artgen::PictureScales()) {
            for (int i = 0; i < artgen::kOpeningPictureCount; ++i) {
                const QString file = out.filePath(artgen::OpeningPictureName(i, scale) + ".png");
                ok &= artgen::OpeningPicture(i, scale).save(file, "PNG");
            }
        }
    } else {
        const QImage icon = artgen::ProgramIcon();
        ok &= icon.save(out.filePath(zentile::kProgramIconFile), "PNG");
        ok &= artgen::WriteIco16(icon, out.filePath("zentile.ico"));
        ok &= artgen::WriteThemeIcons(out);  // the desktop's icon theme
        ok &= artgen::WriteWebAppIcons(out); // the web page's, as an installed app
        for (int i = 0; i < artgen::kOpeningPictureCount; ++i)
            ok &= artgen::WriteOpeningPicture(artgen::OpeningPicture(i), out, artgen::OpeningPictureName(i));
        ok &= artgen::WriteLargerArt(out);
    }

    if (!ok) {
        err << "writing the pictures into " << out.path() << " failed\n";
        return 1;
    }
    return 0;
}
