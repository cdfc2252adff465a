#pragma once

#include "engine/physics/Collider.h"

namespace vantrek {

// A box in its object's space (centre and size, scaled by the object's world scale). The world is
// built at right angles, so the box stays axis-aligned in the world.
class BoxCollider : public Collider {
    VANTREK_COMPONENT(BoxCollider)
    static void Reflect(ClassBuilder<BoxCollider>& t);

    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    Bounds bounds() const override;
};

}  // namespace vantrek
