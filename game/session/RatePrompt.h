#pragma once

#include <optional>

namespace vantrek {

// When the rating prompt opens: in the menu after a run that set a new best score (a moment the player
// is pleased with the game, never at launch), never again once the player has rated, and at most once
// a week, counted from the last time it was shown.
struct RatePrompt {
    static constexpr double kSecondsBetween = 7 * 24 * 3600;

    // `secondsSinceShown` is empty when it was never shown.
    static constexpr bool Due(bool newBestSinceLastMenu, bool rated,
                              std::optional<double> secondsSinceShown) {
        if (!newBestSinceLastMenu || rated) return false;
        return !secondsSinceShown || *secondsSinceShown >= kSecondsBetween;
    }
};

}  // namespace vantrek
