/*
 * Checks how a rigid body responds to gravity, forces, sleep, the kinematic flag and colliders on
 * child objects. The tests set up a body through the shared physics fixture, advance it by whole
 * fixed steps and compare the result with hand-computed values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"
#include "engine/core/ContentLibrary.h"
#include "engine/physics/PhysicsWorld.h"

namespace vantrek {
namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, GravityComesFromTheContentTuning) {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "vantrek-physics-gravity";
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // library is created on that folder.
    std::ofstream(root / "project.json") << R"({"tuning": {"gravity": [0, -20, 0]}})";
    ContentLibrary content(root);
    world.SetContent(&content);
    auto* rb = Body({0, 10, 0})->GetComponent<Rigidbody>();
    Steps(1);
    EXPECT_NEAR(rb->velocity.y, -20 * kStep, 1e-5f);
    EXPECT_EQ(PhysicsWorld::Install(world).gravity(), (Vector3{0, -20, 0}));
    // The world belongs to the fixture and outlives the local library, so its pointer must be
    // cleared first. The checks above use EXPECT, which carries on after a failure; an ASSERT
    // would return and skip this cleanup.
    world.SetContent(nullptr);
    std::filesystem::remove_all(root);
}

TEST_F(BodiesTest, VelocityChangeActsAtOnceAndForceOverTheNextStep) {
    auto* rb = Body({0, 10, 0})->GetComponent<Rigidbody>();
    rb->useGravity = false;
    rb->AddForce({0, -10.92f, 0}, ForceMode::velocityChange);
    EXPECT_FLOAT_EQ(rb->velocity.y, -10.92f);
    // Set after the velocity change, so the mass bears on the force alone: 100 / 2 * kStep after
    // one step. Were the force kept, the second step would double that.
    rb->mass = 2;
    rb->AddForce({100, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb->velocity.x, 100 / 2 * kStep, 1e-5f);
    EXPECT_NEAR(rb->transform().position().y, 10 - 10.92f * kStep, 1e-4f);
    Steps(1);
    EXPECT_NEAR(rb->velocity.x, 100 / 2 * kStep, 1e-5f) << "a force lasts one step";
}

TEST_F(BodiesTest, SleepingBodyHangsUntilWokenOrPushed) {
    auto* rb = Body({0, 10, 0})->GetComponent<Rigidbody>();
    rb->Sleep();
    Steps(10);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_FLOAT_EQ(rb->transform().position().y, 10);
    rb->WakeUp();
    Steps(1);
    EXPECT_LT(rb->transform().position().y, 10);
    rb->Sleep();
    // No step runs before the check: the push itself must wake the body.
    rb->AddForce({0, -1, 0}, ForceMode::velocityChange);
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(BodiesTest, KinematicBodyMovesOnlyWhenPut) {
    auto* rb = Body({0, 10, 0})->GetComponent<Rigidbody>();
    rb->isKinematic = true;
    // Ten steps with this velocity would lower a normal body; a kinematic one must ignore it.
    rb->velocity = {0, -5, 0};
    Steps(10);
    EXPECT_FLOAT_EQ(rb->transform().position().y, 10);
    rb->transform().localPosition = {5, 20, 0};
    Steps(1);
    EXPECT_EQ(rb->transform().position(), (Vector3{5, 20, 0}));
}

TEST_F(BodiesTest, BodyCarriesTheCollidersOfItsChildren) {
    // The hero's box sits on a child object that the roll squashes.
    Box("Floor", {0, 0, 0}, {10, 1, 10});
    GameObject* hero = world.CreateObject("Hero");
    hero->transform.localPosition = {0, 3, 0};
    hero->AddComponent<Rigidbody>();
    hero->AddComponent<ContactLog>();
    // The box's centre is 0.5 above the hero's origin and its half height is 0.5, so its bottom is
    // level with the origin. The hero therefore rests at y 0.5, the floor's top.
    GameObject* shape = Box("Shape", {0, 0.5f, 0}, {1, 1, 1}, hero);
    Steps(100);
    EXPECT_NEAR(hero->transform.position().y, 0.5f, 1e-3f);
    EXPECT_EQ(Log(hero).Count("enter", "Floor"), 1) << "the body's object hears its children's contacts";
    EXPECT_EQ(Log(shape).entries.size(), 0u);
}

}  // namespace
}  // namespace vantrek
