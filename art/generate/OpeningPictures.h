#pragma once

#include <QImage>

namespace artgen {

inline constexpr int kOpeningPictureCount = 7;

// The opening picture with the given index (0 to 6), at its exact size.
QImage OpeningPicture(int index);

} // namespace artgen
