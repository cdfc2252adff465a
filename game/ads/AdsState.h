#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// How far an ad of one kind has come.
VANTREK_ENUM(AdsState, int, None, Created, Loading, Loaded, Error);

}  // namespace vantrek
