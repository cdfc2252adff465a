/*
 * Checks the built-in offers, the rules a record must meet and the choice of one offer per day.
 * Records are text with fields separated by ';', which a small helper splits so that tests can
 * collect the distinct values of one field.
 */
#include <gtest/gtest.h>

#include <set>

#include "server/score/OfferCatalogue.h"

namespace vantrek::score {
namespace {

// Keeps empty fields and adds the rest after the last ';', so five separators give six fields.
// "B;1;1;5;1;2" has "1" at index 2 and at index 4.
std::vector<std::string> Fields(const std::string& record) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t end; (end = record.find(';', start)) != std::string::npos; start = end + 1)
        fields.push_back(record.substr(start, end - start));
    fields.push_back(record.substr(start));
    return fields;
}

TEST(OfferCatalogue, SeedMissionsUseEveryItemAndEveryRewardKind) {
    std::set<std::string> items, rewards;
    for (const std::string& record : SeedMissions()) {
        // A failed check ends the test here, before a record with too few fields could be indexed.
        ASSERT_TRUE(IsValidMission(record)) << record;
        items.insert(Fields(record)[2]);
        rewards.insert(Fields(record)[4]);
    }
    EXPECT_EQ(items.size(), size_t{kMissionItemCount});
    EXPECT_EQ(rewards.size(), size_t{kRewardKindCount});
}

TEST(OfferCatalogue, SeedChallengesUseEveryRewardKindAndWordsOfThreeToEightLetters) {
    std::set<std::string> rewards;
    std::set<size_t> lengths;
    for (const std::string& record : SeedChallenges()) {
        ASSERT_TRUE(IsValidChallenge(record)) << record;
        rewards.insert(Fields(record)[3]);
        lengths.insert(Fields(record)[2].size());
    }
    EXPECT_EQ(rewards.size(), size_t{kRewardKindCount});
    EXPECT_EQ(lengths, (std::set<size_t>{3, 4, 5, 6, 7, 8}));
}

TEST(OfferCatalogue, RecordsTheGameCouldNotUseAreRefused) {
    // Each record differs from the form "M;1;2;20;0;100" in one place, so each tests a single
    // rule.
    const char* missions[] = {"M;1;2;20;0",    "M;1;2;20;0;100;x", "M;1;5;20;0;100",
                              "M;1;2;0;0;100", "M;1;2;20;5;100",   "M;1;2;-3;0;100",
                              "M;1;2;20;0;0",  ";1;2;20;0;100",    "M;1;2;20;0;1 000"};
    for (const char* record : missions)
        EXPECT_FALSE(IsValidMission(record)) << record;
    // Same idea, starting from "C;1;RUN;0;1,2". The last field needs two numbers with the first
    // below the second, so "2,2", "3,2" and a lone "2" fail.
    const char* challenges[] = {"C;1;RUN;0",     "C;1;RUN;0;1,2;x", "C;1;GO;0;1,2",  "C;1;SKYSCRAPER;0;1,2",
                                "C;1;Run;0;1,2", "C;1;RUN;5;1,2",   "C;1;RUN;0;2,2", "C;1;RUN;0;2",
                                "C;1;RUN;0;3,2"};
    for (const char* record : challenges)
        EXPECT_FALSE(IsValidChallenge(record)) << record;
}

TEST(OfferCatalogue, OneOfferADayInCatalogueOrderSkippingUnusableRecords) {
    const std::vector<std::string> records{"A;1;0;5;0;100", "broken", "B;1;1;5;1;2", "C;1;2;5;2;3"};
    // "broken" takes up no day: the three usable records serve days 0 to 2, and day 3 starts over
    // with A.
    EXPECT_EQ(OfferOfDay(records, IsValidMission, 0), "A;1;0;5;0;100");
    EXPECT_EQ(OfferOfDay(records, IsValidMission, 1), "B;1;1;5;1;2");
    EXPECT_EQ(OfferOfDay(records, IsValidMission, 2), "C;1;2;5;2;3");
    EXPECT_EQ(OfferOfDay(records, IsValidMission, 3), "A;1;0;5;0;100");
    EXPECT_EQ(OfferOfDay({}, IsValidMission, 3), std::nullopt);
    EXPECT_EQ(OfferOfDay({"broken"}, IsValidMission, 3), std::nullopt);
}

TEST(OfferCatalogue, TheDayTurnsAtMidnightUtc) {
    using namespace std::chrono;
    sys_days day = year{2026} / December / 23;
    EXPECT_EQ(CalendarDay(day + hours(23) + minutes(59)), CalendarDay(day));
    EXPECT_EQ(CalendarDay(day + hours(24)), CalendarDay(day) + 1);
    // Days are counted from 1 January 1970, which is day 0.
    EXPECT_EQ(CalendarDay(sys_days(year{1970} / January / 1)), 0);
}

}  // namespace
}  // namespace vantrek::score
