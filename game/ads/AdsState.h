#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// How far an ad of one kind has come.
enum class AdsState { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };
VANTREK_ENUM_NAMES(AdsState, "None", "Created", "Loading", "Loaded", "Error");

}  // namespace vantrek
