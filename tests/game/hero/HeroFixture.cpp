/*
 * Builds the scene the hero tests run in and gives them helpers to add boxes, make up contacts and
 * step time. The constructor puts the session in play, lays the floor, assembles the character
 * while it is inactive, then activates it and runs three frames, so a test body starts with a
 * character that has already been stepped.
 */
#include "tests/game/hero/HeroFixture.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"

namespace vantrek::test {

HeroFixture::HeroFixture() {
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    // The top face lies at y = 0 (-0.5 plus half of 1), and the floor runs from z = -200 to 200.
    floor = Box({0, -0.5f, 0}, {40, 1, 400}, true);
    floor->layer = Layers::kTerrain;

    heroObject = world.CreateObject("Hero");
    heroObject->layer = Layers::kHero;
    // Inactive until the collider, the probe and the speeds are assigned, so the controller is not
    // active while these are unset.
    heroObject->SetActive(false);
    heroObject->AddComponent<Rigidbody>()->freezePositionZ = true;  // as on the characters' template
    body = world.CreateObject("Body", heroObject);
    body->layer = Layers::kHero;
    body->transform.localPosition = {0, 1, 0};
    body->transform.localScale = {0.8f, 2, 0.8f};
    body->AddComponent<BoxCollider>();
    GameObject* probe = world.CreateObject("Probe", heroObject);
    probe->transform.localPosition = {0, 1, 0};
    hero = heroObject->AddComponent<HeroController>();
    hero->myCollider = body;
    hero->pointCheckRay = probe;
    hero->speedMoveLeftRight = 15;
    hero->speedJumpNormal = 6;
    heroObject->SetActive(true);
    Modules::mainCharacter = heroObject;
    Frames(3);
}

GameObject* HeroFixture::Box(Vector3 centre, Vector3 size, bool plainGround) {
    GameObject* object = world.CreateObject(plainGround ? "Ground" : "Obstacle");
    object->transform.localPosition = centre;
    object->transform.localScale = size;
    object->layer = plainGround ? Layers::kDefault : Layers::kBarrier;
    object->AddComponent<BoxCollider>();
    if (!plainGround) object->AddComponent<BarrierInformation>();
    return object;
}

BarrierInformation* HeroFixture::Obstacle(Vector3 centre, Vector3 size) {
    return Box(centre, size)->GetComponent<BarrierInformation>();
}

Collision HeroFixture::ContactWith(GameObject& other, Vector3 point) {
    Collision c;
    c.collider = other.GetComponent<BoxCollider>();
    c.gameObject = &other;
    c.contacts.push_back(ContactPoint{point, {}});
    return c;
}

void HeroFixture::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i)
        world.Frame(dt);
}

void HeroFixture::Seconds(double seconds, double dt) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 0.17 s at 60 frames a second is 10.2 and gives 10.
    Frames(static_cast<int>(seconds / dt + 0.5), dt);
}

}  // namespace vantrek::test
