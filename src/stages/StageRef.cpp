#include "StageRef.h"

namespace zentile {

std::optional<StageRef> StageRef::Parse(std::string_view id)
{
    const auto digit = [&](std::size_t i) { return id[i] >= '0' && id[i] <= '9' ? id[i] - '0' : -1; };
    if (id.size() != 4 || id[0] != 'S')
        return std::nullopt;
    const StageRef ref{{digit(1), digit(2)}, digit(3)};
    if (ModeIndex(ref.mode) < 0 || ref.stage < 1 || ref.stage > kStagesPerMode)
        return std::nullopt;
    return ref;
}

std::string StageRef::Id() const
{
    return "S" + std::to_string(mode.size) + std::to_string(mode.colours) + std::to_string(stage);
}

} // namespace zentile
