#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/session/RecordTraits.h"

namespace vantrek {

// One challenge letter: its text and the model placed on the track.
struct ListChallengeClass {
    std::string value;
    Ref<GameObject> model;

    static constexpr auto recordFields = std::make_tuple(RecordField{"value", &ListChallengeClass::value},
                                                         RecordField{"model", &ListChallengeClass::model});
};

}  // namespace vantrek
