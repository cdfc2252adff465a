/*
 * Reads, sets and calls members of the FacebookController component by their string names, so
 * callers need no access to the class itself. A field read goes from the object in Modules to its
 * component and on to the field; when a step finds nothing it gives a null value, which counts as
 * false or as no panel.
 */
#include "game/online/FacebookCalls.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

constexpr const char* kController = "FacebookController";

Json ReadField(const std::string& name) {
    GameObject* controller = FacebookCalls::Controller();
    Component* component = controller ? controller->GetComponent(kController) : nullptr;
    const FieldInfo* field = component ? component->classInfo().FindField(name) : nullptr;
    return field ? field->get(component) : Json(nullptr);
}

}  // namespace

GameObject* FacebookCalls::Controller() {
    return Modules::facebookController.Get();
}

bool FacebookCalls::IsLoggedIn() {
    const Json answer = CallOn(Controller(), kController, "IsLoggedIn");
    // An answer that is not a boolean, such as null, counts as not logged in.
    return answer.is_boolean() && answer.get<bool>();
}

bool FacebookCalls::Flag(const std::string& name) {
    const Json value = ReadField(name);
    return value.is_boolean() && value.get<bool>();
}

void FacebookCalls::SetFlag(const std::string& name, bool value) {
    SetFieldOn(Controller(), kController, name, value);
}

void FacebookCalls::Call(const std::string& method, bool argument) {
    CallOn(Controller(), kController, method, {argument});
}

void FacebookCalls::Call(const std::string& method) {
    CallOn(Controller(), kController, method);
}

bool FacebookCalls::ReadScoresOncePosted() {
    if (!Flag("isPostDone")) return false;
    Call("GetScores");
    // Clearing the flag ties one read to one answered post; a later poll returns false until the
    // next answer.
    SetFlag("isPostDone", false);
    return true;
}

GameObject* FacebookCalls::FriendList() {
    const Json path = ReadField("panelGetInfo");
    World* world = World::Current();
    // The field reads as a path, which is looked up in the current world.
    return path.is_string() && world && !path.get<std::string>().empty()
               ? world->Find(path.get<std::string>())
               : nullptr;
}

}  // namespace vantrek
