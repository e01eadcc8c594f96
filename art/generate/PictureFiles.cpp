// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PictureFiles.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "AppInfo.h"
#include "look/ArtFiles.h"

namespace artgen {

namespace {

// WebP's lossless coding after its near-lossless step at level 40, which
// moves pixel values by a few steps only near edges: every picture at every
// scale stays closer to the drawing than its JPEG, at a sixth of the JPEG's
// size (bench/pictures.py measures both). Lossless effort 6 of 9: the pixels
// are the same at any effort, and 9 saves 1 % for ten times the time. cwebp
// runs on one thread and writes no metadata, so a rerun gives the same bytes.
const QStringList kWebpOptions{"-quiet", "-near_lossless", "40", "-z", "6", "-metadata", "none"};

bool WriteWebp(const QImage& picture, const QString& path)
{
    QTemporaryDir drawing;
    const QString png = drawing.filePath("drawing.png");
    if (!drawing.isValid() || !picture.save(png, "PNG"))
        return false;
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    encoder.start(WebpEncoder(), QStringList(kWebpOptions) << png << "-o" << path);
    return encoder.waitForFinished(60000) && encoder.exitStatus() == QProcess::NormalExit && encoder.exitCode() == 0;
}

} // namespace

QList<int> PictureScales()
{
    QList<int> scales{1};
    for (const int scale : zentile::kLargerPictureScales)
        scales << scale;
    return scales;
}

QString OpeningPictureName(int index, int scale)
{
    const QString file = QString::fromStdString(
        zentile::look::ScaledPictureFile(zentile::look::OpeningPictureFile(index), scale));
    return file.left(file.lastIndexOf('.'));
}

QString WebpEncoder()
{
    return QStandardPaths::findExecutable("cwebp");
}

bool WriteOpeningPicture(const QImage& picture, const QDir& out, const QString& name)
{
    return picture.save(out.filePath(name + ".jpg"), "JPG", 92) && WriteWebp(picture, out.filePath(name + ".webp"));
}

} // namespace artgen
