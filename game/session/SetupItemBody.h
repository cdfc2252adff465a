#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "game/session/RecordTraits.h"

namespace vantrek {

// Where an item model sits on one character body: the bone it hangs from and its local placement.
struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    Vector3 localPoint;
    Vector3 localAngle;
    Vector3 localScale{1, 1, 1};

    static constexpr auto recordFields =
        std::make_tuple(RecordField{"codeBody", &SetupItemBody::codeBody},
                        RecordField{"nameBoneAdd", &SetupItemBody::nameBoneAdd},
                        RecordField{"localPoint", &SetupItemBody::localPoint},
                        RecordField{"localAngle", &SetupItemBody::localAngle},
                        RecordField{"localScale", &SetupItemBody::localScale});
};

}  // namespace vantrek
