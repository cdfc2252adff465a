#pragma once

#include <string>

#include "game/session/RecordTraits.h"

namespace vantrek {

// One weekday of the reminder table: whether a reminder may fall on it and at what time of day
// ("HH:MM" or "HH:MM:SS", 24-hour, or with " AM"/" PM").
struct DayOfWeek {
    std::string dayName;
    bool alowRemind = false;
    std::string time;

    static constexpr auto recordFields = std::make_tuple(RecordField{"dayName", &DayOfWeek::dayName},
                                                         RecordField{"alowRemind", &DayOfWeek::alowRemind},
                                                         RecordField{"time", &DayOfWeek::time});
};

}  // namespace vantrek
