#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vantrek {

// Children in a column, top to bottom (see LayoutGroup).
//
// JSON: {"type": "VerticalLayoutGroup", "padding": [0, 0, 0, 0], "spacing": 8, "childAlignment": "upperLeft",
//        "childControlWidth": true, "childControlHeight": true, "childForceExpandWidth": true,
//        "childForceExpandHeight": false}
class VerticalLayoutGroup : public LayoutGroup {
    VANTREK_COMPONENT(VerticalLayoutGroup)

  protected:
    int lineAxis() const override { return 1; }
};

}  // namespace vantrek
