#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/session/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace vantrek {

bool TerrainController::IsNormalScene(int scene) const {
    return std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), scene) !=
           listIndexScenesNormal.end();
}

// Where the track stands, so that the menu and the next run continue from the same place:
// (scene, slot of the first visible segment, its z, the ground height under the character).
Vector4 TerrainController::GetPointRunTerrain() {
    listCodeTerrain.clear();
    if (!IsNormalScene(indexScenesNow)) {
        // On a bonus road, the menu goes back to the start of the scene the run came from: the menu
        // track is never a bonus road.
        int scene = IsNormalScene(oldIndexScenesNow) ? oldIndexScenesNow
                    : listIndexScenesNormal.empty()  ? 0
                                                     : listIndexScenesNormal.front();
        return Vector4{static_cast<float>(scene), 0, 0, 0};
    }
    std::vector<Ref<GameObject>>* slots = SceneSlots(indexScenesNow);
    int poolLength = slots ? static_cast<int>(slots->size()) : 0;
    int first = runCodeTerrain - maxShowTerrainFront;
    if (first < 0) first += Modules::gameGuide == "YES" ? maxShowTerrainFront : poolLength;
    auto scene = static_cast<float>(indexScenesNow);
    auto slot = static_cast<float>(first);

    auto menuReady = [](const Ref<GameObject>& segment) {
        TerrainInformation* info = CreatePoolTerrains::InfoOf(segment);
        return info && info->supportMenu;
    };
    if (listShowTerrain.size() < 2) {
        float z = listShowTerrain.empty() ? 0 : ZOf(listShowTerrain.front());
        GetListCodeTerrainNow();
        return Vector4{scene, slot, z, GroundUnderCharacter()};
    }
    const Ref<GameObject>& second = listShowTerrain[1];
    bool firstReady = menuReady(listShowTerrain.front());
    bool secondFar = ZOf(second) >= 0.5f * (second ? LengthOf(*second) : 0) + destanShowMore;
    if (firstReady && (menuReady(second) || secondFar)) {
        GetListCodeTerrainNow();
        return Vector4{scene, slot, ZOf(listShowTerrain.front()), GroundUnderCharacter()};
    }
    if (firstReady) {
        // What follows would stand in front of the menu: start the first segment over instead.
        GetListCodeTerrainNow();
        return Vector4{scene, slot, 0, 0};
    }
    return Vector4{scene, static_cast<float>(NearestMenuSlotBelow(first)), 0, 0};
}

int TerrainController::NearestMenuSlotBelow(int slot) const {
    std::vector<Ref<GameObject>>* slots = SceneSlots(indexScenesNow);
    if (!slots) return -1;
    for (int k = std::min(slot, static_cast<int>(slots->size())) - 1; k >= 0; --k) {
        TerrainInformation* info = CreatePoolTerrains::InfoOf((*slots)[static_cast<size_t>(k)]);
        if (info && info->supportMenu) return k;
    }
    return -1;
}

float TerrainController::GroundUnderCharacter() {
    GameObject* hero = Modules::mainCharacter.Get();
    Vector3 from = hero ? hero->transform.position() : Vector3{};
    RaycastHit hit;
    if (!Physics::Raycast(from + Vector3{0, 1, 0}, Vector3{0, -1, 0}, Physics::kInfinity,
                          Layers::Mask(Layers::kTerrain), hit))
        return 0;
    return hit.point.y;
}

void TerrainController::GetListCodeTerrainNow() {
    for (size_t i = 0; i < listShowTerrain.size(); ++i) {
        TerrainInformation* info = CreatePoolTerrains::InfoOf(listShowTerrain[i]);
        if (!listCodeTerrain.empty() || i > 0) listCodeTerrain += ";";
        listCodeTerrain += info ? info->codeTerrain : "";
    }
}

void TerrainController::ResetTerrain() {
    CancelInvoke("UpdateSpeedBack");
    CancelInvoke("UpdateSpeedMap");
    oldIndexScenesNow = -1;
    if (Modules::panelFakeCity) Modules::panelFakeCity->SetActive(true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    // A saved scene that is not a normal one (an older save, a changed catalogue) starts the first.
    indexScenesNow = IsNormalScene(Modules::indexTypeTerrain) || listIndexScenesNormal.empty()
                         ? Modules::indexTypeTerrain
                         : listIndexScenesNormal.front();
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    runFront = 1;
    ClearShownTerrain();
    for (int i = 0; i < maxShowTerrainFront; ++i)
        AddNewTerrain(i > 0);
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::SetNewScene(int indexScene) {
    if (Modules::panelFakeCity) Modules::panelFakeCity->SetActive(true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    runFront = 1;
    ClearShownTerrain();
    int entered = indexScenesNow;
    int scene = indexScene;
    if (oldIndexScenesNow != -1) {
        scene = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    }
    if (scene < 0) {
        bool another = std::any_of(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                   [entered](int s) { return s != entered; });
        // With a single normal scene there is nothing else to draw: the run stays where it is.
        scene = entered;
        while (another && scene == entered) {
            auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(listIndexScenesNormal.size())));
            scene = listIndexScenesNormal[pick];
        }
    }
    indexScenesNow = scene;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainFront; ++i)
        AddNewTerrain(true);
}

}  // namespace vantrek
