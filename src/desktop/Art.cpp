// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Art.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include "AppInfo.h"
#include "ProgramIconEngine.h"
#include "look/ArtFiles.h"
#include "texts/Texts.h"

namespace zentile {

QIcon ProgramIcon()
{
    // The QIcon takes ownership of the engine, so nothing here deletes it.
    return QIcon(new ProgramIconEngine);
}

QPixmap ProgramPicture()
{
    // A "@2x" file is read with a device-pixel ratio of 2, so the picture
    // keeps its 48x48 size on the screen.
    return QPixmap::fromImage(ReadPicture(PicturePathForScreens(ArtResource(kProgramIconFile))));
}

QString ProgramPictureName()
{
    return QString::fromUtf8(texts::kProgramPictureName);
}

QString OpeningPicturePath(int index)
{
    return PicturePathForScreens(ArtResource(look::OpeningPictureFile(index)));
}

QString ArtResource(std::string_view file)
{
    return QStringLiteral(":/art/") + QString::fromUtf8(file);
}

// Gives a null image when the file is missing or does not decode as the format its name implies.
QImage ReadPicture(const QString& path)
{
    // Only a lower-case ".jpg" ending selects JPEG; every other name is read as PNG.
    const QByteArray format = path.endsWith(QLatin1String(".jpg")) ? QByteArrayLiteral("jpeg")
                                                                   : QByteArrayLiteral("png");
    QImageReader reader(path, format);
    // With detection off, the reader tries only the format named above and does not probe the
    // content for others.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString PicturePathForScreens(const QString& path)
{
    // The ratio is the highest among the screens, so one dense screen is enough; 1.25 already asks
    // for the doubled file.
    if (!qGuiApp || qGuiApp->devicePixelRatio() <= 1.0)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot counts only after the last slash: ":/art/icon" gives -1 against 5 and comes back
    // unchanged.
    if (dot <= path.lastIndexOf(QLatin1Char('/')))
        return path;
    const QString doubled = QString::fromStdString(look::ScaledPictureFile(path.toStdString(), 2));
    return QFile::exists(doubled) ? doubled : path;
}

} // namespace zentile
