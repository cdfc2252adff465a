#pragma once

#include "game/session/RecordTraits.h"

namespace vantrek {

// A local date and time to the second, as the device's clock shows it: what the free-reward cool-downs
// store and read back one component at a time.
struct DateTimeParts {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // The machine's own local time.
    static DateTimeParts FromSystemClock();
    bool operator==(const DateTimeParts&) const = default;

    static constexpr auto recordFields = std::make_tuple(
        RecordField{"year", &DateTimeParts::year}, RecordField{"month", &DateTimeParts::month},
        RecordField{"day", &DateTimeParts::day}, RecordField{"hour", &DateTimeParts::hour},
        RecordField{"minute", &DateTimeParts::minute}, RecordField{"second", &DateTimeParts::second});
};

}  // namespace vantrek
