// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

#include "AppInfo.h"

namespace artgen {

using zentile::kOpeningPictureCount;

// The opening picture with the given index (0 to kOpeningPictureCount - 1), at its exact size, or
// drawn at twice that size for scale 2.
QImage OpeningPicture(int index, int scale = 1);

} // namespace artgen
