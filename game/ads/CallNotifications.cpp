/*
 * Schedules one local notification that calls the player back on an allowed weekday. Start does it
 * in one pass: it cancels the pending reminder, lets CountToDate pick the day and SecondOnDate the
 * time, and hands the summed delay to LocalNotifications. Both helpers index dayOfWeek by
 * position, counted from Sunday, so the order of the table matters and dayName plays no part in
 * the choice.
 */
#include "game/ads/CallNotifications.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/services/LocalNotifications.h"
#include "game/localisation/LanguageLabel.h"
#include "game/persistence/DeviceFacts.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CallNotifications);

void CallNotifications::Reflect(ClassBuilder<CallNotifications>& t) {
    t.Field("dayOfWeek", &CallNotifications::dayOfWeek)
        .Field("minDate", &CallNotifications::minDate)
        .Field("timeDelay", &CallNotifications::timeDelay)
        .Field("loopRemind", &CallNotifications::loopRemind)
        .Method("CountToDate", &CallNotifications::CountToDate)
        .Method("SecondOnDate", &CallNotifications::SecondOnDate);
}

void CallNotifications::Start() {
    LocalNotifications* notifications = LocalNotifications::Current();
    if (!notifications) return;
    // Cancelled before the weekday search, so the early return below leaves no old reminder
    // behind.
    notifications->Cancel(notificationId);
    const int today = WeekdayOf(DeviceFacts::Now());
    const int extra = CountToDate(minDate + today);
    if (extra < 0) return;
    const int n = extra + minDate;
    const int entry = (today + n) % static_cast<int>(dayOfWeek.size());
    // On a Wednesday (3) at 15:00, with minDate 4 and Sunday allowed at 10:00, extra is 0, n is 4
    // and entry is 7 % 7 = 0. SecondOnDate gives 36000 - 54000 = -18000, so the delay is 345600 -
    // 18000 = 327600 seconds.
    timeDelay = n * secondsPerDay + SecondOnDate(entry);
    Log::Debug("=====\nRimind after: ", n, " days count down: ", timeDelay, " secs\n======");

    LocalNotification reminder;
    reminder.id = notificationId;
    reminder.title = LanguageLabel::Current(AllLanguages::notifiTitle);
    reminder.text = LanguageLabel::Current(AllLanguages::notifiContent);
    reminder.colour = {255, 68, 68, 255};
    reminder.largeIcon = "app_icon";
    const std::chrono::seconds delay{timeDelay};
    notifications->Schedule(reminder, delay, loopRemind ? delay : std::chrono::seconds{0});
}

int CallNotifications::CountToDate(int minDateRemind) const {
    const int days = static_cast<int>(dayOfWeek.size());
    // An empty table would mean a modulo by zero below, and a negative start a negative index.
    if (days == 0 || minDateRemind < 0) return -1;
    // Looks at each entry once, wrapping round: with 7 entries, a start of 10 begins at index 3.
    for (int extra = 0; extra < days; ++extra) {
        if (dayOfWeek[static_cast<std::size_t>((minDateRemind + extra) % days)].alowRemind) return extra;
    }
    return -1;
}

int CallNotifications::SecondOnDate(int index) const {
    int target = 0;
    if (index >= 0 && static_cast<std::size_t>(index) < dayOfWeek.size()) {
        const std::string& time = dayOfWeek[static_cast<std::size_t>(index)].time;
        if (auto parsed = ParseTimeOfDay(time)) {
            target = *parsed;
        } else {
            Log::Warning("CallNotifications: \"", time, "\" is not a time of day; midnight is taken");
        }
    }
    const LocalDateTime now = DeviceFacts::Now();
    return target - (now.hour * 3600 + now.minute * 60 + now.second);
}

int CallNotifications::WeekdayOf(const LocalDateTime& moment) {
    // Unlike a cast, floor also rounds a moment before the epoch down to its own day.
    const auto days = std::chrono::floor<std::chrono::days>(moment.ToSeconds());
    return static_cast<int>(
        std::chrono::weekday{std::chrono::sys_days{days.time_since_epoch()}}.c_encoding());
}

std::optional<int> CallNotifications::ParseTimeOfDay(const std::string& text) {
    int hour = 0, minute = 0, second = 0, used = 0;
    const char* at = text.c_str();
    // %n stores how many characters were read and is not counted in the result, so 2 means hour
    // and minute were both found.
    if (std::sscanf(at, "%d:%d%n", &hour, &minute, &used) != 2) return std::nullopt;
    at += used;
    if (*at == ':') {
        if (std::sscanf(at, ":%d%n", &second, &used) != 1) return std::nullopt;
        at += used;
    }
    while (*at == ' ')
        ++at;
    const std::string rest = at;
    const bool am = rest == "AM" || rest == "am", pm = rest == "PM" || rest == "pm";
    if (am || pm) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes 0 and 12 PM stays 12; "9:30 PM" gives 9 % 12 + 12 = 21, in all 77400
        // seconds.
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    // %d also reads a sign, so negative parts have to be ruled out here too.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return hour * 3600 + minute * 60 + second;
}

}  // namespace vantrek
