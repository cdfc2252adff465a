#pragma once

#include <vector>

#include "engine/physics/Collision.h"

namespace vantrek {

class Collider;
class Component;
class GameObject;
class Rigidbody;

// Remembers which pairs touch from one step to the next and tells the components, in a fixed
// order: every contact that began (in the order found), then every contact that ended, then
// every trigger entered. A pair is reported again only after it has come apart, or when renewed. Events go to
// every component of the receiving object, enabled or not, so that a handler can switch things back on.
class ContactReporter {
  public:
    // Every pair starts the step as not seen; the step marks those it still finds.
    void BeginStep();
    // `own` belongs to `body`; the contact normal points from `other` towards `own`. A renewed
    // contact is reported as begun again, though the pair never came apart.
    void Touch(Collider& own, Rigidbody& body, Collider& other, const ContactPoint& contact, bool renewed);
    void Overlap(Collider& own, Rigidbody& body, Collider& other);
    void Report();
    // A collider or body that goes away drops its pairs without a report.
    void Forget(const Collider& collider);
    void Forget(const Rigidbody& body);

  private:
    struct Pair {
        Collider* own;
        Rigidbody* body;
        Collider* other;
        ContactPoint contact;
        bool seen;
        bool fresh;
    };

    static Pair* Find(std::vector<Pair>& pairs, const Collider& own, const Collider& other);
    void ReportBegun();
    void ReportEnded();
    void ReportTriggers();
    void SendCollision(GameObject& receiver, bool entered);
    void SendTrigger(GameObject& receiver, Collider& other);
    void GatherReceivers(GameObject& receiver);

    std::vector<Pair> contacts_, triggers_, ended_;
    std::vector<Component*> receivers_;
    Collision collision_;
};

}  // namespace vantrek
