#include "StageRef.h"

namespace zentile {

std::string MakeStageId(int boardSize, int colours, int stage)
{
    std::string id = "S";
    id += std::to_string(boardSize);
    id += std::to_string(colours);
    id += std::to_string(stage);
    return id;
}

} // namespace zentile
