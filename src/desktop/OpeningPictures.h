// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>

#include <array>

#include "AppInfo.h"
#include "Art.h"

namespace zentile {

// The opening pictures are in a resource file beside the program
// (kOpeningPictureFile), mapped by the first call of this, which tells whether
// it could be. Without it a picture reads as empty and the opening screen
// shows its lavender alone.
bool MapOpeningPictureFile();

// imgImage(0) to imgImage(kOpeningPictureCount - 1): the opening pictures. Each is decoded the
// first time it is needed and then kept, so start-up reads none of them.
class OpeningPictures {
public:
    // The picture with the given index, decoding it now if it was not prepared.
    const QPixmap& Picture(int index);
    // Decodes a picture ahead of its showing; an index out of range is ignored.
    void Prepare(int index);
    bool IsDecoded(int index) const;

private:
    std::array<QPixmap, kOpeningPictureCount> pictures_;
};

} // namespace zentile
