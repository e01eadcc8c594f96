// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "LargerArt.h"

#include "AppInfo.h"
#include "OpeningPictures.h"
#include "ProgramIcon.h"

namespace artgen {

bool WriteLargerArt(const QDir& out)
{
    bool ok = true;
    for (const int scale : zentile::kLargerPictureScales) {
        const QString suffix = QStringLiteral("@%1x").arg(scale);
        ok &= ProgramIcon(scale).save(out.filePath("zentile" + suffix + ".png"), "PNG");
        for (int i = 0; i < kOpeningPictureCount; ++i)
            ok &= OpeningPicture(i, scale).save(out.filePath(QStringLiteral("opening%1%2.jpg").arg(i).arg(suffix)),
                                                "JPG", 92);
    }
    return ok;
}

} // namespace artgen
