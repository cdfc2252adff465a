/*
 * Moves a UI panel by its own velocity in every fixed step and lands it on whatever is below.
 * FixedUpdate integrates force and gravity in reference pixels, converts the step to screen pixels
 * to test it against SupportBelow, then converts back for the local position. Siblings affect each
 * other only through their current rectangles and velocities.
 */
#include "engine/ui/UIBody2D.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(UIBody2D);

namespace {
constexpr float kTouching = 0.01f;  // screen pixels
}

void UIBody2D::Reflect(ClassBuilder<UIBody2D>& t) {
    t.Field("mass", &UIBody2D::mass)
        .Field("gravityScale", &UIBody2D::gravityScale)
        .Field("velocity", &UIBody2D::velocity)
        .Method("AddForce", &UIBody2D::AddForce);
}

UIBody2D::Support UIBody2D::SupportBelow(const ScreenRect& own) const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return {0, 0};
    // The parent's bottom edge is the starting support, with speed 0; a sibling replaces it only
    // when its top is strictly higher.
    Support support{RectTransform::PlacementOf(*parent).rect.yMin, 0};
    for (GameObject* sibling : parent->children()) {
        if (sibling == &gameObject() || !sibling->activeInHierarchy()) continue;
        const auto* body = sibling->GetComponent<UIBody2D>();
        if (!body || !body->enabled()) continue;
        ScreenRect other = RectTransform::PlacementOf(*sibling).rect;
        // A panel that its closing animation has shrunk to nothing holds nobody up.
        if (other.width() <= kTouching || other.height() <= kTouching) continue;
        bool beside = other.xMin >= own.xMax - kTouching || other.xMax <= own.xMin + kTouching;
        bool below = other.yMax <= own.yMin + kTouching;
        if (beside || !below || other.yMax <= support.top) continue;
        support = {other.yMax, body->velocity.y};
    }
    return support;
}

void UIBody2D::FixedUpdate() {
    float dt = Time::fixedDeltaTime();
    // A mass of zero or less counts as 1, which keeps the division valid.
    float m = mass > 0 ? mass : 1;
    velocity = velocity + pendingForce_ * (dt / m);
    velocity.y += kGravity * gravityScale * dt;
    // Cleared before the early returns below, so a force never carries over into a later step.
    pendingForce_ = {};

    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    Vector2 ppu = rect->pixelsPerUnit();
    if (ppu.x == 0 || ppu.y == 0) return;
    ScreenRect own = rect->worldRect();
    Vector2 move{velocity.x * dt * ppu.x, velocity.y * dt * ppu.y};
    if (move.y < 0) {
        Support support = SupportBelow(own);
        if (own.yMin + move.y <= support.top) {
            // The step is cut to the gap: with the bottom at 100, support at 95 and a move of -8,
            // the panel moves -5. A panel already under the floor is lifted onto it.
            move.y = support.top - own.yMin;
            // Landing stops it; on a panel that is itself falling it rides along.
            velocity = {0, std::min(support.speed, 0.0f)};
            move.x = 0;
        }
    }
    transform().localPosition.x += move.x / ppu.x;
    transform().localPosition.y += move.y / ppu.y;
}

}  // namespace vantrek
