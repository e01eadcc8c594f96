// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "LargerArt.h"

#include "AppInfo.h"
#include "OpeningPictures.h"
#include "PictureFiles.h"
#include "ProgramIcon.h"
#include "look/ArtFiles.h"

namespace artgen {

// The two kinds of picture take different names: the icon gets its full file name, the opening
// pictures a bare one that WriteOpeningPicture extends. As &= does not short-circuit, one failed
// file leaves the rest still written.
bool WriteLargerArt(const QDir& out)
{
    bool ok = true;
    for (const int scale : zentile::kLargerPictureScales) {
        const std::string icon = zentile::look::ScaledPictureFile(zentile::kProgramIconFile, scale);
        ok &= ProgramIcon(scale).save(out.filePath(QString::fromStdString(icon)), "PNG");
        for (int i = 0; i < kOpeningPictureCount; ++i)
            ok &= WriteOpeningPicture(OpeningPicture(i, scale), out, OpeningPictureName(i, scale));
    }
    return ok;
}

} // namespace artgen
