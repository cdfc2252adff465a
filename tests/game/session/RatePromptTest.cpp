/*
 * Runs the rule for showing the rating prompt against a table of cases, each passing the three
 * inputs straight to RatePrompt::Due, so no fixture or clock is needed.
 */
#include "game/session/RatePrompt.h"

#include <gtest/gtest.h>

namespace vantrek {
namespace {

TEST(RatePromptRule, OnlyAfterANewBestNeverOnceRatedAndAtMostOnceAWeek) {
    constexpr double day = 24 * 3600;
    struct Case {
        const char* name;
        bool newBest;
        bool rated;
        // Seconds since the prompt was last shown; nullopt means it never was.
        std::optional<double> sinceShown;
        bool due;
    };
    // The week's limit is inclusive: 7 * 86400 = 604800 seconds is due, six days is not. A
    // negative time is not due either.
    const Case cases[] = {
        {"a new best, never asked", true, false, std::nullopt, true},
        {"no new best (a launch, an ordinary run)", false, false, std::nullopt, false},
        {"already rated", true, true, std::nullopt, false},
        {"asked six days ago", true, false, 6 * day, false},
        {"asked a week ago", true, false, 7 * day, true},
        {"asked a month ago", true, false, 30 * day, true},
        {"the clock was set back", true, false, -day, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RatePrompt::Due(c.newBest, c.rated, c.sinceShown), c.due) << c.name;
}

}  // namespace
}  // namespace vantrek
