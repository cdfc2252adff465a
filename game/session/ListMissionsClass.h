#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/session/RecordTraits.h"

namespace vantrek {

// One kind of mission item: the icon shown in the mission list and the model placed on the track.
// Images are named here; the UI layer resolves the names.
struct ListMissionsClass {
    std::string icon;
    Ref<GameObject> model;

    static constexpr auto recordFields = std::make_tuple(RecordField{"icon", &ListMissionsClass::icon},
                                                         RecordField{"model", &ListMissionsClass::model});
};

}  // namespace vantrek
