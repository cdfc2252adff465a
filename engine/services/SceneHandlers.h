#pragma once

#include <string>

namespace vantrek {

class World;

// Calls the first component of the active scene that has a method of that name (the main page's
// pause or focus handler, wherever the page sits); false when none has. The desktop's keys and
// window events reach the game this way, and a replay calls them again on their frame.
bool CallSceneHandler(World& world, const std::string& method);

}  // namespace vantrek
