/*
 * Builds the pool of track segments one slot at a time. CallStart totals the slots of the scenes
 * and sets mesStart, after which FixedUpdate fills one slot per step until runTime reaches
 * totalObject. CreateNextInstance walks the scenes with indexI and the codes of a scene with
 * indexJ, gathers the copies in listTerrainNow, and appends that list to listUseTerrain once the
 * scene is complete.
 */
#include "game/track/CreatePoolTerrains.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/track/TerrainInformation.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CreatePoolTerrains);

void CreatePoolTerrains::Reflect(ClassBuilder<CreatePoolTerrains>& t) {
    t.Field("listTypeTerrain", &CreatePoolTerrains::listTypeTerrain)
        .Field("listSceneTerrain", &CreatePoolTerrains::listSceneTerrain)
        .Field("listUseTerrain", &CreatePoolTerrains::listUseTerrain)
        .Field("totalObject", &CreatePoolTerrains::totalObject)
        .Field("runTime", &CreatePoolTerrains::runTime)
        .Field("mesStart", &CreatePoolTerrains::mesStart)
        .Field("indexI", &CreatePoolTerrains::indexI)
        .Field("indexJ", &CreatePoolTerrains::indexJ)
        .Field("listTerrainNow", &CreatePoolTerrains::listTerrainNow)
        .Method("CallStart", &CreatePoolTerrains::CallStart)
        .Method("GetPercent", &CreatePoolTerrains::GetPercent);
}

void CreatePoolTerrains::Awake() {
    gameObject().dontDestroyOnLoad = true;
}

void CreatePoolTerrains::CallStart() {
    indexI = indexJ = totalObject = 0;
    listTerrainNow.clear();
    for (const ListCodeTerrain& scene : listSceneTerrain)
        totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
    // The result is a fraction, not a percentage: 30 of 120 slots gives 0.25. Before anything is
    // counted it is 0, which also avoids dividing by zero.
    return totalObject > 0 ? static_cast<float>(runTime) / static_cast<float>(totalObject) : 0.0f;
}

void CreatePoolTerrains::FixedUpdate() {
    if (mesStart && runTime < totalObject) CreateNextInstance();
}

GameObject* CreatePoolTerrains::FindTemplate(const std::string& code) const {
    for (const Ref<GameObject>& candidate : listTypeTerrain) {
        // InfoOf gives null for an empty reference or an object without the component, so such
        // entries are passed over.
        TerrainInformation* info = InfoOf(candidate);
        if (info && info->codeTerrain == code) return candidate.Get();
    }
    return nullptr;
}

TerrainInformation* CreatePoolTerrains::InfoOf(const Ref<GameObject>& segment) {
    return segment ? segment->GetComponent<TerrainInformation>() : nullptr;
}

void CreatePoolTerrains::CreateNextInstance() {
    const std::vector<std::string>& codes = listSceneTerrain[static_cast<size_t>(indexI)].listTerrain;
    const std::string& code = codes[static_cast<size_t>(indexJ)];
    if (GameObject* original = FindTemplate(code)) {
        GameObject* copy = world().Instantiate(*original, &gameObject(), Vector3{}, false);
        if (TerrainInformation* info = copy->GetComponent<TerrainInformation>()) info->GetStart();
        copy->SetActive(false);
        listTerrainNow.emplace_back(copy);
    } else {
        // A slot keeps its place in the sequence even without a segment, so that slot numbers
        // still match the saved track position; the generator skips it.
        Log::Error("track: no segment template with code '" + code + "'");
        listTerrainNow.emplace_back();
    }
    // Slots without a template count too; otherwise runTime would never reach totalObject and the
    // loading would not end.
    ++runTime;
    ++indexJ;
    // For scenes of 3 and 2 codes the slots run (0,0), (0,1), (0,2), (1,0), (1,1), and the fifth
    // step closes the second scene.
    if (indexJ >= static_cast<int>(codes.size())) {
        listUseTerrain.push_back(ListUseTerrain{std::move(listTerrainNow)});
        // A moved-from vector has no guaranteed content, so it is emptied before the next scene
        // uses it.
        listTerrainNow.clear();
        indexJ = 0;
        ++indexI;
    }
}

}  // namespace vantrek
