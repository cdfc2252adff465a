#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/graphics/MeshShape.h"

namespace vantrek {

// Draws its object as one of the simple shapes, scaled by the object's transform, in a flat colour
// or with a texture. The component's enabled flag switches the drawing, as the game's helpers that
// hide and show whole models expect.
class MeshRenderer : public Component {
    VANTREK_COMPONENT(MeshRenderer)
    static void Reflect(ClassBuilder<MeshRenderer>& t);

    MeshShape shape = MeshShape::box;
    Color color = Color::white();
    std::string texture;  // empty: flat colour
};

}  // namespace vantrek
