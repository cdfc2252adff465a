#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/graphics/ParticleRandom.h"

namespace vantrek {

VANTREK_ENUM(ParticleSpace, int, local, world);

VANTREK_ENUM(ParticleBlend, int, alpha, additive);

VANTREK_ENUM(ParticleShape, int, billboard, stretched);

// One live particle. In local space the position and velocity are in the system's own frame.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;  // at the start of its life
};

// Sparks, sparkles, dust and flames: particles emitted from its object along its up axis, inside a
// cone of `spreadAngle` degrees, from a disc of `shapeRadius` around the origin. Each lives a
// lifetime drawn from `lifetime`, starts at a speed from `startSpeed` and a size from `startSize`,
// is pulled by `gravity` and slowed by `drag` (a share of its speed per second), and goes from
// `startColor` to `endColor` and from sizeOverLife.x to sizeOverLife.y times its size.
//
// A cycle lasts `duration` seconds: `rateOverTime` particles a second, and each burst [time, count]
// when the cycle passes its time. A looping system starts the next cycle at once; a one-shot one
// stops emitting and is done when its last particle dies. The store of `maxParticles` is allocated
// once; while it is full nothing more is emitted. Time is the game's, so a paused run freezes the
// sparks; the draws come from the system's own stream (seeded by `randomSeed` and its place in
// the scene), never from the game's Random, so effects do not change a seeded run.
//
// The renderer draws live particles as quads facing the camera (stretched along their velocity by
// `lengthScale` seconds of travel for "stretched"), a soft round dot or the named texture, blended
// by alpha or added, after everything opaque.
//
// JSON: {"type": "ParticleSystem", "duration": 1, "looping": true, "playOnAwake": true,
//        "rateOverTime": 10, "bursts": [[0, 30]], "maxParticles": 100, "lifetime": [1, 1],
//        "startSpeed": [5, 5], "startSize": [1, 1], "sizeOverLife": [1, 1], "startColor": "#FFFFFF",
//        "endColor": "#FFFFFF00", "spreadAngle": 25, "shapeRadius": 0, "gravity": [0, 0, 0],
//        "drag": 0, "simulationSpace": "local" | "world", "blendMode": "alpha" | "additive",
//        "renderMode": "billboard" | "stretched", "lengthScale": 0.05, "texture": "",
//        "randomSeed": 0}
class ParticleSystem : public Component {
    VANTREK_COMPONENT(ParticleSystem)
    static void Reflect(ClassBuilder<ParticleSystem>& t);

    // The store never grows past this, whatever content asks.
    static constexpr int kParticleLimit = 8192;

    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10;
    std::vector<Vector2> bursts;  // [time into the cycle, count]
    int maxParticles = 100;
    Vector2 lifetime{1, 1};
    Vector2 startSpeed{5, 5};
    Vector2 startSize{1, 1};
    Vector2 sizeOverLife{1, 1};
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float spreadAngle = 25;
    float shapeRadius = 0;
    Vector3 gravity{};
    float drag = 0;
    ParticleSpace simulationSpace = ParticleSpace::local;
    ParticleBlend blendMode = ParticleBlend::alpha;
    ParticleShape renderMode = ParticleShape::billboard;
    float lengthScale = 0.05f;
    std::string texture;
    int randomSeed = 0;

    // Starts the cycle from its beginning (its bursts come again); live particles stay. A changed
    // maxParticles takes effect here.
    void Play();
    // Emission ends; live particles live out their lives.
    void Stop();
    // Every live particle goes at once.
    void Clear();
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || count_ > 0; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(count_); }
    const Particle* particles() const { return store_.data(); }
    // Particles emitted since the system woke, for tests and tools.
    int64_t emittedCount() const { return emitted_; }
    // Seconds into the current cycle.
    float cycleTime() const { return cycleTime_; }

    // Takes the particles' positions and velocities into the world: the object's matrix in local
    // space, identity in world space.
    Matrix4x4 ParticlesToWorld() const;
    // What a particle's age makes of its colour and size.
    Color ColorOf(const Particle& p) const { return Color::Lerp(startColor, endColor, p.age / p.lifetime); }
    float SizeOf(const Particle& p) const;

    // Advances by `deltaTime` seconds of game time; the late update does this every frame, after
    // whatever carries the emitter has moved.
    void Simulate(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void AllocateStore();
    // Emitted from points spread between where the emitter was and is, so a trail stays smooth.
    void Emit(int count, Vector3 fromOrigin, Vector3 toOrigin);
    void EmitOne(Vector3 worldOrigin);
    void AgeParticles(float deltaTime);
    int BurstsBetween(float from, float to) const;

    std::vector<Particle> store_;
    size_t count_ = 0;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;  // fraction of a particle owed by the rate
    int64_t emitted_ = 0;
    Vector3 lastOrigin_;
    ParticleRandom random_;
};

}  // namespace vantrek
