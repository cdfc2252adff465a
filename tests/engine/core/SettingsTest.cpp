/*
 * Checks that a setting takes its value from the content defaults, then the user's file, then the
 * command line, each layer beating the one before. Temporary directories stand in for the content
 * and the user's configuration, and Settings keeps the loaded table behind static functions, so
 * each test loads its own first.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ContentError.h"
#include "engine/core/Settings.h"
#include "tests/support/TempContent.h"

namespace vantrek {
namespace {

using test::TempContent;

TEST(SettingsTable, DefaultsThenUserFileThenCommandLine) {
    TempContent content({{"settings.json", R"({
        "server": {"default": "http://a", "meaning": "where"},
        "timeout": {"default": 60, "meaning": "seconds"},
        "loud": {"default": false, "meaning": "sound"}})"}});
    TempContent config({{"vantrek/settings.json", R"({"server": "http://b", "timeout": 30})"}});
    setenv("XDG_CONFIG_HOME", config.root().c_str(), 1);
    Settings::Load(content.root(), {"timeout=5", "loud=true"});
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::GetString("server"), "http://b");
    EXPECT_EQ(Settings::GetInt("timeout"), 5);
    EXPECT_TRUE(Settings::GetBool("loud"));
}

TEST(SettingsTable, UnknownNamesAndBadValuesAreErrorsThatSayWhich) {
    TempContent content({{"settings.json", R"({"timeout": {"default": 60, "meaning": "seconds"}})"}});
    // This directory has no vantrek/settings.json, so a file of the person running the test cannot
    // interfere.
    setenv("XDG_CONFIG_HOME", content.root().c_str(), 1);
    Settings::Load(content.root());
    unsetenv("XDG_CONFIG_HOME");
    const std::pair<std::string, std::string> cases[] = {
        {"speed=3", "unknown setting 'speed'"},
        {"timeout=soon", "setting 'timeout' expects a number"},
        {"timeout", "--set expects NAME=VALUE"},
    };
    for (const auto& [assignment, message] : cases) {
        try {
            Settings::ApplyOverride(assignment);
            // Reached only when the override was accepted without an exception.
            ADD_FAILURE() << assignment;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Settings::GetString("nothing"), ContentError);
}

}  // namespace
}  // namespace vantrek
