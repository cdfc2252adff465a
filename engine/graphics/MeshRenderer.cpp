/*
 * Registers the simple-shape renderer and reflects its shape, colour and texture by name.
 */
#include "engine/graphics/MeshRenderer.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Reflect(ClassBuilder<MeshRenderer>& t) {
    t.Field("shape", &MeshRenderer::shape)
        .Field("color", &MeshRenderer::color)
        .Field("texture", &MeshRenderer::texture);
}

}  // namespace vantrek
