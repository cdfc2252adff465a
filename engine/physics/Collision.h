#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace vantrek {

class Collider;
class GameObject;
class Rigidbody;

// Where two boxes touch, and the direction that leads out of the other one.
struct ContactPoint {
    Vector3 point{};
    Vector3 normal{};
};

// What a component hears when a contact begins or ends. Everything is seen from the receiver:
// `collider` and `gameObject` are the other side, and each contact normal points from the other
// side towards the receiver. A contact that begins carries one point, the centre of the patch on
// the touching face; a contact that ends carries none.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other side's body, if it has one
    std::vector<ContactPoint> contacts;

    size_t contactCount() const { return contacts.size(); }
};

}  // namespace vantrek
