#pragma once

#include <string>
#include <vector>

#include "game/session/RecordTraits.h"

namespace vantrek {

// One scene of the track: its segment codes in the order they are laid.
struct ListCodeTerrain {
    std::vector<std::string> listTerrain;

    static constexpr auto recordFields =
        std::make_tuple(RecordField{"listTerrain", &ListCodeTerrain::listTerrain});
};

}  // namespace vantrek
