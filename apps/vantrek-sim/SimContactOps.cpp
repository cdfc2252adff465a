// Made-up physics contacts: contact.
#include <algorithm>
#include <cmath>

#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"
#include "engine/core/ComponentSelector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace vantrek {

namespace {

// Gives the fallback only when the field is absent; a field that is present but malformed is an
// error, so a typing mistake does not quietly turn into the default.
Vector3 VectorField(const Json& c, const char* field, Vector3 fallback) {
    if (!c.contains(field)) return fallback;
    const Json& v = c[field];
    // The size is tested before the elements are read, and FitsFloat turns down an element such as
    // 1e39, which is a valid double but too large for the float it is converted to below.
    if (!v.is_array() || v.size() != 3 || !std::all_of(v.begin(), v.end(), FitsFloat))
        throw ContentError(std::string("\"") + field + "\" must be [x, y, z], three numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// From the other side towards the receiver, along the axis they lie farthest apart on.
Vector3 NormalTowards(Vector3 receiver, Vector3 other) {
    const Vector3 d = receiver - other;
    const float ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
    // The strict comparisons pass a tie on to the later axis. With the receiver at (0, 1, 0) and
    // the other at (0, 0, 3), d is (0, 1, -3) and the result (0, 0, -1); two equal positions give
    // the same (0, 0, -1), so the normal has length one in every case.
    if (ax > ay && ax > az) return {d.x < 0 ? -1.0f : 1.0f, 0, 0};
    if (ay > az) return {0, d.y < 0 ? -1.0f : 1.0f, 0};
    return {0, 0, d.z > 0 ? 1.0f : -1.0f};
}

Json Contact(SimSession& s, const Json& c) {
    GameObject& receiver = s.RequireObject(RequireString(c, "path"));
    Component& handler = SelectComponent(receiver, RequireString(c, "component"));
    GameObject& other = s.RequireObject(RequireString(c, "other"));
    const std::string kind = c.contains("kind") ? RequireString(c, "kind") : "enter";
    Collider* collider = other.GetComponent<Collider>();
    if (kind == "trigger") {
        // Only a trigger needs the collider, as it is the handler's argument. For enter and exit a
        // missing one is passed on as null in the Collision.
        if (!collider) throw ContentError(other.Path() + " has no collider to enter");
        handler.OnTriggerEnter(*collider);
        return Json::object();
    }
    if (kind != "enter" && kind != "exit")
        throw ContentError("\"kind\" must be \"enter\", \"exit\" or \"trigger\", got \"" + kind + "\"");
    Collision collision;
    collision.collider = collider;
    collision.gameObject = &other;
    collision.rigidbody = other.GetComponent<Rigidbody>();
    // Leaves before any contact point is added, so an exit handler sees an empty contacts list,
    // and point and normal in the command are not read.
    if (kind == "exit") {
        handler.OnCollisionExit(collision);
        return Json::object();
    }
    const Vector3 here = receiver.transform.position();
    // Prefers the middle of the collider's bounds, as a shape may lie well away from the origin of
    // its object.
    const Vector3 there = collider ? collider->bounds().center : other.transform.position();
    // A normal given in the command is handed on as it is, not scaled to length one.
    collision.contacts.push_back(
        {VectorField(c, "point", here), VectorField(c, "normal", NormalTowards(here, there))});
    handler.OnCollisionEnter(collision);
    return Json::object();
}

}  // namespace

VANTREK_SIM_OP(
    "contact", Contact, "path component other kind point normal",
    "calls the component's contact handler as if the object at other touched it: kind "
    "\"enter\" (default; one contact point, by default the receiver's position, with the normal "
    "from other towards it on their farthest axis), \"exit\", or \"trigger\" (other's collider entered)");

}  // namespace vantrek
