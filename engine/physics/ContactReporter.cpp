/*
 * Keeps the touching solid pairs and the overlapping trigger pairs from step to step and turns
 * changes in them into component callbacks. A step calls `BeginStep`, then `Touch` and `Overlap`
 * for what it finds, then `Report`. In each pair `seen` says it was found this step, and `fresh`
 * says its beginning is still to be told. Both sides hear of an event, the body's object first,
 * through one shared `collision_` and receiver list that are refilled as the sends go on.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace vantrek {

void ContactReporter::BeginStep() {
    for (Pair& p : contacts_)
        p.seen = false;
    for (Pair& p : triggers_)
        p.seen = false;
}

// A linear search in which order matters: (a, b) and (b, a) are different pairs.
ContactReporter::Pair* ContactReporter::Find(std::vector<Pair>& pairs, const Collider& own,
                                             const Collider& other) {
    for (Pair& p : pairs)
        if (p.own == &own && p.other == &other) return &p;
    return nullptr;
}

void ContactReporter::Touch(Collider& own, Rigidbody& body, Collider& other, const ContactPoint& contact,
                            bool renewed) {
    // A known pair keeps the contact it began with; only a renewed one takes the new point and
    // normal.
    if (Pair* p = Find(contacts_, own, other)) {
        p->seen = true;
        if (renewed) {
            p->fresh = true;
            p->contact = contact;
        }
        return;
    }
    // Starts as seen, or `ReportEnded` would drop it in the same step, and as fresh, so that
    // `ReportBegun` announces it.
    contacts_.push_back({&own, &body, &other, contact, true, true});
}

void ContactReporter::Overlap(Collider& own, Rigidbody& body, Collider& other) {
    if (Pair* p = Find(triggers_, own, other)) {
        p->seen = true;
        return;
    }
    triggers_.push_back({&own, &body, &other, {}, true, true});
}

void ContactReporter::Forget(const Collider& collider) {
    auto involves = [&collider](const Pair& p) { return p.own == &collider || p.other == &collider; };
    std::erase_if(contacts_, involves);
    std::erase_if(triggers_, involves);
}

void ContactReporter::Forget(const Rigidbody& body) {
    auto involves = [&body](const Pair& p) { return p.body == &body; };
    std::erase_if(contacts_, involves);
    std::erase_if(triggers_, involves);
}

void ContactReporter::Report() {
    // Beginnings go first: a body sliding from box A to box B hears enter B before exit A, so a
    // count of its contacts goes 1, 2, 1 and never touches 0.
    ReportBegun();
    ReportEnded();
    ReportTriggers();
}

void ContactReporter::ReportBegun() {
    // Handlers run game code; index the list afresh each time rather than hold references into it.
    for (size_t i = 0; i < contacts_.size(); ++i) {
        if (!contacts_[i].fresh) continue;
        contacts_[i].fresh = false;
        Pair p = contacts_[i];
        collision_.contacts.assign(1, p.contact);
        collision_.collider = p.other;
        collision_.gameObject = &p.other->gameObject();
        collision_.rigidbody = p.other->attachedRigidbody();
        SendCollision(p.body->gameObject(), true);
        // The other side sees the normal reversed: a body on a floor hears (0, 1, 0), the floor
        // (0, -1, 0).
        collision_.contacts.assign(1, {p.contact.point, -p.contact.normal});
        collision_.collider = p.own;
        collision_.gameObject = &p.own->gameObject();
        collision_.rigidbody = p.body;
        SendCollision(p.other->gameObject(), true);
    }
}

void ContactReporter::ReportEnded() {
    ended_.clear();
    for (const Pair& p : contacts_)
        if (!p.seen) ended_.push_back(p);
    // Ended pairs leave the list before any handler runs; the loop below works on the copies in
    // `ended_`.
    std::erase_if(contacts_, [](const Pair& p) { return !p.seen; });
    collision_.contacts.clear();
    for (const Pair& p : ended_) {
        collision_.collider = p.other;
        collision_.gameObject = &p.other->gameObject();
        collision_.rigidbody = p.other->attachedRigidbody();
        SendCollision(p.body->gameObject(), false);
        collision_.collider = p.own;
        collision_.gameObject = &p.own->gameObject();
        collision_.rigidbody = p.body;
        SendCollision(p.other->gameObject(), false);
    }
}

void ContactReporter::ReportTriggers() {
    // A trigger pair that came apart goes without a callback; overlapping again makes a new, fresh
    // entry.
    std::erase_if(triggers_, [](const Pair& p) { return !p.seen; });
    for (size_t i = 0; i < triggers_.size(); ++i) {
        if (!triggers_[i].fresh) continue;
        triggers_[i].fresh = false;
        Pair p = triggers_[i];
        SendTrigger(p.body->gameObject(), *p.other);
        SendTrigger(p.other->gameObject(), *p.own);
    }
}

void ContactReporter::SendCollision(GameObject& receiver, bool entered) {
    GatherReceivers(receiver);
    for (Component* c : receivers_) {
        // Asked right before each call, since an earlier handler in this loop may have marked the
        // component for destruction.
        if (c->destroyPending()) continue;
        if (entered)
            c->OnCollisionEnter(collision_);
        else
            c->OnCollisionExit(collision_);
    }
}

void ContactReporter::SendTrigger(GameObject& receiver, Collider& other) {
    GatherReceivers(receiver);
    for (Component* c : receivers_)
        if (!c->destroyPending()) c->OnTriggerEnter(other);
}

void ContactReporter::GatherReceivers(GameObject& receiver) {
    // A handler may add components to its object; call those that were there when the event came.
    receivers_.clear();
    // An inactive receiver leaves the list empty and hears nothing, while the other side is still
    // told.
    if (!receiver.activeInHierarchy()) return;
    for (const auto& c : receiver.components())
        receivers_.push_back(c.get());
}

}  // namespace vantrek
