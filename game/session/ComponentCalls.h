#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace vantrek {

// Calls a method of the component of that class on an object, by name, when both are there. The
// session reaches the parts that sit on scene objects (the character, the chaser, the camera, the
// pages, the ad controller) this way: a missing object or component is skipped, as every part of the
// game treats a missing object. Returns the method's result, null when skipped.
Json CallOn(GameObject* object, std::string_view component, const std::string& method,
            const std::vector<Json>& args = {});

// The same on the first descendant (or the object itself) with that name.
Json CallOnChild(GameObject* object, std::string_view childName, std::string_view component,
                 const std::string& method, const std::vector<Json>& args = {});

// Sets a reflected field of the component of that class on an object, when both are there; a field the
// component does not have is logged as an error.
void SetFieldOn(GameObject* object, std::string_view component, std::string_view field, const Json& value);

// Fires an animation trigger on the object's animator, when it has one.
void FireTrigger(GameObject* object, const std::string& trigger);

// Shows or hides an object that may be missing.
void SetShown(GameObject* object, bool shown);

}  // namespace vantrek
