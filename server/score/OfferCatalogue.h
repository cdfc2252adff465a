#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vantrek::score {

// The catalogue kinds, named by the "table" the game sends to each endpoint.
inline constexpr const char* kMissionKind = "MissionsKezo";
inline constexpr const char* kChallengeKind = "ChallengeKezo";

// Kinds of mission token the game draws (its listMissions) and of reward (its listIconBonus).
inline constexpr int kMissionItemCount = 5;
inline constexpr int kRewardKindCount = 5;

// What a fresh database starts with: every mission item and reward kind, words of 3 to 8 capital letters.
const std::vector<std::string>& SeedMissions();
const std::vector<std::string>& SeedChallenges();

// A mission record is "id;level;item;count;reward kind;amount", a challenge "id;level;WORD;reward
// kind;min,max"; the game reads fields 2 onwards. A record that would not work in the game is refused.
bool IsValidMission(const std::string& record);
bool IsValidChallenge(const std::string& record);

// Days since 1970-01-01 in UTC: the offer changes at midnight UTC.
int64_t CalendarDay(std::chrono::system_clock::time_point now);

// The day's offer: the valid records in catalogue order, one a day in turn. Nothing for an empty
// catalogue.
std::optional<std::string> OfferOfDay(const std::vector<std::string>& records,
                                      bool (*valid)(const std::string&), int64_t day);

}  // namespace vantrek::score
