#pragma once

#include <optional>
#include <string>

#include "game/persistence/DateTimeParts.h"

namespace vantrek {

// What saved data asks of the device: its unique identifier (the scrambling key comes from it), its
// system language as a name of the country table ("English", "Russian", ...) and its local clock.
// The front end or the simulator fills it at start; a set clock stands still so scripted runs see the
// same day every time.
class GameDevice {
  public:
    static inline std::string uniqueIdentifier = "0000000000";
    static inline std::string systemLanguage = "Unknown";
    static inline std::optional<DateTimeParts> setClock;

    static DateTimeParts Now() { return setClock ? *setClock : DateTimeParts::FromSystemClock(); }
};

}  // namespace vantrek
