#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// Base of the user-interface components whose arrival, enabling, disabling or removal changes
// what the UI lays out or draws (rect transforms, layout parts, canvases, masks, graphics): each
// such change tells UILayout, which otherwise lays nothing out again while no field it reads changed.
class UIComponent : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace vantrek
