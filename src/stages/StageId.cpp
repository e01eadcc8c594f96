/*
 * Joins three numbers behind an "S": 5, 3 and 2 give "S532".
 */
#include "StageId.h"

namespace zentile {

std::string MakeStageId(int boardSize, int colours, int stage)
{
    return "S" + std::to_string(boardSize) + std::to_string(colours) + std::to_string(stage);
}

} // namespace zentile
