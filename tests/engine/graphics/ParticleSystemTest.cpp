/*
 * Checks the life of particle systems: when they emit, how many particles they hold, how these
 * move, and when a system counts as finished. A fixture makes systems that emit nothing until a
 * test gives them a rate or bursts and calls Play; the world is then run in frames of a sixtieth
 * of a second. The tests read both the running total of emitted particles and the number alive,
 * since the two part as soon as particles die or are cleared. The last test plays the game's own
 * effect templates instead of systems built by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/graphics/ParticleSystem.h"

namespace vantrek {
namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    // A system with nothing random about its timing: every particle lives `life` seconds.
    ParticleSystem* AddSystem(const std::string& name = "Effect", float life = 0.5f) {
        ParticleSystem* system = world.CreateObject(name)->AddComponent<ParticleSystem>();
        // With this off and the rate at zero, whatever a test counts comes from its own settings
        // and its own call of Play.
        system->playOnAwake = false;
        system->rateOverTime = 0;
        system->lifetime = {life, life};
        return system;
    }
    void Run(double seconds) {
        // Rounds to the nearest whole frame, so 0.45 s is 27 frames.
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames)
            world.Frame(1.0 / 60);
    }

    World world;
};

TEST_F(ParticleSystemTest, ABurstOfNEmitsExactlyNAndNoneAfter) {
    struct Case {
        int burst;
        bool looping;
        double seconds;
        int64_t emitted;
    } cases[] = {
        {1, false, 3, 1},
        {14, false, 3, 14},
        {64, false, 0.1, 64},
        {10, true, 2.5, 30},  // one burst at the start of each of three one-second cycles
    };
    // Systems of earlier rows stay in the same world and keep running, so each row reads only the
    // count of its own system.
    for (const Case& c : cases) {
        ParticleSystem* system = AddSystem("Burst" + std::to_string(c.burst) + (c.looping ? "Loop" : ""));
        system->looping = c.looping;
        // Above the largest burst of 64, so the cap cannot cut a count short.
        system->maxParticles = 100;
        system->bursts = {{0, static_cast<float>(c.burst)}};
        system->Play();
        Run(c.seconds);
        EXPECT_EQ(system->emittedCount(), c.emitted) << c.burst << (c.looping ? " looping" : " once");
    }
}

TEST_F(ParticleSystemTest, BurstsLaterInTheCycleComeOnTime) {
    ParticleSystem* system = AddSystem();
    system->looping = false;
    system->bursts = {{0, 3}, {0.5f, 5}};
    system->Play();
    // Stops before the second burst at 0.5 s, with 3 emitted. The next run ends at 0.75 s, with 3
    // + 5 = 8.
    Run(0.25);
    EXPECT_EQ(system->emittedCount(), 3);
    Run(0.5);
    EXPECT_EQ(system->emittedCount(), 8);
}

TEST_F(ParticleSystemTest, AOneShotSystemIsDoneAfterItsLongestLifetime) {
    ParticleSystem* system = AddSystem("Once", 0.8f);
    system->looping = false;
    // Emission ends at 0.5 s, which the checks at 0.45 and 0.55 s enclose. A particle born at the
    // very end may live 0.8 s more, until 1.3 s, so by 1.35 s all are gone.
    system->duration = 0.5f;
    system->rateOverTime = 40;
    system->lifetime = {0.2f, 0.8f};
    system->Play();
    Run(0.45);
    EXPECT_TRUE(system->isEmitting());
    Run(0.1);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying()) << "its particles still live";
    Run(0.8);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheCapHoldsUnderARateAboveIt) {
    // A life of 5 s outlasts the 61 frames, so no particle dies and makes room. At about 17 a
    // frame the store fills within a few frames, and the total must then stand at 50.
    ParticleSystem* system = AddSystem("Hose", 5);
    system->maxParticles = 50;
    system->rateOverTime = 1000;
    system->Play();
    world.Frame(1.0 / 60);
    const Particle* store = system->particles();
    for (int frame = 0; frame < 60; ++frame) {
        world.Frame(1.0 / 60);
        ASSERT_LE(system->particleCount(), 50);
    }
    EXPECT_EQ(system->particleCount(), 50);
    EXPECT_EQ(system->emittedCount(), 50) << "nothing is emitted while the store is full";
    EXPECT_EQ(system->particles(), store) << "the store was allocated once";
}

TEST_F(ParticleSystemTest, ContentCannotAskForAnEndlessStore) {
    ParticleSystem* system = AddSystem();
    system->maxParticles = 1 << 30;
    // Asks for more than 16 million particles in a single frame, so the limit is what stops the
    // count and not a lack of supply.
    system->rateOverTime = 1e9f;
    system->Play();
    world.Frame(1.0 / 60);
    EXPECT_EQ(system->particleCount(), ParticleSystem::kParticleLimit);
}

TEST_F(ParticleSystemTest, PausedGameTimeFreezesParticles) {
    // No particle reaches 2 s within this test, so the one at index 0 stays the same one
    // throughout and its position can be compared.
    ParticleSystem* system = AddSystem("Sparks", 2);
    system->rateOverTime = 30;
    system->startSpeed = {4, 4};
    system->Play();
    Run(0.5);
    int count = system->particleCount();
    Vector3 first = system->particles()[0].position;
    float cycle = system->cycleTime();
    world.clock().timeScale = 0;
    Run(1);
    EXPECT_EQ(system->particleCount(), count);
    EXPECT_EQ(system->particles()[0].position, first);
    EXPECT_EQ(system->cycleTime(), cycle);
    world.clock().timeScale = 1;
    Run(0.1);
    EXPECT_NE(system->particles()[0].position, first);
}

TEST_F(ParticleSystemTest, TheGamesRandomDrawsAreTheSameWithAndWithoutEffects) {
    auto drawsOverARun = [&](bool effects) {
        World run;
        for (int i = 0; i < 4; ++i) {
            auto* system = run.CreateObject("Effect" + std::to_string(i))->AddComponent<ParticleSystem>();
            system->rateOverTime = 200;
            system->lifetime = {0.1f, 1};
            system->startSpeed = {1, 9};
            // Switched off rather than left out, so both runs hold the same objects and differ
            // only in whether the effects work.
            if (!effects) system->SetEnabled(false);
        }
        // Seeded after the set-up and before the first frame, so both runs start from the same
        // state. If an effect drew its lifetimes or speeds from this generator, the numbers
        // collected below would shift.
        Random::InitState(1234);
        std::vector<float> draws;
        for (int frame = 0; frame < 30; ++frame) {
            run.Frame(1.0 / 60);
            draws.push_back(Random::value());
        }
        return draws;
    };
    EXPECT_EQ(drawsOverARun(true), drawsOverARun(false));
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndClearTakesThemAtOnce) {
    ParticleSystem* system = AddSystem("Trail", 1);
    system->rateOverTime = 60;
    system->Play();
    Run(0.5);
    system->Stop();
    int64_t emitted = system->emittedCount();
    // The oldest particle is now about 0.8 s old, short of its life of 1 s, so some must still be
    // alive.
    Run(0.3);
    EXPECT_EQ(system->emittedCount(), emitted);
    EXPECT_GT(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, PlayStartsTheCycleOverAndSwitchingOffClears) {
    ParticleSystem* system = AddSystem("Sparks", 2);
    system->looping = false;
    system->bursts = {{0, 6}};
    system->Play();
    Run(0.1);
    // The second Play repeats the burst but does not reset the total, hence 6 + 6 = 12.
    system->Play();
    Run(0.1);
    EXPECT_EQ(system->emittedCount(), 12) << "the burst comes again";
    // No frame runs between this and the checks, so the clearing must happen within the call
    // itself.
    system->gameObject().SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitterAndLocalOnesFollowIt) {
    // The underscore keeps this apart from the fixture's own world, which Run still steps.
    ParticleSystem* world_ = AddSystem("WorldTrail", 5);
    ParticleSystem* local = AddSystem("LocalTrail", 5);
    world_->simulationSpace = ParticleSpace::world;
    for (ParticleSystem* system : {world_, local}) {
        // Without speed of their own, the particles can change place only through their emitter.
        system->startSpeed = {0, 0};
        system->bursts = {{0, 1}};
        system->looping = false;
        system->Play();
    }
    Run(0.1);
    for (ParticleSystem* system : {world_, local})
        system->transform().localPosition = {0, 0, 10};
    Run(0.1);
    // Stored positions are in the system's own space, so both are brought to world space first.
    // The emitters moved 10 along z after the burst: the world particle stays at 0 and the local
    // one is carried to 10.
    EXPECT_NEAR(world_->ParticlesToWorld().MultiplyPoint(world_->particles()[0].position).z, 0, 1e-4);
    EXPECT_NEAR(local->ParticlesToWorld().MultiplyPoint(local->particles()[0].position).z, 10, 1e-4);
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheUpAxisInsideTheCone) {
    ParticleSystem* system = AddSystem("Fountain", 5);
    system->spreadAngle = 30;
    system->startSpeed = {2, 2};
    system->bursts = {{0, 200}};
    system->maxParticles = 200;
    system->Play();
    world.Frame(1.0 / 60);
    // The spread is measured from the up axis. The speed is 2 and the emitter is not turned, so
    // v.y / 2 is the cosine of a particle's angle, and within 30 degrees it is at least about
    // 0.866.
    float cos30 = std::cos(30 * 3.14159265f / 180);
    for (int i = 0; i < system->particleCount(); ++i) {
        Vector3 v = system->particles()[i].velocity;
        ASSERT_NEAR(v.magnitude(), 2, 1e-3);
        ASSERT_GE(v.y / 2, cos30 - 1e-4) << "outside the cone: " << v.x << ", " << v.y << ", " << v.z;
    }
}

// Every effect the game plays is a template; each loads, plays on demand and ends if it is a one-shot.
TEST(EffectTemplates, EachLoadsPlaysAndEndsAsItShould) {
    struct Case {
        const char* name;
        bool looping;
    } cases[] = {{"ParEatCoins", false},    {"ParShowCoin", false},   {"ParEatItems", false},
                 {"ParSpeedFly", true},     {"ParReborn", false},     {"ParSkisCollider", false},
                 {"ParLandingDust", false}, {"ParJetpackFlame", true}};
    // Declared before the world, which is given a pointer to it, so the library is destroyed after
    // the world.
    ContentLibrary content(VANTREK_CONTENT_DIR);
    World world;
    world.SetContent(&content);
    for (const Case& c : cases) {
        GameObject* effect = world.Instantiate(*content.Template(world, c.name));
        auto systems = effect->GetComponentsInChildren<ParticleSystem>();
        // Without this, an effect that has no systems would pass, as the loops below would check
        // nothing.
        ASSERT_FALSE(systems.empty()) << c.name;
        for (ParticleSystem* system : systems)
            system->Play();
        for (int frame = 0; frame < 30; ++frame)
            world.Frame(1.0 / 60);
        for (ParticleSystem* system : systems)
            EXPECT_GT(system->emittedCount(), 0) << c.name;
        // Together with the half second above this makes 3.5 s. By then the one-shots must have
        // ended, their last particles included, while the looping ones still play.
        for (int frame = 0; frame < 180; ++frame)
            world.Frame(1.0 / 60);
        for (ParticleSystem* system : systems)
            EXPECT_EQ(system->isPlaying(), c.looping) << c.name;
    }
}

}  // namespace
}  // namespace vantrek
