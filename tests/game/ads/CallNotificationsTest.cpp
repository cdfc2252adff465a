/*
 * Checks how a reminder's due time is chosen from the device clock, a table of weekdays and a
 * minimum number of days ahead. A test sets the clock, starts a reminder component for one frame
 * and reads the pending notification that it left. Starting another reminder replaces the pending
 * one, which lets one world serve several cases. The parsing of times of day is checked apart,
 * without a world.
 */
#include "game/ads/CallNotifications.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/services/LocalNotifications.h"
#include "game/localisation/AllLanguages.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;

// Sunday is index 0, the numbering shared by the table, the sets of allowed days and WeekdayOf.
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// The weekday table with the given days allowed; weekday i reminds at (8 + i):00, so the time of day
// tells which entry a reminder took its time from.
std::vector<DayOfWeek> Week(const std::set<int>& allowed) {
    std::vector<DayOfWeek> week;
    for (int i = 0; i < 7; ++i)
        week.push_back({kDayNames[i], allowed.contains(i), std::to_string(8 + i) + ":00"});
    return week;
}

const std::set<int> kEveryDay{0, 1, 2, 3, 4, 5, 6};

class CallNotificationsTest : public test::GameStateFixture {
  protected:
    CallNotificationsTest() {
        auto own = std::make_unique<LocalNotifications>(dataDir.root());
        notifications = own.get();
        world.AddSystem(std::move(own));
    }

    CallNotifications* StartReminder(const std::set<int>& allowed, int minDate = 4) {
        auto* reminder = world.CreateObject("Notifications")->AddComponent<CallNotifications>();
        // The fields must be set before the frame below, because the reminder is scheduled from
        // them during that frame.
        reminder->dayOfWeek = Week(allowed);
        reminder->minDate = minDate;
        world.Frame(1.0 / 60);
        return reminder;
    }

    LocalNotifications* notifications = nullptr;
};

TEST_F(CallNotificationsTest, TheReminderOnASundayWithAllDaysAllowedIsFourDaysLaterAtThatDaysTime) {
    SetClock(2026, 12, 27, 10, 0, 0);  // a Sunday
    CallNotifications* reminder = StartReminder(kEveryDay);

    ASSERT_EQ(notifications->pending().size(), 1u);
    const LocalNotification& pending = notifications->pending()[0];
    EXPECT_EQ(pending.due, (LocalDateTime{2026, 12, 31, 12, 0, 0}));  // Thursday, at Thursday's 12:00
    // From Sunday 10:00 to Thursday 12:00 is four days and two hours, 345600 + 7200 = 352800
    // seconds, and the same span serves as the repeat interval.
    EXPECT_EQ(reminder->timeDelay, 4 * 86400 + 2 * 3600);
    EXPECT_EQ(pending.repeatSeconds, reminder->timeDelay);
    EXPECT_EQ(pending.id, 1);
    EXPECT_EQ(pending.title, AllLanguages::notifiTitle[0]);
    EXPECT_EQ(pending.text, "You can be the best! Hurry back and put your skills at test!");
    EXPECT_EQ(pending.colour, (std::array<int, 4>{255, 68, 68, 255}));
    EXPECT_EQ(pending.largeIcon, "app_icon");
}

TEST_F(CallNotificationsTest, TheReminderFallsOnTheFirstAllowedWeekdayAtLeastTheMinimumAhead) {
    struct Case {
        const char* name;
        LocalDateTime now;
        std::set<int> allowed;
        int minDate;
        LocalDateTime due;
    };
    // The search starts at today plus the minimum and walks forward to an allowed day. Monday the
    // 21st plus 4 is a Friday, so a weekend table gives Saturday the 26th at 14:00. Sunday the
    // 27th plus 4 is Thursday the 31st; the Wednesday before it is too near, so the reminder waits
    // for the 6th of January, ten days on. With no minimum, today counts if its time is still
    // ahead.
    const Case cases[] = {
        // Wednesday + 4 is Sunday: the table wraps round to its first entry.
        {"wraps past Saturday", {2026, 12, 23, 10, 0, 0}, kEveryDay, 4, {2026, 12, 27, 8, 0, 0}},
        {"skips to the weekend", {2026, 12, 21, 9, 0, 0}, {0, 6}, 4, {2026, 12, 26, 14, 0, 0}},
        {"a week when only today is allowed", {2026, 12, 21, 9, 0, 0}, {1}, 4, {2026, 12, 28, 9, 0, 0}},
        {"one allowed day just before the minimum", {2026, 12, 27, 7, 0, 0}, {3}, 4, {2027, 1, 6, 11, 0, 0}},
        // Thursday's time has passed on the Sunday's clock: the reminder comes that much sooner.
        {"an earlier time of day", {2026, 12, 27, 23, 30, 0}, kEveryDay, 4, {2026, 12, 31, 12, 0, 0}},
        {"no minimum", {2026, 12, 23, 10, 0, 0}, {3}, 0, {2026, 12, 23, 11, 0, 0}},
    };
    for (const Case& c : cases) {
        // The clock must be set before the reminder starts. Reminders of earlier cases stay in the
        // world, yet one notification is pending because each start replaces the last.
        device->clock().Set(c.now);
        StartReminder(c.allowed, c.minDate);
        ASSERT_EQ(notifications->pending().size(), 1u) << c.name;
        EXPECT_EQ(notifications->pending()[0].due, c.due) << c.name;
        const int weekday = CallNotifications::WeekdayOf(c.due);
        EXPECT_TRUE(c.allowed.contains(weekday)) << c.name;
    }
}

TEST_F(CallNotificationsTest, WithNoWeekdayAllowedThePendingReminderIsCancelledAndNoneTakesItsPlace) {
    StartReminder(kEveryDay);
    ASSERT_EQ(notifications->pending().size(), 1u);
    // The second start finds the notification left by the first and must remove it, although it
    // has nothing to schedule itself.
    StartReminder({});
    EXPECT_TRUE(notifications->pending().empty());
}

TEST_F(CallNotificationsTest, TimesOfDayReadInTheirUsualForms) {
    struct Case {
        const char* text;
        std::optional<int> seconds;
    };
    // Twelve is the special hour of the AM and PM forms: 12:00 AM is 0 and 12:30 PM stays at hour
    // 12, while 1:05 pm gains twelve hours. An hour above 12 with PM, an hour of 24 or a minute of
    // 60 gives no value.
    const Case cases[] = {
        {"07:30", 7 * 3600 + 30 * 60},
        {"7:30:15", 7 * 3600 + 30 * 60 + 15},
        {"12:00 AM", 0},
        {"12:30 PM", 12 * 3600 + 30 * 60},
        {"1:05 pm", 13 * 3600 + 5 * 60},
        {"23:59:59", 86399},
        {"24:00", std::nullopt},
        {"13:00 PM", std::nullopt},
        {"10:60", std::nullopt},
        {"10:00 XM", std::nullopt},
        {"noon", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallNotifications::ParseTimeOfDay(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace vantrek
