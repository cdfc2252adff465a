/*
 * Registers the camera component and reflects its view, clearing, layer and target settings by
 * name.
 */
#include "engine/graphics/Camera.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Camera);

void Camera::Reflect(ClassBuilder<Camera>& t) {
    // Each string is the name a setting is reflected under, kept apart from the C++ member, so
    // renaming a member need not change it.
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("skyTop", &Camera::skyTop)
        .Field("skyBottom", &Camera::skyBottom)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("targetWidth", &Camera::targetWidth)
        .Field("targetHeight", &Camera::targetHeight);
}

}  // namespace vantrek
