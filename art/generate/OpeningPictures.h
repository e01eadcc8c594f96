#pragma once

#include <QImage>

namespace artgen {

inline constexpr int kOpeningPictureCount = 7;

// The opening picture with the given index (0 to 6), at its exact size, or
// drawn at twice that size for scale 2.
QImage OpeningPicture(int index, int scale = 1);

} // namespace artgen
