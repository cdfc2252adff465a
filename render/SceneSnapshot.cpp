/*
 * Flattens a world into lists of component pointers, then turns them into one RenderFrame per
 * camera. The constructor walks the roots and Visit files what it meets by kind; FrameFor copies
 * settings out of those components, resolves texture names through the TextureLibrary and lets
 * AddCameraEffects and AddSprites fill in the rest. The lists hold raw pointers into the world, so
 * the objects must stay alive for as long as the snapshot is used. Values are read when FrameFor
 * runs, not when the snapshot is built.
 */
#include "render/SceneSnapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ChangeHeightFog.h"
#include "engine/graphics/Fog.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LightFence.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ShadowFixed.h"
#include "engine/graphics/SkyDome.h"
#include "engine/services/CurvedWorld.h"
#include "render/SpriteQuads.h"
#include "render/TextureLibrary.h"

namespace vantrek {

namespace {

// Class identity by pointer: far cheaper than a dynamic_cast for every component of every object.
template <class T>
const T* As(const Component& c) {
    // The class must match exactly: a component of a class derived from T gives null here. That
    // exact match is also what the static_cast rests on.
    return &c.classInfo() == &T::StaticClass() && c.enabled() && !c.destroyPending()
               ? static_cast<const T*>(&c)
               : nullptr;
}

}  // namespace

SceneSnapshot::SceneSnapshot(const World& world) {
    // An inactive root drops its whole subtree, since Visit is not entered for it.
    for (const auto& root : world.roots())
        if (root->activeInHierarchy()) Visit(*root);
    // Lower depth comes first. Cameras met as A (depth 1), B (0), C (1) end up as B, A, C.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

// Walks depth first, taking an object's own components before those of its children. That order
// decides which light, fog or bend wins when the scene has several.
void SceneSnapshot::Visit(const GameObject& object) {
    for (const auto& component : object.components()) {
        const Component& c = *component;
        // A component lands in one list at most. Light, Fog and CurvedWorld keep the first live
        // one found; a later one fails its condition, matches none of the remaining classes and is
        // dropped.
        if (const auto* r = As<MeshRenderer>(c))
            renderers_.push_back(r);
        else if (const auto* p = As<ParticleSystem>(c))
            particles_.push_back(p);
        else if (const auto* s = As<ShadowFixed>(c))
            shadows_.push_back(s);
        else if (const auto* fence = As<LightFence>(c))
            fences_.push_back(fence);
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
    // With no light, fog or bend in the scene, those parts of the frame keep the defaults of
    // RenderFrame.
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
    // An upper bound, as renderers on layers the camera does not see are skipped below.
    frame.items.reserve(renderers_.size());
    for (const MeshRenderer* r : renderers_) {
        const GameObject& object = r->gameObject();
        if (!camera.Sees(object.layer)) continue;
        // Texture 0 stands for untextured, so an empty name skips the lookup.
        unsigned texture = r->texture.empty() ? 0 : textures.Find(r->texture);
        frame.items.push_back({object.transform.localToWorldMatrix(), r->shape, r->color, texture});
    }
    AddCameraEffects(camera, frame);
    AddSprites(camera, textures, frame);
    return frame;
}

// Works from components on the camera's own object, so two cameras can show different skies and
// height fogs over the same scene, while light, distance fog and bend are shared.
void SceneSnapshot::AddCameraEffects(const Camera& camera, RenderFrame& frame) {
    const GameObject& eye = camera.gameObject();
    if (const auto* fog = eye.GetComponent<ChangeHeightFog>(); fog && fog->enabled())
        frame.heightFog = {true,           fog->color,  fog->startDistance, fog->endDistance, fog->baseHeight,
                           fog->topHeight, fog->density};
    const auto* sky = eye.GetComponent<SkyDome>();
    if (!sky || !sky->enabled()) return;
    SkySetup& setup = frame.sky;
    setup = {true, sky->topColor, sky->horizonColor, sky->cloudColor, {}};
    Quaternion turn = Quaternion::AngleAxis(sky->angle, Vector3::up());
    for (const SkyDome::Puff& puff : sky->puffs()) {
        Vector3 d = turn * puff.direction;
        // The radius is an angle in degrees, stored as its cosine so that it can be compared with
        // a dot product of directions: 60 degrees becomes 0.5, and a smaller puff has a larger
        // value.
        setup.puffs.push_back({d.x, d.y, d.z, std::cos(puff.radius * 3.14159265f / 180)});
    }
}

void SceneSnapshot::AddSprites(const Camera& camera, TextureLibrary& textures, RenderFrame& frame) const {
    const Transform& eye = camera.transform();
    Quaternion rotation = eye.rotation();
    // The camera's right and up axes in world space.
    SpriteQuads quads(frame, rotation * Vector3::right(), rotation * Vector3::up());
    // Quads are handed over as shadows, then particles, then fences, each list in hierarchy order,
    // and Finish follows the last of them.
    for (const ShadowFixed* shadow : shadows_)
        if (camera.Sees(shadow->gameObject().layer)) quads.AddShadow(*shadow);
    for (const ParticleSystem* system : particles_) {
        if (!camera.Sees(system->gameObject().layer)) continue;
        quads.AddParticles(*system, system->texture.empty() ? 0 : textures.Find(system->texture));
    }
    for (const LightFence* fence : fences_)
        if (camera.Sees(fence->gameObject().layer)) quads.AddFence(*fence);
    quads.Finish();
}

}  // namespace vantrek
