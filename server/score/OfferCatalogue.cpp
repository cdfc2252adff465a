/*
 * Holds the starting mission and challenge records, checks records field by field, and picks one
 * for a given day. Split and Whole do the parsing for both validators. OfferOfDay takes a
 * validator as an argument, filters the records with it, and uses the day number from CalendarDay
 * to choose among those left.
 */
#include "server/score/OfferCatalogue.h"

#include <algorithm>
#include <cctype>

namespace vantrek::score {

namespace {

// Empty parts are kept, so "a;;b" gives three and an empty text gives one. The validators rely on
// this to count fields exactly.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A decimal number from 0 to `highest`, digits only: the game reads every character as a digit.
bool Whole(const std::string& text, long highest, long& value) {
    // At most nine digits, so std::stol cannot overflow even a 32-bit long. Leading zeros count
    // towards the nine.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    value = std::stol(text);
    return value <= highest;
}

// Reads the first two fields unchecked, so callers must test the field count first. Spaces,
// control characters and non-ASCII bytes are refused.
bool ValidHeader(const std::vector<std::string>& fields) {
    auto plain = [](const std::string& field) {
        return !field.empty() &&
               std::all_of(field.begin(), field.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
    };
    return plain(fields[0]) && plain(fields[1]);
}

}  // namespace

const std::vector<std::string>& SeedMissions() {
    static const std::vector<std::string> records{
        "M1;1;0;10;0;300", "M2;1;1;10;1;3",     "M3;1;2;15;2;5",    "M4;2;3;20;3;1",
        "M5;2;4;20;4;1",   "M6;2;0;25;1;5",     "M7;2;1;30;0;800",  "M8;3;2;40;3;2",
        "M9;3;3;45;4;2",   "M10;3;4;50;0;1500", "M11;1;2;12;0;400", "M12;3;0;60;2;20",
    };
    return records;
}

const std::vector<std::string>& SeedChallenges() {
    static const std::vector<std::string> records{
        "C1;1;RUN;0;200,500",  "C2;1;JUMP;1;2,5",         "C3;2;TRAIN;2;3,8",     "C4;2;CHASE;3;1,3",
        "C5;2;STREET;4;1,3",   "C6;3;SKATING;0;800,1500", "C7;3;HOVERING;1;5,10", "C8;1;COIN;0;300,600",
        "C9;2;ROOFTOP;2;5,12", "C10;3;SPRINTER;3;2,4",    "C11;1;DASH;4;1,2",     "C12;2;GRAFFITI;1;3,6",
    };
    return records;
}

bool IsValidMission(const std::string& record) {
    std::vector<std::string> fields = Split(record, ';');
    long item, count, kind, amount;
    // The order matters: the size test guards the indexing, and each number is read only after
    // Whole has set it.
    return fields.size() == 6 && ValidHeader(fields) && Whole(fields[2], kMissionItemCount - 1, item) &&
           Whole(fields[3], 1000, count) && count > 0 && Whole(fields[4], kRewardKindCount - 1, kind) &&
           Whole(fields[5], 1'000'000, amount) && amount > 0;
}

bool IsValidChallenge(const std::string& record) {
    std::vector<std::string> fields = Split(record, ';');
    // Leaves early because the word and the range are indexed below, before the final test.
    if (fields.size() != 5 || !ValidHeader(fields)) return false;
    const std::string& word = fields[2];
    bool letters =
        word.size() >= 3 && word.size() <= 8 &&
        std::all_of(word.begin(), word.end(), [](unsigned char c) { return c >= 'A' && c <= 'Z'; });
    std::vector<std::string> range = Split(fields[4], ',');
    long kind, low, high;
    // The amount is drawn from min up to but excluding max, so the range must hold at least one number.
    return letters && Whole(fields[3], kRewardKindCount - 1, kind) && range.size() == 2 &&
           Whole(range[0], 1'000'000, low) && Whole(range[1], 1'000'000, high) && low > 0 && high > low;
}

// Floor rounds down before 1970 too: an hour before the epoch is day -1, not day 0.
int64_t CalendarDay(std::chrono::system_clock::time_point now) {
    return std::chrono::floor<std::chrono::days>(now).time_since_epoch().count();
}

std::optional<std::string> OfferOfDay(const std::vector<std::string>& records,
                                      bool (*valid)(const std::string&), int64_t day) {
    // Invalid records take no turn, so a change in the number of valid ones can shift which offer
    // a day gets.
    std::vector<const std::string*> usable;
    for (const std::string& record : records) {
        if (valid(record)) usable.push_back(&record);
    }
    if (usable.empty()) return std::nullopt;
    int64_t count = static_cast<int64_t>(usable.size());
    // The second modulo keeps the index in range for negative days: with 12 records, day -1 gives
    // -1, then 11, and day 25 gives 1.
    return *usable[static_cast<size_t>(((day % count) + count) % count)];
}

}  // namespace vantrek::score
