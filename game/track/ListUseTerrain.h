#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/session/RecordTraits.h"

namespace vantrek {

// The pooled segments of one scene, one per slot of its sequence, in the same order.
struct ListUseTerrain {
    std::vector<Ref<GameObject>> listTerrain;

    static constexpr auto recordFields =
        std::make_tuple(RecordField{"listTerrain", &ListUseTerrain::listTerrain});
};

}  // namespace vantrek
