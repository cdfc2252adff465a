#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Sweep.h"

namespace vantrek {

namespace {

// Boxes closer than this count as touching: a body resting on a floor, or sliding along it with
// gravity off, stays in contact with it.
constexpr float kTouchSkin = 1e-3f;
// Pushing out of one box can push into another; a few rounds settle any corner of the track.
constexpr int kResolvePasses = 3;
constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

// The axis two boxes came together on: of the axes on which they were apart (or only touching)
// before, the one on which they met last. -1 when they already overlapped on every axis.
int EntryAxis(Vector3 before, Vector3 now) {
    int axis = -1;
    float latest = -1e30f;
    for (int k = 0; k < 3; ++k) {
        if (before[k] > kTouchSkin || now[k] <= before[k]) continue;
        float t = -before[k] / (now[k] - before[k]);
        if (t > latest) {
            latest = t;
            axis = k;
        }
    }
    return axis;
}

int LeastAxis(Vector3 overlap) {
    int axis = 0;
    for (int k = 1; k < 3; ++k)
        if (overlap[k] < overlap[axis]) axis = k;
    return axis;
}

// +1 when the body lies on the positive side of the other box along the axis.
float SideOf(float ownCentre, float otherCentre) {
    return ownCentre >= otherCentre ? 1.0f : -1.0f;
}

// The other box's move since the last step, as seen from `a` standing.
Passage OtherMove(const WorldBox& a, const WorldBox& o) {
    if (o.motion == Vector3{}) return kNever;
    return SweepBox(a.min, a.max, o.min - o.motion, o.max - o.motion, o.motion, kTouchSkin);
}

// The move of box `a` from `from` to where it is now, seen the other way round: `o` moving against
// `a` standing where it started.
Passage OwnMove(const WorldBox& from, const WorldBox& a, const WorldBox& o) {
    return SweepBox(from.min, from.max, o.min, o.max, from.center() - a.center(), kTouchSkin);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Install(World& world) {
    if (auto* existing = world.GetSystem<PhysicsWorld>()) return *existing;
    auto system = std::make_unique<PhysicsWorld>(world);
    PhysicsWorld& physics = *system;
    world.AddSystem(std::move(system));
    physics.gravity();  // a bad tuning value is a content error now, not in the middle of a run
    return physics;
}

Vector3 PhysicsWorld::gravity() {
    if (gravity_) return *gravity_;
    ContentLibrary* content = world_.content();
    if (!content) return kDefaultGravity;
    gravity_ = kDefaultGravity;
    const Json& tuning = content->project().value("tuning", Json::object());
    if (tuning.contains("gravity")) {
        const Json& g = tuning["gravity"];
        if (!g.is_array() || g.size() != 3 || !g[0].is_number() || !g[1].is_number() || !g[2].is_number())
            throw ContentError("project.json: tuning.gravity must be three numbers");
        gravity_ = Vector3{g[0].get<float>(), g[1].get<float>(), g[2].get<float>()};
    }
    return *gravity_;
}

void PhysicsWorld::Register(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
        colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    std::erase(colliders_, &collider);
    reporter_.Forget(collider);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    std::erase(bodies_, &body);
    reporter_.Forget(body);
}

const std::vector<WorldBox>& PhysicsWorld::RefreshBoxes() {
    boxes_.clear();
    for (Collider* c : colliders_) {
        c->boxIndex_ = -1;
        if (!c->participates()) continue;
        Bounds b = c->bounds();
        WorldBox box;
        box.min = b.min();
        box.max = b.max();
        box.hasPrevious = c->previousStep_ == step_ - 1;
        box.previousMin = c->previous_.min();
        box.previousMax = c->previous_.max();
        if (box.hasPrevious) {
            box.motion = box.center() - c->previous_.center;
            const Vector3 size = box.max - box.min, before = c->previous_.max() - c->previous_.min();
            for (int k = 0; k < 3; ++k)
                box.grew = box.grew || size[k] > before[k] + kTouchSkin;
        }
        box.trigger = c->isTrigger;
        box.climbHeight = c->climbHeight;
        box.layerBit = 1 << c->gameObject().layer;
        box.collider = c;
        c->boxIndex_ = static_cast<int>(boxes_.size());
        boxes_.push_back(box);
    }
    for (Rigidbody* body : bodies_)
        if (body->gameObject().activeInHierarchy()) ClaimBoxes(body->gameObject(), *body);
    return boxes_;
}

void PhysicsWorld::ClaimBoxes(GameObject& object, Rigidbody& body) {
    for (const auto& component : object.components()) {
        if (auto* other = dynamic_cast<Rigidbody*>(component.get()); other && other != &body) return;
    }
    for (const auto& component : object.components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (!c || c->boxIndex_ < 0) continue;
        boxes_[c->boxIndex_].body = &body;
        boxes_[c->boxIndex_].motion = {};  // until the body moves in its step
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        if (child->activeInHierarchy()) ClaimBoxes(*child, body);
    }
}

void PhysicsWorld::OnFixedStep(float dt) {
    ++step_;
    RefreshBoxes();
    reporter_.BeginStep();
    for (size_t i = 0; i < bodies_.size(); ++i)
        StepBody(*bodies_[i], dt);
    RememberBoxes();
    reporter_.Report();
}

void PhysicsWorld::StepBody(Rigidbody& body, float dt) {
    if (!body.gameObject().activeInHierarchy()) return;
    bodyBoxes_.clear();
    bodyStart_.clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].body != &body) continue;
        bodyBoxes_.push_back(i);
        bodyStart_.push_back(boxes_[i]);
    }
    resolved_.clear();
    if (body.isKinematic) {
        body.pendingForce_ = {};
    } else {
        ResolveOverlaps(body, false);
        if (!body.sleeping_) MoveAndPushOut(body, dt);
        NoteContacts(body);
    }
    NoteTriggers(body);
    // Bodies stepped later sweep this one's move against their own boxes.
    for (size_t n = 0; n < bodyBoxes_.size(); ++n)
        boxes_[bodyBoxes_[n]].motion = boxes_[bodyBoxes_[n]].center() - bodyStart_[n].center();
}

void PhysicsWorld::MoveAndPushOut(Rigidbody& body, float dt) {
    Vector3 acceleration = body.mass > 0 ? body.pendingForce_ / body.mass : Vector3{};
    body.pendingForce_ = {};
    if (body.useGravity) acceleration += gravity();
    body.velocity += acceleration * dt;
    if (body.freezePositionZ) body.velocity.z = 0;
    bodyBefore_.clear();
    for (size_t i : bodyBoxes_)
        bodyBefore_.push_back(boxes_[i]);
    MoveBody(body, body.velocity * dt);
    ResolveOverlaps(body, true);
    float spin = body.angularVelocity.magnitude();
    if (spin > 0) {
        constexpr float kDegreesPerRadian = 57.29578f;
        Transform& t = body.transform();
        t.SetRotation(Quaternion::AngleAxis(spin * dt * kDegreesPerRadian, body.angularVelocity / spin) *
                      t.rotation());
    }
}

void PhysicsWorld::ResolveOverlaps(Rigidbody& body, bool afterOwnMove) {
    for (int pass = 0; pass < kResolvePasses; ++pass) {
        bool pushed = false;
        for (size_t n = 0; n < bodyBoxes_.size(); ++n) {
            size_t own = bodyBoxes_[n];
            if (boxes_[own].trigger) continue;
            for (size_t other = 0; other < boxes_.size(); ++other) {
                if (!IsSolidOther(boxes_[other], body) || !MayMeet(n, boxes_[other], afterOwnMove)) continue;
                std::optional<Face> face = EntryFace(n, other, afterOwnMove);
                if (!face) continue;
                pushed = PushOut(body, own, other, ClimbOrPush(own, other, *face)) || pushed;
            }
        }
        if (!pushed) return;
    }
}

bool PhysicsWorld::MayMeet(size_t n, const WorldBox& o, bool afterOwnMove) const {
    const WorldBox& a = boxes_[bodyBoxes_[n]];
    if (afterOwnMove) {
        const WorldBox& from = bodyBefore_[n];
        return AllAbove(
            AxisOverlap(ComponentMin(from.min, a.min), ComponentMax(from.max, a.max), o.min, o.max), 0);
    }
    return AllAbove(AxisOverlap(a.min, a.max, ComponentMin(o.min, o.min - o.motion),
                                ComponentMax(o.max, o.max - o.motion)),
                    0);
}

std::optional<PhysicsWorld::Face> PhysicsWorld::EntryFace(size_t n, size_t other, bool afterOwnMove) const {
    const WorldBox& a = boxes_[bodyBoxes_[n]];
    const WorldBox& o = boxes_[other];
    Vector3 now = AxisOverlap(a.min, a.max, o.min, o.max);
    if (!AllAbove(now, 0)) return PassedThrough(n, other, afterOwnMove);
    // Where the two stood before: before this body moved by its velocity, or at the end of the last
    // step when something was moved in between.
    const WorldBox& ownBefore = afterOwnMove ? bodyBefore_[n] : a;
    Vector3 aMin = afterOwnMove ? ownBefore.min : a.previousMin;
    Vector3 aMax = afterOwnMove ? ownBefore.max : a.previousMax;
    Vector3 oMin = afterOwnMove ? o.min : o.previousMin;
    Vector3 oMax = afterOwnMove ? o.max : o.previousMax;
    bool known = afterOwnMove || (a.hasPrevious && o.hasPrevious);
    int axis = known ? EntryAxis(AxisOverlap(aMin, aMax, oMin, oMax), now) : -1;
    if (axis >= 0) return Face{axis, SideOf(aMin[axis] + aMax[axis], oMin[axis] + oMax[axis])};
    axis = LeastAxis(now);
    return Face{axis, SideOf(a.center()[axis], o.center()[axis])};
}

std::optional<PhysicsWorld::Face> PhysicsWorld::PassedThrough(size_t n, size_t other,
                                                              bool afterOwnMove) const {
    const WorldBox& a = boxes_[bodyBoxes_[n]];
    const WorldBox& o = boxes_[other];
    Passage p = afterOwnMove ? OwnMove(bodyBefore_[n], a, o) : OtherMove(a, o);
    if (!p.EnteredDuring()) return std::nullopt;
    // A box heading the positive way, as the body sees it, comes against the body's negative face and
    // leaves the body on its positive side.
    return Face{p.axis, p.heading};
}

PhysicsWorld::Face PhysicsWorld::ClimbOrPush(size_t own, size_t other, Face face) const {
    if (face.axis == 1) return face;
    const float rise = boxes_[other].max.y - boxes_[own].min.y;
    if (rise > 0 && rise <= boxes_[other].climbHeight) return Face{1, 1.0f};
    return face;
}

bool PhysicsWorld::PushOut(Rigidbody& body, size_t own, size_t other, Face face) {
    auto [axis, sign] = face;
    const bool frozen = axis == 2 && body.freezePositionZ;
    // Only a box moving into the body presses it; one that stands where it stood is a contact that goes on.
    const bool pressed = frozen && boxes_[other].motion[axis] * sign > 0;
    if (!frozen) {
        const WorldBox& a = boxes_[own];
        const WorldBox& o = boxes_[other];
        Vector3 delta{};
        delta[axis] = sign > 0 ? o.max[axis] - a.min[axis] : o.min[axis] - a.max[axis];
        MoveBody(body, delta);
        if (body.velocity[axis] * sign < 0) body.velocity[axis] = 0;
    }
    for (Resolved& r : resolved_) {
        if (r.own == own && r.other == other) {
            r.face = face;
            r.pressed = r.pressed || pressed;
            return !frozen;
        }
    }
    resolved_.push_back({own, other, face, pressed});
    return !frozen;
}

bool PhysicsWorld::Pressed(size_t own, size_t other) const {
    return std::any_of(resolved_.begin(), resolved_.end(),
                       [&](const Resolved& r) { return r.own == own && r.other == other && r.pressed; });
}

void PhysicsWorld::MoveBody(Rigidbody& body, Vector3 delta) {
    if (delta == Vector3{}) return;
    Transform& t = body.transform();
    t.SetPosition(t.position() + delta);
    for (size_t i : bodyBoxes_)
        boxes_[i].Translate(delta);
}

void PhysicsWorld::NoteContacts(Rigidbody& body) {
    for (size_t own : bodyBoxes_) {
        if (boxes_[own].trigger) continue;
        for (size_t other = 0; other < boxes_.size(); ++other) {
            const WorldBox& o = boxes_[other];
            if (!IsSolidOther(o, body)) continue;
            const WorldBox& a = boxes_[own];
            if (!AllAbove(AxisOverlap(a.min, a.max, o.min, o.max), -kTouchSkin)) continue;
            const bool metAnew = a.grew && AllAbove(AxisOverlap(a.min, a.max, o.min, o.max), kTouchSkin);
            reporter_.Touch(*a.collider, body, *o.collider, ContactFor(own, other),
                            Pressed(own, other) || metAnew);
        }
    }
}

void PhysicsWorld::NoteTriggers(Rigidbody& body) {
    for (size_t n = 0; n < bodyBoxes_.size(); ++n) {
        const WorldBox& a = boxes_[bodyBoxes_[n]];
        const WorldBox& start = bodyStart_[n];
        for (const WorldBox& o : boxes_) {
            if (o.body == &body || (!a.trigger && !o.trigger)) continue;
            // Overlapping now, or met on the way: the other box's move against the body where the
            // step found it, then the body's own move.
            if (AllAbove(AxisOverlap(a.min, a.max, o.min, o.max), 0) || OtherMove(start, o).EnteredDuring() ||
                OwnMove(start, a, o).EnteredDuring())
                reporter_.Overlap(*a.collider, body, *o.collider);
        }
    }
}

ContactPoint PhysicsWorld::ContactFor(size_t own, size_t other) const {
    const WorldBox& a = boxes_[own];
    const WorldBox& o = boxes_[other];
    Face face{-1, 0};
    for (const Resolved& r : resolved_)
        if (r.own == own && r.other == other) face = r.face;
    if (face.axis < 0) {
        int least = LeastAxis(AxisOverlap(a.min, a.max, o.min, o.max));
        face = {least, SideOf(a.center()[least], o.center()[least])};
    }
    auto [axis, sign] = face;
    // The point lies on the body's face, in the middle of the patch the two boxes share.
    ContactPoint contact;
    for (int k = 0; k < 3; ++k) {
        if (k == axis)
            contact.point[k] = sign > 0 ? a.min[k] : a.max[k];
        else
            contact.point[k] = (std::max(a.min[k], o.min[k]) + std::min(a.max[k], o.max[k])) * 0.5f;
    }
    contact.normal[axis] = sign;
    return contact;
}

void PhysicsWorld::RememberBoxes() {
    for (const WorldBox& box : boxes_) {
        box.collider->previous_ = Bounds::FromMinMax(box.min, box.max);
        box.collider->previousStep_ = step_;
    }
}

}  // namespace vantrek
