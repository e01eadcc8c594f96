#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zentile {

// A stage identifier such as "S321": "S", the size digit (3, 5, 7), the
// colour digit (2, 3, 4) and the stage digit (1 to 9). The first three
// characters, the head, name a set of nine stages.
std::string MakeStageId(int boardSize, int colours, int stage);

} // namespace zentile
