// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "OpeningPictures.h"

#include <QCoreApplication>
#include <QResource>

namespace zentile {

// Maps the picture file once per process, then decodes single pictures on demand into an array
// that serves later requests.
bool MapOpeningPictureFile()
{
    // The static keeps a failure too: the mapping is not tried again before a restart.
    static const bool mapped = QResource::registerResource(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                                           + QLatin1String(kOpeningPictureFile));
    return mapped;
}

const QPixmap& OpeningPictures::Picture(int index)
{
    Prepare(index);
    // An index that Prepare ignored makes at() throw std::out_of_range.
    return pictures_.at(index);
}

void OpeningPictures::Prepare(int index)
{
    // A picture that could not be read stays null, so the next request tries it again.
    if (index < 0 || index >= kOpeningPictureCount || !pictures_[index].isNull())
        return;
    MapOpeningPictureFile();
    pictures_[index] = QPixmap::fromImage(ReadPicture(OpeningPicturePath(index)));
}

bool OpeningPictures::IsDecoded(int index) const
{
    return index >= 0 && index < kOpeningPictureCount && !pictures_[index].isNull();
}

} // namespace zentile
