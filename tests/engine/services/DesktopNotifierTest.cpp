/*
 * Checks how a local notification becomes a call of the gdbus command-line tool: how texts are
 * quoted, when Find gives no presenter, and which arguments one notification produces. Each Find
 * test first replaces the environment variables it depends on with scoped values, so these have to
 * be in place before Find is called. The last test reads back what a recording program received.
 */
#include "engine/services/DesktopNotifier.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/RecordingProgram.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

namespace fs = std::filesystem;

using test::ScopedEnvironment;

TEST(DesktopNotifierTest, TextsAreQuotedSoTheBusTakesThemAsTheyStand) {
    struct Case {
        std::string text, quoted;
    };
    const Case cases[] = {
        {"Vantrek", "\"Vantrek\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\t", "\"two\\u000alines\\u0009\""},
        {"'single' <true> $(id) @as []", "\"'single' <true> $(id) @as []\""},
        {"Ты можешь быть лучшим!", "\"Ты можешь быть лучшим!\""},
        {"", "\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopNotifier::QuotedText(c.text), c.quoted) << c.text;
}

TEST(DesktopNotifierTest, WithoutASessionBusThereIsNoPresenter) {
    test::TempDirectory runtime;
    ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    ScopedEnvironment dir("XDG_RUNTIME_DIR", runtime.path().string());
    EXPECT_FALSE(DesktopNotifier::Find("Vantrek").has_value());
}

TEST(DesktopNotifierTest, WithoutTheBusToolThereIsNoPresenter) {
    test::TempDirectory empty;
    // An address is present here, so the missing tool alone accounts for the empty result.
    ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    ScopedEnvironment path("PATH", empty.path().string());
    EXPECT_FALSE(DesktopNotifier::Find("Vantrek").has_value());
}

TEST(DesktopNotifierTest, ADueReminderIsOneNotifyCallWithTheTextsAsSingleArguments) {
    test::TempDirectory tools;
    fs::path tool = test::WriteRecordingProgram(tools.path(), "gdbus");
    ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    // The temporary directory comes first, so the recording gdbus is found before an installed
    // one.
    ScopedEnvironment path("PATH", tools.path().string() + ":/usr/bin:/bin");
    auto present = DesktopNotifier::Find("Vantrek");
    ASSERT_TRUE(present.has_value());

    LocalNotification n;
    n.title = "Vantrek";
    n.text = "You can be the best; $(touch pwned)";
    n.largeIcon = "app_icon";
    (*present)(n);

    // The leading 16 counts the arguments after it; "uint32 0" is one argument despite its space.
    const std::string expected =
        "16\ncall\n--session\n--dest\norg.freedesktop.Notifications\n--object-path\n"
        "/org/freedesktop/Notifications\n--method\norg.freedesktop.Notifications.Notify\n"
        "\"Vantrek\"\nuint32 0\n\"app_icon\"\n\"Vantrek\"\n"
        "\"You can be the best; $(touch pwned)\"\n@as []\n@a{sv} {}\nint32 -1\n";
    EXPECT_EQ(test::WaitForFile(tool.string() + ".out"), expected);
    // A shell would have run the $(...) part and created this file.
    EXPECT_FALSE(fs::exists("pwned"));
}

}  // namespace
}  // namespace vantrek
