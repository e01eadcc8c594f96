// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "LargerArt.h"

#include "AppInfo.h"
#include "OpeningPictures.h"
#include "PictureFiles.h"
#include "ProgramIcon.h"

namespace artgen {

// For each larger scale, saves the icon as PNG and hands the opening pictures to
// WriteOpeningPicture, which makes two files of each. A failure is remembered in ok while the
// loops carry on.
bool WriteLargerArt(const QDir& out)
{
    bool ok = true;
    for (const int scale : zentile::kLargerPictureScales) {
        const QString suffix = QStringLiteral("@%1x").arg(scale);
        ok &= ProgramIcon(scale).save(out.filePath("zentile" + suffix + ".png"), "PNG");
        for (int i = 0; i < kOpeningPictureCount; ++i)
            ok &= WriteOpeningPicture(OpeningPicture(i, scale), out, OpeningPictureName(i, scale));
    }
    return ok;
}

} // namespace artgen
