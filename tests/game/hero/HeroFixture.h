#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"
#include "game/track/BarrierInformation.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {

// A character on a long flat floor, in a run with the tutorial done: its body is a box 0.8 wide and
// 2 high standing on y = 0 (the collider object is scaled, as character templates are), its probe
// point 1 above its feet. No clips: moves act without playing anything.
class HeroFixture : public GameStateFixture {
  protected:
    HeroFixture();

    // A solid box of `size` centred at `centre`, on the obstacle layer with a BarrierInformation
    // unless `plainGround`.
    GameObject* Box(Vector3 centre, Vector3 size, bool plainGround = false);
    BarrierInformation* Obstacle(Vector3 centre, Vector3 size);
    // A contact begun with `other`'s box at a point, as the physics step reports it.
    static Collision ContactWith(GameObject& other, Vector3 point);
    void Frames(int count, double dt = 1.0 / 60);
    void Seconds(double seconds, double dt = 1.0 / 60);
    Vector3 Position() const { return hero->transform().position(); }

    GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    GameObject* body = nullptr;
    GameObject* floor = nullptr;
};

}  // namespace vantrek::test
