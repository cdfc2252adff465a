#include <algorithm>

#include "engine/core/Random.h"
#include "game/session/Modules.h"
#include "game/track/TerrainController.h"

namespace vantrek {

// The bonus road is laid backwards from its last slot, standing still at first and then speeding
// up, until its first slot has been laid and the road turns round.
void TerrainController::SetBonusScene() {
    if (listIndexScenesBonus.empty()) return;
    if (Modules::panelFakeCity) Modules::panelFakeCity->SetActive(false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    runFront = -1;
    ClearShownTerrain();
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = listIndexScenesBonus[static_cast<size_t>(
        Random::Range(0, static_cast<int>(listIndexScenesBonus.size())))];
    std::vector<Ref<GameObject>>* slots = SceneSlots(indexScenesNow);
    runCodeTerrain = slots ? static_cast<int>(slots->size()) - 1 : 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainBack; ++i)
        AddNewTerrain(true);
    Invoke("UpdateSpeedBack", Modules::timeShowChest);
}

void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += 0.75f;
    if (Modules::speedGame < 10) Invoke("UpdateSpeedBack", 0.25);
}

void TerrainController::FlipToForward(bool handleSafe) {
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    CancelInvoke("UpdateSpeedBack");
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    runFront = 1;
    AddNewTerrain(handleSafe);
    Modules::ShowMessageBonusRoad(2);
}

}  // namespace vantrek
