/*
 * Runs a particle effect on the processor: each late update ages the live particles, then emits
 * what the elapsed part of the cycle owes. Live particles fill the first count_ slots of the
 * store; emission appends to them and a death moves the last one into the gap. Awake sizes the
 * store and seeds the random stream before Play starts a cycle. Stop ends only emission, so ageing
 * goes on until the store is empty.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace vantrek {

namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
}  // namespace

VANTREK_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Reflect(ClassBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("blendMode", &ParticleSystem::blendMode)
        .Field("renderMode", &ParticleSystem::renderMode)
        .Field("lengthScale", &ParticleSystem::lengthScale)
        .Field("texture", &ParticleSystem::texture)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("isPlaying", &ParticleSystem::isPlaying);
}

void ParticleSystem::Awake() {
    AllocateStore();
    // The scene path keeps two effects of one template apart, and a scene the same on every run.
    uint32_t seed = static_cast<uint32_t>(randomSeed) * 2654435761u;
    // Multiplying after each character makes the order of the path count too; unsigned overflow
    // simply wraps.
    for (char c : gameObject().Path())
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    random_.Seed(seed);
}

void ParticleSystem::AllocateStore() {
    // A negative cap becomes an empty store, which emits nothing.
    auto size = static_cast<size_t>(std::clamp(maxParticles, 0, kParticleLimit));
    if (size == store_.size()) return;
    store_.resize(size);
    store_.shrink_to_fit();
    // Shrinking drops the particles beyond the new size, keeping count_ within the store. A resize
    // can also invalidate pointers taken from particles().
    count_ = std::min(count_, store_.size());
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    Clear();
}

void ParticleSystem::Play() {
    // Code may change the cap after the system woke; the store follows here, never while it runs.
    AllocateStore();
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    // Without this, the first frame would spread particles back to where the emitter last emitted.
    lastOrigin_ = transform().position();
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    count_ = 0;
}

void ParticleSystem::LateUpdate() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0) return;
    // Ageing comes before emission, so new particles are not aged in the frame they are born, and
    // it runs even when emission has stopped.
    AgeParticles(deltaTime);
    if (!emitting_) return;
    Vector3 origin = transform().position();
    // A zero cycle would give zero spans, and a looping system would never leave the loop below.
    float cycle = std::max(duration, 0.001f);
    float left = deltaTime;
    // A long frame may cross the end of a cycle, even several short ones.
    while (emitting_ && left > 0) {
        // With a cycle of 1, a time of 0.9 and a frame of 0.3, the spans are 0.1 and then 0.2.
        float span = std::min(left, cycle - cycleTime_);
        float end = cycleTime_ + span;
        // Whatever the rate, no more than a full store is owed at once.
        rateCarry_ = std::min(rateCarry_ + std::max(rateOverTime, 0.0f) * span, float(kParticleLimit));
        // At rate 10 and frames of 0.04, the carry goes 0.4, 0.8, 1.2: the third frame emits one
        // and keeps 0.2.
        int count = BurstsBetween(cycleTime_, end) + static_cast<int>(rateCarry_);
        rateCarry_ -= std::floor(rateCarry_);
        // Each span gets its own stretch of the emitter's path; in the example above, the first
        // third and then the rest.
        Emit(count, Vector3::Lerp(lastOrigin_, origin, 1 - left / deltaTime),
             Vector3::Lerp(lastOrigin_, origin, 1 - (left - span) / deltaTime));
        cycleTime_ = end;
        left -= span;
        if (cycleTime_ >= cycle) {
            if (looping)
                cycleTime_ = 0;
            else
                emitting_ = false;
        }
    }
    lastOrigin_ = origin;
}

int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = 0;
    // The end of a span is excluded because the next one starts there, so no burst counts twice.
    // Times below zero fire at the start of the cycle, and counts round to the nearest whole.
    for (const Vector2& burst : bursts)
        if (burst.x >= from && (burst.x < to || (from == 0 && burst.x <= 0)))
            count += static_cast<int>(std::clamp(burst.y, 0.0f, float(kParticleLimit)) + 0.5f);
    return count;
}

void ParticleSystem::AgeParticles(float deltaTime) {
    Vector3 pull = gravity;
    // Gravity is given in world directions, while local velocities are in the system's frame.
    if (simulationSpace == ParticleSpace::local) pull = Quaternion::Inverse(transform().rotation()) * gravity;
    // The floor stops a particle under strong drag or a long frame instead of reversing it. Drag 2
    // over 0.1 seconds keeps 0.8.
    float keep = std::max(0.0f, 1 - drag * deltaTime);
    for (size_t i = 0; i < count_;) {
        Particle& p = store_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The index stays put so that the particle moved into this slot is aged as well.
            p = store_[--count_];
            continue;
        }
        p.velocity = (p.velocity + pull * deltaTime) * keep;
        p.position += p.velocity * deltaTime;
        ++i;
    }
}

void ParticleSystem::Emit(int count, Vector3 fromOrigin, Vector3 toOrigin) {
    // Whatever does not fit in the store is dropped, not owed to later frames.
    for (int i = 0; i < count && count_ < store_.size(); ++i)
        EmitOne(Vector3::Lerp(fromOrigin, toOrigin, random_.value()));
}

// Needs a free slot, which Emit checks. The order of the random draws is part of the seeded
// result, so reordering them changes the effect.
void ParticleSystem::EmitOne(Vector3 worldOrigin) {
    // Directions spread evenly over the cap of the cone around the up axis.
    float cosSpread = std::cos(std::clamp(spreadAngle, 0.0f, 180.0f) * kTurn / 360);
    float cosAngle = 1 - random_.value() * (1 - cosSpread);
    float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
    float turn = random_.value() * kTurn;
    Vector3 direction{sinAngle * std::cos(turn), cosAngle, sinAngle * std::sin(turn)};
    // The root spreads points evenly over the disc's area; a plain draw would crowd the centre. A
    // draw of 0.25 lands at half the radius.
    float radius = shapeRadius * std::sqrt(random_.value());
    float around = random_.value() * kTurn;
    Vector3 offset{radius * std::cos(around), 0, radius * std::sin(around)};

    Particle& p = store_[count_++];
    p.age = 0;
    // The floor keeps age divided by lifetime finite in ColorOf and SizeOf.
    p.lifetime = std::max(random_.Range(lifetime.x, lifetime.y), 0.001f);
    p.size = random_.Range(startSize.x, startSize.y);
    float speed = random_.Range(startSpeed.x, startSpeed.y);
    if (simulationSpace == ParticleSpace::local) {
        p.position = offset;
        p.velocity = direction * speed;
    } else {
        // Only rotation and origin are applied, so the object's scale does not change the
        // particles' offset or speed here.
        Quaternion turnToWorld = transform().rotation();
        p.position = worldOrigin + turnToWorld * offset;
        p.velocity = turnToWorld * direction * speed;
    }
    ++emitted_;
}

Matrix4x4 ParticleSystem::ParticlesToWorld() const {
    return simulationSpace == ParticleSpace::local ? transform().localToWorldMatrix() : Matrix4x4{};
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // Stays below 1, since ageing removes a particle once its age reaches its lifetime.
    float life = p.age / p.lifetime;
    return p.size * (sizeOverLife.x + (sizeOverLife.y - sizeOverLife.x) * life);
}

}  // namespace vantrek
