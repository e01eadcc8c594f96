// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "DoubleSizeArt.h"

#include "OpeningPictures.h"
#include "ProgramIcon.h"

namespace artgen {

// Renders everything at scale 2 and saves it directly. The &= does not short-circuit, so one
// failed save still lets the remaining pictures be written.
bool WriteDoubleSizeArt(const QDir& out)
{
    bool ok = ProgramIcon(2).save(out.filePath("zentile@2x.png"), "PNG");
    for (int i = 0; i < kOpeningPictureCount; ++i)
        ok &= OpeningPicture(i, 2).save(out.filePath(QStringLiteral("opening%1@2x.jpg").arg(i)), "JPG", 92);
    return ok;
}

} // namespace artgen
