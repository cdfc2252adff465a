#pragma once

#include <string>

#include "engine/device/LocalDateTime.h"

namespace vantrek {

// What saved data reads from the device of the running world. A world without a device (a test that
// never added one) gets the system clock, an unknown language and no identifier.
class DeviceFacts {
  public:
    static std::string UniqueIdentifier();
    static std::string SystemLanguage();
    static LocalDateTime Now();
};

}  // namespace vantrek
