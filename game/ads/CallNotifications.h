#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/device/LocalDateTime.h"
#include "game/ads/DayOfWeek.h"

namespace vantrek {

// The return reminder. Each start of the game replaces the pending reminder with one that falls on the
// first allowed weekday at least `minDate` days ahead, at that weekday's own time of day, so a player who
// comes back daily never sees one. With no weekday allowed, no reminder is left.
//
// JSON: {"type": "CallNotifications", "minDate": 4, "loopRemind": true,
//        "dayOfWeek": [{"dayName": "Sunday", "alowRemind": true, "time": "10:00"}, ...]}
class CallNotifications : public Component {
    VANTREK_COMPONENT(CallNotifications)
    static void Reflect(ClassBuilder<CallNotifications>& t);

    static constexpr int notificationId = 1;
    static constexpr int secondsPerDay = 86400;

    std::vector<DayOfWeek> dayOfWeek;  // index 0 = Sunday ... 6 = Saturday
    int minDate = 4;
    int timeDelay = 10;  // seconds until the reminder, worked out at start
    bool loopRemind = true;

    void Start() override;

    // Days to add to `minDateRemind` (the weekday, counted on from Sunday, that lies the minimum number
    // of days ahead) to reach an allowed weekday; -1 when no weekday allows reminders.
    int CountToDate(int minDateRemind) const;
    // Seconds from now to the time of day of weekday entry `index`, within today (negative when that
    // time has passed). A time that cannot be read counts as midnight.
    int SecondOnDate(int index) const;

    // The weekday of a moment, 0 = Sunday; and a time of day as seconds after midnight.
    static int WeekdayOf(const LocalDateTime& moment);
    static std::optional<int> ParseTimeOfDay(const std::string& text);
};

}  // namespace vantrek
