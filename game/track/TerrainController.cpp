/*
 * Chooses the next segment of the current scene and lays it against the end of the visible track.
 * AddNewTerrain takes the slot under runCodeTerrain, lets ChooseInstance swap in an alternate, has
 * PlaceSegment position and restart it, then moves the cursor on in the running direction. The
 * segments belong to a shared pool: being active marks one as in use, and switching it off makes
 * it available again. listShowTerrain keeps the order of laying, so its last entry is the one the
 * next segment joins.
 */
#include "game/track/TerrainController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/web/Sprite.h"
#include "game/session/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainInformation.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(TerrainController);

void TerrainController::Reflect(ClassBuilder<TerrainController>& t) {
    // UpdateSpeedMap and UpdateSpeedBack are also called by name through Invoke and CancelInvoke,
    // so a rename here must reach those strings too.
    t.Field("indexScenesNow", &TerrainController::indexScenesNow)
        .Field("listIndexScenesNormal", &TerrainController::listIndexScenesNormal)
        .Field("listIndexScenesBonus", &TerrainController::listIndexScenesBonus)
        .Field("maxShowTerrainFront", &TerrainController::maxShowTerrainFront)
        .Field("maxShowTerrainBack", &TerrainController::maxShowTerrainBack)
        .Field("originMaxShowFront", &TerrainController::originMaxShowFront)
        .Field("originMaxShowBack", &TerrainController::originMaxShowBack)
        .Field("runFront", &TerrainController::runFront)
        .Field("listShowTerrain", &TerrainController::listShowTerrain)
        .Field("runCodeTerrain", &TerrainController::runCodeTerrain)
        .Field("pointCodeTerrain", &TerrainController::pointCodeTerrain)
        .Field("listCodeTerrain", &TerrainController::listCodeTerrain)
        .Field("numEditSpeed", &TerrainController::numEditSpeed)
        .Field("pointBySpeed", &TerrainController::pointBySpeed)
        .Field("timeChangeSpeed", &TerrainController::timeChangeSpeed)
        .Field("stepSpeedMove", &TerrainController::stepSpeedMove)
        .Field("destanShowMore", &TerrainController::destanShowMore)
        .Field("effectAvatar", &TerrainController::effectAvatar)
        .Field("containEffectAvatar", &TerrainController::containEffectAvatar)
        .Field("poolTerrains", &TerrainController::poolTerrains)
        .Field("oldSpeedGame", &TerrainController::oldSpeedGame)
        .Field("oldIndexScenesNow", &TerrainController::oldIndexScenesNow)
        .Field("pointFirst", &TerrainController::pointFirst)
        .Field("oldTimeEffect", &TerrainController::oldTimeEffect)
        .Field("oldTimeLoad", &TerrainController::oldTimeLoad)
        .Method("ResetTerrain", &TerrainController::ResetTerrain)
        .Method("SetNewScene", &TerrainController::SetNewScene)
        .Method("SetBonusScene", &TerrainController::SetBonusScene)
        .Method("AddNewTerrain", &TerrainController::AddNewTerrain)
        .Method("GetPointRunTerrain", &TerrainController::GetPointRunTerrain)
        .Method("GetListCodeTerrainNow", &TerrainController::GetListCodeTerrainNow)
        .Method("UpdateSpeedMap", &TerrainController::UpdateSpeedMap)
        .Method("UpdateSpeedBack", &TerrainController::UpdateSpeedBack);
}

TerrainController* TerrainController::Current() {
    return current_.Get();
}

void TerrainController::Awake() {
    current_ = this;
    // The configured counts are kept because maxShowTerrainFront and maxShowTerrainBack can change
    // during a run; ResetTerrain and SetNewScene restore them from these copies.
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
    if (!poolTerrains && Modules::poolTerrains)
        poolTerrains = Modules::poolTerrains->GetComponent<CreatePoolTerrains>();
}

void TerrainController::OnDestroy() {
    // If another controller has registered itself since, its registration must survive the end of
    // this one.
    if (current_.Get() == this) current_ = nullptr;
}

// Null means no pool or a scene number outside it. The pointer leads into the pool's own list, so
// callers must not keep it across a change of that list.
std::vector<Ref<GameObject>>* TerrainController::SceneSlots(int scene) const {
    CreatePoolTerrains* pool = poolTerrains.Get();
    if (!pool || scene < 0 || scene >= static_cast<int>(pool->listUseTerrain.size())) return nullptr;
    return &pool->listUseTerrain[static_cast<size_t>(scene)].listTerrain;
}

// Lays at most one segment per call. The cursor may stand one past either end on entry: with 6
// slots, 6 wraps to 0 in a normal scene and lays nothing on a bonus road, while -1 means the
// backward run is over and hands the call to FlipToForward.
void TerrainController::AddNewTerrain(bool handleSafe) {
    std::vector<Ref<GameObject>>* slots = SceneSlots(indexScenesNow);
    if (!slots || slots->empty()) return;
    int count = static_cast<int>(slots->size());
    if (runCodeTerrain >= count) {
        // A bonus road ends with its sequence; a normal scene starts over.
        if (Modules::useBonus) return;
        runCodeTerrain = 0;
    } else if (runCodeTerrain < 0) {
        FlipToForward(handleSafe);
        return;
    }
    // The tutorial loops over the first slots, as many as are shown at once.
    if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;
    GameObject* segment = ChooseInstance(*slots, runCodeTerrain);
    if (segment) PlaceSegment(*segment, handleSafe);
    // The cursor moves even when the slot held no object, so an empty slot is passed over instead
    // of being tried again on every call. It follows the slot, not the alternate that was shown in
    // its place.
    runCodeTerrain += runFront >= 1 ? 1 : -1;
}

GameObject* TerrainController::ChooseInstance(const std::vector<Ref<GameObject>>& slots, int slot) {
    GameObject* own = slots[static_cast<size_t>(slot)].Get();
    TerrainInformation* info = CreatePoolTerrains::InfoOf(slots[static_cast<size_t>(slot)]);
    // Alternates are used only when running forward. Returning here also leaves a saved layout
    // untouched, since ChooseAlternate is what consumes its codes.
    if (runFront < 1 || !info) return own;
    const std::vector<std::string>& alternates = info->listTerrainRan;
    int choice = ChooseAlternate(alternates, info->percentRan);
    if (choice < 0) return own;
    const std::string& code = alternates[static_cast<size_t>(choice)];
    // The slots about to be shown are skipped, and so is anything already on the track.
    auto candidate = [&](size_t i) -> GameObject* {
        TerrainInformation* other = CreatePoolTerrains::InfoOf(slots[i]);
        return other && other->codeTerrain == code && !slots[i]->activeSelf() ? slots[i].Get() : nullptr;
    };
    // Earlier slots are searched first, then those beyond the visible range. For slot 5 with 4
    // shown, that is 0 to 4 and then 9 onwards; taking one of 5 to 8 would use up a segment whose
    // own turn is about to come.
    for (size_t i = 0; i < static_cast<size_t>(slot); ++i) {
        if (GameObject* hit = candidate(i)) return hit;
    }
    for (size_t i = static_cast<size_t>(slot + maxShowTerrainFront); i < slots.size(); ++i) {
        if (GameObject* hit = candidate(i)) return hit;
    }
    // Every instance of the alternate is in use or about to be, so the slot shows its own segment.
    return own;
}

// A saved layout being replayed picks the alternate it recorded; otherwise the slot's chance decides.
int TerrainController::ChooseAlternate(const std::vector<std::string>& alternates, int percent) {
    // Each call takes one code off the front: "A;B;C" yields "A" and leaves "B;C". The code is
    // consumed even when it matches no alternate, which keeps the remaining codes in step with the
    // slots; -1 then means the slot's own segment.
    if (!listCodeTerrain.empty()) {
        std::string first = listCodeTerrain.substr(0, listCodeTerrain.find(';'));
        size_t rest = listCodeTerrain.find(';');
        listCodeTerrain = rest == std::string::npos ? "" : listCodeTerrain.substr(rest + 1);
        for (size_t i = 0; i < alternates.size(); ++i) {
            if (alternates[i] == first) return static_cast<int>(i);
        }
        return -1;
    }
    // The upper bound is exclusive, so r runs from 0 to 99: a chance of 30 accepts 0 to 29, 0
    // never accepts and 100 always does.
    int r = Random::Range(0, 100);
    if (alternates.empty() || r >= percent) return -1;
    return Random::Range(0, static_cast<int>(alternates.size()));
}

void TerrainController::PlaceSegment(GameObject& segment, bool handleSafe) {
    // Only the first segment of an empty track uses the stored start position.
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty() && listShowTerrain.back()) {
        const GameObject& last = *listShowTerrain.back();
        float direction = static_cast<float>(runFront);
        // Centres lie half of each length apart, so the edges meet. After a segment at z = 10 of
        // length 5, one of length 15 goes to 10 + 2.5 + 7.5 = 20; with runFront at -1 it would go
        // to 0.
        z = ZOf(listShowTerrain.back()) + direction * 0.5f * LengthOf(last) +
            direction * 0.5f * LengthOf(segment);
    }
    segment.transform.SetPosition(Vector3{0, 0, z});
    segment.SetActive(true);
    if (auto* info = segment.GetComponent<TerrainInformation>()) info->Restart(handleSafe);
    listShowTerrain.emplace_back(&segment);
}

// Switching the segments off matters as much as emptying the list: ChooseInstance skips active
// ones, so they would stay unavailable as alternates.
void TerrainController::ClearShownTerrain() {
    for (const Ref<GameObject>& segment : listShowTerrain) {
        if (segment) segment->SetActive(false);
    }
    listShowTerrain.clear();
}

// Without its information component a segment counts as a point of length 0.
float TerrainController::LengthOf(const GameObject& segment) {
    auto* info = segment.GetComponent<TerrainInformation>();
    return info ? info->lengthTerrain : 0;
}

float TerrainController::ZOf(const Ref<GameObject>& segment) {
    return segment ? segment->transform.position().z : 0;
}

void TerrainController::MoveZ(GameObject& segment, float dz) {
    segment.transform.Translate(Vector3{0, 0, dz});
}

std::string TerrainController::ScoreText(float score) {
    // nearbyint rounds halves to even by default, so 42.5 becomes "0000042". Longer numbers are
    // not cut.
    std::string digits = std::to_string(static_cast<long long>(std::nearbyint(score)));
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    return digits;
}

}  // namespace vantrek
