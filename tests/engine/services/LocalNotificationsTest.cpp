/*
 * Tests the schedule of local notifications: when they show, repeat, get replaced or cancelled,
 * and how they are kept on disk. Time moves only when a test advances the device's clock, so due
 * moments are exact to the second. Pass moves the clock and then triggers the check, and the
 * presenter appends each shown title to a list. A second instance on the same folder stands for
 * the next run of the program.
 */
#include "engine/services/LocalNotifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;

// A world with a device whose clock stands still and the notifications kept in a temporary folder;
// what the presenter is handed is recorded.
class LocalNotificationsTest : public testing::Test {
  protected:
    // The raw pointers are taken before ownership moves to the world. The clock is set before the
    // notifications are created, so they never see another time.
    LocalNotificationsTest() {
        auto ownDevice = std::make_unique<Device>(directory.path());
        device = ownDevice.get();
        world.AddSystem(std::move(ownDevice));
        device->clock().Set(start);
        notifications = AddNotifications();
    }

    // May be called again within a test. The earlier instance stays in the world, while Pass
    // drives whichever one the notifications member points to.
    LocalNotifications* AddNotifications() {
        auto own = std::make_unique<LocalNotifications>(directory.path());
        LocalNotifications* added = own.get();
        added->SetPresenter([this](const LocalNotification& n) { shown.push_back(n.title); });
        world.AddSystem(std::move(own));
        return added;
    }

    static LocalNotification Reminder(int id, std::string title) {
        LocalNotification n;
        n.id = id;
        n.title = std::move(title);
        n.text = "Hurry back";
        n.colour = {255, 68, 68, 255};
        n.largeIcon = "app_icon";
        return n;
    }

    // The whole amount passes in one jump with a single check after it, so several intervals can
    // be missed at once.
    void Pass(std::chrono::seconds amount) {
        device->clock().Advance(amount);
        notifications->OnFrameEnd();
    }

    const LocalDateTime start{2026, 12, 23, 10, 0, 0};
    // Declared before the world and so destroyed after it: the folder outlasts the systems that
    // use it.
    test::TempDirectory directory;
    World world;
    Device* device = nullptr;
    LocalNotifications* notifications = nullptr;
    std::vector<std::string> shown;
};

TEST_F(LocalNotificationsTest, AOneShotShowsOnceWhenDueAndIsGone) {
    notifications->Schedule(Reminder(1, "Come back"), 60s);
    Pass(59s);
    EXPECT_TRUE(shown.empty());
    // 59 + 1 lands exactly on the due moment, which already counts as due.
    Pass(1s);
    EXPECT_EQ(shown, std::vector<std::string>{"Come back"});
    Pass(3600s);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(notifications->pending().empty());
}

TEST_F(LocalNotificationsTest, ARepeatShowsOnceForAllTheIntervalsMissedAndWaitsAWholeOneFromItsDueMoment) {
    notifications->Schedule(Reminder(1, "Come back"), 100s, 100s);
    // The moments 100, 200 and 300 have passed, yet one reminder shows. The next is due at 400,
    // counted from the original due moment, and not at 450, counted from now; another 50 seconds
    // reach it exactly.
    Pass(350s);
    EXPECT_EQ(shown.size(), 1u);
    ASSERT_EQ(notifications->pending().size(), 1u);
    EXPECT_EQ(notifications->pending()[0].due, LocalDateTime::FromSeconds(start.ToSeconds() + 400s));
    Pass(50s);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(LocalNotificationsTest, TheSameIdReplacesAndCancelRemoves) {
    notifications->Schedule(Reminder(1, "first"), 60s);
    notifications->Schedule(Reminder(2, "other"), 60s);
    // Takes the place of the first reminder along with its due time, so two remain pending, not
    // three.
    notifications->Schedule(Reminder(1, "second"), 120s);
    ASSERT_EQ(notifications->pending().size(), 2u);
    notifications->Cancel(2);
    Pass(200s);
    EXPECT_EQ(shown, std::vector<std::string>{"second"});
}

TEST_F(LocalNotificationsTest, TheScheduleOutlivesTheProcessAndFallsDueInTheNext) {
    // The quotes and the newline have to survive being written to the file and read back.
    notifications->Schedule(Reminder(1, "Come back, \"runner\"\n"), 4 * 86400s, 4 * 86400s);
    const std::vector<LocalNotification> kept = notifications->pending();
    // Silences the old instance, so the title recorded below can only come from the new one.
    notifications->SetPresenter({});

    notifications = AddNotifications();
    EXPECT_EQ(notifications->pending(), kept);
    Pass(4 * 86400s);
    EXPECT_EQ(shown, std::vector<std::string>{"Come back, \"runner\"\n"});
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleLeavesNothingPendingAndIsWrittenAnew) {
    // The text breaks off in the middle of an entry. The stream is a temporary and closes at the
    // end of this statement, so the file is complete before the next instance reads it.
    std::ofstream(directory.path() / LocalNotifications::fileName) << "[{\"id\": 1, \"title\": ";
    notifications = AddNotifications();
    EXPECT_TRUE(notifications->pending().empty());
    notifications->Schedule(Reminder(3, "fresh"), 10s);
    // Another instance reads the folder without any frame having ended, so Schedule itself must
    // have written the file.
    EXPECT_EQ(LocalNotifications(directory.path()).pending().size(), 1u);
}

}  // namespace
}  // namespace vantrek
