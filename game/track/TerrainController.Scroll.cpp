/*
 * Moves the visible segments each frame, recycles the one left behind and turns the distance
 * covered into score. LateUpdate drives it all: the recoil acts when the game is over, the scroll
 * during play or the bonus effect, so the two exclude each other. UpdateSpeedMap runs apart from
 * the frames, on a timer it renews itself.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/session/Modules.h"
#include "game/track/TerrainController.h"

namespace vantrek {

// Runs after every other per-frame update, so the track moves once everything else has seen it.
void TerrainController::LateUpdate() {
    RunGameOverRecoil();
    if (ScrollAllowed()) ScrollAndRecycle();
    if (Modules::panelHighScoreNow && Modules::panelHighScoreNow->activeInHierarchy()) UpdateRivalMarker();
}

// After a crash the track backs off a little, a fixed amount per frame, so the character is seen
// standing clear of what it hit.
void TerrainController::RunGameOverRecoil() {
    if (Modules::statusGame != StatusGame::over || Modules::runGameOverEffect || listShowTerrain.empty())
        return;
    // The start position is taken once per crash. From 0, the recoil ends on the 13th frame: 12
    // steps of 0.25 give exactly 3, and the test below is strict.
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = ZOf(listShowTerrain.front());
    }
    for (const Ref<GameObject>& segment : listShowTerrain) {
        if (segment) MoveZ(*segment, speedEffect);
    }
    if (ZOf(listShowTerrain.front()) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

bool TerrainController::ScrollAllowed() const {
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect)
        return false;
    bool bannerShowing = Modules::panelBGEffectBonus && Modules::panelBGEffectBonus->activeInHierarchy();
    if (bannerShowing && !Modules::runAffterDownBonus) return false;
    // ScrollAndRecycle reads front() and back(), so an empty track must be refused here.
    return !listShowTerrain.empty();
}

void TerrainController::ScrollAndRecycle() {
    float step = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * Time::deltaTime();
    for (const Ref<GameObject>& segment : listShowTerrain) {
        if (segment) MoveZ(*segment, -static_cast<float>(runFront) * step);
    }
    const Ref<GameObject>& first = listShowTerrain.front();
    // Positions are segment centres. Going forward, a length of 5 and a margin of 15 retire the
    // first segment at z = -17.5, when its far edge is 15 behind the character. Going backwards,
    // the last segment laid decides instead.
    bool passed = runFront >= 1 ? ZOf(first) <= -0.5f * (first ? LengthOf(*first) : 0) - destanShowMore
                                : ZOf(listShowTerrain.back()) >= -destanShowMore;
    if (passed) {
        // first refers into the list, so it must be used before the erase.
        if (first) first->SetActive(false);
        listShowTerrain.erase(listShowTerrain.begin());
        AddNewTerrain(true);
    }
    if (runFront >= 1 && Modules::gameGuide != "YES") {
        Modules::scorePlayer += step * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
        if (Modules::textScorePlay) Modules::textScorePlay->text = ScoreText(Modules::scorePlayer);
    }
}

void TerrainController::UpdateSpeedMap() {
    if (Modules::statusGame == StatusGame::play) {
        // Returning without another Invoke ends the ramp at the maximum. Outside play the timer
        // keeps running but adds nothing.
        if (Modules::speedGame > Modules::maxSpeedGame) {
            Modules::speedGame = Modules::maxSpeedGame;
            return;
        }
        Modules::speedGame += stepSpeedMove;
    }
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

}  // namespace vantrek
