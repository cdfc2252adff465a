/*
 * Checks what a Device tells the game about the machine and what it does there: a lasting
 * identifier, the system language, opening web addresses, and a request to quit. Each test gives
 * the Device a temporary directory, where the identifier file is kept. For the browser tests a
 * small script takes the browser's place and leaves a record on disk, which the test waits for and
 * reads. The last tests cover how a world's Device becomes the current one and how quitting is
 * only noted as a flag.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "engine/core/World.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(DeviceTest, TheIdentifierIsMadeOnceAndKept) {
    test::TempDirectory directory;
    // The Device is gone at the end of the statement, so the next one can know the identifier only
    // from the disk.
    std::string first = Device(directory.path() / "vantrek").uniqueIdentifier();
    EXPECT_GE(first.size(), 16u);
    EXPECT_EQ(Device(directory.path() / "vantrek").uniqueIdentifier(), first);

    test::TempDirectory elsewhere;
    EXPECT_NE(Device(elsewhere.path()).uniqueIdentifier(), first);
}

TEST(DeviceTest, AnUnusableIdentifierFileIsReplaced) {
    test::TempDirectory directory;
    // The third value is long enough, so it has to be refused for its characters and not for its
    // length.
    for (const char* kept : {"", "short", "has a space in it, long enough"}) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // Device reads it. Opening it also drops the identifier left by the round before.
        std::ofstream(directory.path() / Device::identifierFileName) << kept;
        std::string made = Device(directory.path()).uniqueIdentifier();
        EXPECT_GE(made.size(), 16u);
        EXPECT_NE(made, kept);
        EXPECT_EQ(Device(directory.path()).uniqueIdentifier(), made);
    }
}

TEST(DeviceTest, AGivenIdentifierWinsAndIsNotWritten) {
    test::TempDirectory directory;
    Device device(directory.path());
    // This value has 15 characters, one fewer than the least expected of a made identifier, and is
    // still taken as given.
    device.SetUniqueIdentifier("sim-device-0001");
    EXPECT_EQ(device.uniqueIdentifier(), "sim-device-0001");
    EXPECT_FALSE(fs::exists(directory.path() / Device::identifierFileName));
}

TEST(DeviceTest, TakesTheSystemLanguageFromALocaleOrACode) {
    test::TempDirectory directory;
    Device device(directory.path());
    device.SetSystemLanguage("ru");
    EXPECT_EQ(device.systemLanguage(), "Russian");
    device.SetSystemLanguage("zh_TW.UTF-8");
    EXPECT_EQ(device.systemLanguage(), "Chinese (traditional)");
    device.SetSystemLanguage("tlh");
    EXPECT_EQ(device.systemLanguage(), "Unknown");
}

TEST(DeviceTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://vantrek.example/privacy", true},
        {"HTTP://vantrek.example/rate?id=1&x=2", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://vantrek.example/a b", false},
        {"https://vantrek.example/\nrm", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Device::IsWebAddress(c.url), c.opened) << c.url;
}

// A stand-in browser that writes how many arguments it got and each one on its own line.
fs::path WriteRecordingBrowser(const fs::path& directory) {
    fs::path script = directory / "browser";
    // The script writes beside itself under a temporary name and then renames the file, so a
    // reader that sees the final name finds the whole record.
    std::ofstream(script)
        << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.out.tmp\"\n"
           "mv \"$0.out.tmp\" \"$0.out\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

std::string WaitForFile(const fs::path& file) {
    // Waits at most 500 times 10 ms, about five seconds. If the file never comes, the result is an
    // empty string and the caller's comparison fails instead of hanging.
    for (int i = 0; i < 500 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(10ms);
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DeviceTest, TheBrowserGetsTheAddressAsOneArgumentAndNoShellSeesIt) {
    test::TempDirectory directory;
    Device device(directory.path());
    fs::path browser = WriteRecordingBrowser(directory.path());
    device.SetBrowserCommand(browser.string());
    // Each of $( ), the backticks, ; and | would mean something to a shell. ${IFS} stands in for a
    // space, since an address with a real space is refused.
    std::string url = "https://vantrek.example/rate?a=1&b=$(touch${IFS}pwned);c=`id`|x";

    ASSERT_TRUE(device.OpenURL(url));
    EXPECT_EQ(WaitForFile(browser.string() + ".out"), "1\n" + url + "\n");
    // A shell would make the file in its working directory, so both likely places are checked.
    EXPECT_FALSE(fs::exists(directory.path() / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(DeviceTest, ARefusedAddressOrAMissingBrowserOpensNothing) {
    test::TempDirectory directory;
    Device device(directory.path());
    fs::path browser = WriteRecordingBrowser(directory.path());
    device.SetBrowserCommand(browser.string());
    EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
    device.SetBrowserCommand((directory.path() / "no-such-browser").string());
    test::ExpectLoggedError reported("cannot start");
    EXPECT_FALSE(device.OpenURL("https://vantrek.example/"));
    // Gives a browser started by mistake time to leave its record before the check that there is
    // none.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(fs::exists(browser.string() + ".out"));
}

TEST(DeviceTest, TheRunningWorldsDeviceIsTheCurrentOne) {
    test::TempDirectory directory;
    EXPECT_EQ(Device::Current(), nullptr);
    World world;
    world.AddSystem(std::make_unique<Device>(directory.path()));
    ASSERT_NE(Device::Current(), nullptr);
    // Set through the current Device and read through the world, which shows that both are the
    // same object.
    Device::Current()->SetUniqueIdentifier("sim-device-0001");
    EXPECT_EQ(world.GetSystem<Device>()->uniqueIdentifier(), "sim-device-0001");
}

TEST(DeviceTest, QuitIsARequestTheRunnerReads) {
    test::TempDirectory directory;
    Device device(directory.path());
    EXPECT_FALSE(device.isQuitRequested());
    device.Quit();
    EXPECT_TRUE(device.isQuitRequested());
}

}  // namespace
}  // namespace vantrek
