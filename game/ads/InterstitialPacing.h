#pragma once

namespace vantrek {

// When an interstitial may show: a player who has just continued a run (keys or a video) has already
// given the game something and is not shown an ad for it; a dialog is never covered, since taps would
// land on the ad instead; and at most one ad comes in three minutes of play, counted on the game clock
// (menus and the pause box do not count).
struct InterstitialPacing {
    static constexpr float kSecondsOfPlayBetween = 180;

    static constexpr bool Allows(float secondsOfPlaySinceLast, bool runWasContinued, bool dialogShowing) {
        return !runWasContinued && !dialogShowing && secondsOfPlaySinceLast >= kSecondsOfPlayBetween;
    }
};

}  // namespace vantrek
