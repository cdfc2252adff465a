#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vantrek {

// Children in a row, left to right (see LayoutGroup).
//
// JSON: {"type": "HorizontalLayoutGroup", "padding": [0, 0, 0, 0], "spacing": 8, "childAlignment":
// "upperLeft",
//        "childControlWidth": true, "childControlHeight": true, "childForceExpandWidth": true,
//        "childForceExpandHeight": false}
class HorizontalLayoutGroup : public LayoutGroup {
    VANTREK_COMPONENT(HorizontalLayoutGroup)

  protected:
    int lineAxis() const override { return 0; }
};

}  // namespace vantrek
