#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vantrek {

// A local date and time of day to the second, as the device's clock shows it (no time zone attached).
struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // "YYYY-MM-DDTHH:MM:SS"; nullopt for anything else or an impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    static LocalDateTime FromSeconds(std::chrono::local_seconds moment);

    std::chrono::local_seconds ToSeconds() const;
    std::string ToString() const;
    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace vantrek
