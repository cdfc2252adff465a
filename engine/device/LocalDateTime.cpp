/*
 * Converts local date and time between text, calendar fields and a count of seconds, with no time
 * zone involved. Parse and ToString share one fixed layout, and FromSeconds undoes ToSeconds for
 * valid fields. Parse is the one conversion that checks ranges; the others take their input as it
 * is.
 */
#include "engine/device/LocalDateTime.h"

#include <cstdio>

namespace vantrek {

namespace {

// The digits of text[first, first + count), or -1 when one of them is not a digit.
int Digits(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    // substr throws when `first` lies past the end; Parse rules that out by checking the length
    // beforehand.
    for (char c : text.substr(first, count)) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    constexpr std::string_view pattern = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != pattern.size()) return std::nullopt;
    // Only the separators are compared here. A non-digit in a 'd' place comes back from Digits as
    // -1 and is refused by the last check.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != 'd' && text[i] != pattern[i]) return std::nullopt;
    }
    LocalDateTime result{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                         Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    std::chrono::year_month_day date{std::chrono::year(result.year),
                                     std::chrono::month(static_cast<unsigned>(result.month)),
                                     std::chrono::day(static_cast<unsigned>(result.day))};
    bool timeOk = result.hour >= 0 && result.hour < 24 && result.minute >= 0 && result.minute < 60 &&
                  result.second >= 0 && result.second < 60;
    // The sign tests are needed because a -1 was cast to unsigned for the date. ok() knows month
    // lengths and leap years: 2023-02-29 is refused, 2024-02-29 passes.
    if (result.year < 0 || result.month < 0 || result.day < 0 || !date.ok() || !timeOk) return std::nullopt;
    return result;
}

LocalDateTime LocalDateTime::FromSeconds(std::chrono::local_seconds moment) {
    // floor rounds towards the past, so moments before 1970 keep a non-negative time of day: -1
    // second gives 1969-12-31T23:59:59.
    auto midnight = std::chrono::floor<std::chrono::days>(moment);
    std::chrono::year_month_day date{midnight};
    std::chrono::hh_mm_ss time{moment - midnight};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

std::chrono::local_seconds LocalDateTime::ToSeconds() const {
    std::chrono::local_days date{std::chrono::year(year) / month / day};
    // Plain addition, so a time field past its range rolls over: second 60 becomes the start of
    // the next minute.
    return date + std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
}

std::string LocalDateTime::ToString() const {
    char text[32];
    // Zero padding gives years 0 to 9999 the 19 characters that Parse insists on.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

}  // namespace vantrek
