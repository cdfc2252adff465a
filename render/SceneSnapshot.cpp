#include "render/SceneSnapshot.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Fog.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/services/CurvedWorld.h"
#include "render/TextureLibrary.h"

namespace vantrek {

namespace {

// Class identity by pointer: far cheaper than a dynamic_cast for every component of every object.
template <class T>
const T* As(const Component& c) {
    return &c.classInfo() == &T::StaticClass() && c.enabled() && !c.destroyPending()
               ? static_cast<const T*>(&c)
               : nullptr;
}

}  // namespace

SceneSnapshot::SceneSnapshot(const World& world) {
    for (const auto& root : world.roots())
        if (root->activeInHierarchy()) Visit(*root);
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void SceneSnapshot::Visit(const GameObject& object) {
    for (const auto& component : object.components()) {
        const Component& c = *component;
        if (const auto* r = As<MeshRenderer>(c))
            renderers_.push_back(r);
        else if (const auto* cam = As<Camera>(c))
            cameras_.push_back(cam);
        else if (const auto* l = As<Light>(c); l && !light_)
            light_ = l;
        else if (const auto* f = As<Fog>(c); f && !fog_)
            fog_ = f;
        else if (const auto* w = As<CurvedWorld>(c); w && !curve_)
            curve_ = w;
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        const GameObject* child = object.child(i);
        if (child->activeInHierarchy()) Visit(*child);
    }
}

RenderFrame SceneSnapshot::FrameFor(const Camera& camera, TextureLibrary& textures) const {
    RenderFrame frame;
    const Transform& eye = camera.transform();
    ViewSetup& v = frame.view;
    v.position = eye.position();
    v.view = ViewSetup::EyeMatrix(v.position, eye.rotation());
    v.fieldOfView = camera.fieldOfView;
    v.nearPlane = camera.nearClipPlane;
    v.farPlane = camera.farClipPlane;
    v.skyGradient = camera.clearFlags == CameraClear::skyGradient;
    v.clearColor = camera.backgroundColor;
    v.skyTop = camera.skyTop;
    v.skyBottom = camera.skyBottom;
    if (light_) {
        frame.light.direction = light_->transform().forward();
        frame.light.color = light_->color;
        frame.light.intensity = light_->intensity;
        frame.light.ambient = light_->ambientColor;
    }
    if (fog_) frame.fog = {true, fog_->color, fog_->startDistance, fog_->endDistance};
    if (curve_)
        frame.bend = {curve_->horizontalBend, curve_->verticalBend, curve_->horizontalBias,
                      curve_->verticalBias};
    frame.items.reserve(renderers_.size());
    for (const MeshRenderer* r : renderers_) {
        const GameObject& object = r->gameObject();
        if (!camera.Sees(object.layer)) continue;
        unsigned texture = r->texture.empty() ? 0 : textures.Find(r->texture);
        frame.items.push_back({object.transform.localToWorldMatrix(), r->shape, r->color, texture});
    }
    return frame;
}

}  // namespace vantrek
