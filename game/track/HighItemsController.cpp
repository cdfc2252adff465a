/*
 * Keeps a row of coins going high above the track while the character is in the air, drawing on
 * pools of objects that are switched on and off. FixedUpdate watches the coin laid last and, once
 * it has come near enough, has LayNextCoin place another at the far end. The run counters decide
 * when PlacePowerUps adds pickups beside the row and when ChangeLane moves it. PlaceInSky puts
 * objects in position and lets their ItemInformation decide whether they stay. The effect methods
 * are separate from this and take a free effect from their own lists.
 */
#include "game/track/HighItemsController.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/session/Modules.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"
#include "game/track/TrackEffect.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(HighItemsController);

void HighItemsController::Reflect(ClassBuilder<HighItemsController>& t) {
    t.Field("heighItems", &HighItemsController::heighItems)
        .Field("farMaxItems", &HighItemsController::farMaxItems)
        .Field("rangeChange", &HighItemsController::rangeChange)
        .Field("percentItems", &HighItemsController::percentItems)
        .Field("listCoins", &HighItemsController::listCoins)
        .Field("listItems", &HighItemsController::listItems)
        .Field("listParCoins", &HighItemsController::listParCoins)
        .Field("listParEatCoins", &HighItemsController::listParEatCoins)
        .Field("listParEatItems", &HighItemsController::listParEatItems)
        .Field("lockAllItem", &HighItemsController::lockAllItem)
        .Field("oldIndexCoins", &HighItemsController::oldIndexCoins)
        .Field("runCoinLane", &HighItemsController::runCoinLane)
        .Field("totalCoinLane", &HighItemsController::totalCoinLane)
        .Field("indexLane", &HighItemsController::indexLane)
        .Field("oldLane", &HighItemsController::oldLane)
        .Method("ResetAllItems", &HighItemsController::ResetAllItems)
        .Method("PlayEffectEatCoins", &HighItemsController::PlayEffectEatCoins)
        .Method("PlayEffectEatItems", &HighItemsController::PlayEffectEatItems);
}

HighItemsController* HighItemsController::Current() {
    GameObject* pool = Modules::poolOthers.Get();
    return pool ? pool->GetComponent<HighItemsController>() : nullptr;
}

namespace {

// Bouncing counts as flying here, whereas ItemInformation tests useJumper separately from the
// rocket and the cable.
bool Flying() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

// A pickup without ItemInformation passes for a coin, so the flight filter in PlacePowerUps lets
// it through.
TypeItems KindOf(const Ref<GameObject>& pickup) {
    auto* item = pickup ? pickup->GetComponent<ItemInformation>() : nullptr;
    return item ? item->typeItem : TypeItems::coin;
}

}  // namespace

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!Flying()) {
        // lockAllItem makes the clearing happen once after a flight instead of on each step on the
        // ground. It starts out true, so nothing is cleared before the first flight.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    // The remainder keeps the stored index inside the list.
    GameObject* last = listCoins[static_cast<size_t>(oldIndexCoins) % listCoins.size()].Get();
    if (!last) return;
    if (!last->activeSelf()) {
        // The first coin after a pause of the sky rows starts a new run in the current lane.
        last->SetActive(true);
        PlaceInSky(*last, 5.0f * static_cast<float>(indexLane));
        StartLaneRun();
        return;
    }
    // With farMaxItems 50 and distance 5, the next coin waits until the last one has scrolled to z
    // 45 or nearer, which sets the spacing of the row.
    if (last->transform.position().z > farMaxItems - distance) return;
    LayNextCoin();
}

void HighItemsController::StartLaneRun() {
    // The coin just laid counts as the first, so a total of 15 allows 14 more before the lane
    // changes.
    runCoinLane = 1;
    totalCoinLane = Random::Range(Mathf::RoundToInt(rangeChange.x), Mathf::RoundToInt(rangeChange.y));
}

void HighItemsController::LayNextCoin() {
    size_t index = 0;
    // Empty entries and coins in use are skipped. If none is free, nothing is laid and the next
    // step tries again.
    while (index < listCoins.size() && (!listCoins[index] || listCoins[index]->activeSelf()))
        ++index;
    if (index == listCoins.size()) return;
    GameObject& coin = *listCoins[index];
    coin.SetActive(true);
    float x = 5.0f * static_cast<float>(indexLane);
    // Lanes lie 5 apart and ChangeLane moves between the middle and one side, so one of the two
    // lanes is 0 and the midpoint is 2.5 times the other: from 0 to -1 gives -2.5, from 1 to 0
    // gives 2.5.
    if (oldLane != indexLane) {
        // One coin half way between the lanes shows where the row is going.
        x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    PlaceInSky(coin, x);
    oldIndexCoins = static_cast<int>(index);
    ++runCoinLane;
    // The test for equality gives a run one chance at power-ups, about half way through its
    // shortest length: 0.5 × 15 rounds to 8, so at the eighth count. While bouncing, the
    // percentage roll does not matter.
    if (runCoinLane == Mathf::RoundToInt(0.5 * rangeChange.x) &&
        (Random::Range(0, 100) < percentItems || Modules::useJumper))
        PlacePowerUps();
    if (runCoinLane >= totalCoinLane) ChangeLane();
}

void HighItemsController::PlacePowerUps() {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < listItems.size(); ++i) {
        if (!listItems[i] || listItems[i]->activeSelf()) continue;
        TypeItems kind = KindOf(listItems[i]);
        // Another flight power-up is only offered to a character bouncing off a trampoline.
        if (!Modules::useJumper && (kind == TypeItems::jetpack || kind == TypeItems::hoverbike)) continue;
        candidates.push_back(i);
    }
    // 1 asks for two pickups and 0 for one; bouncing always asks for two. If two are wanted and
    // fewer than two are free, none is placed.
    int pair = Modules::useJumper ? 1 : Random::Range(0, 2);
    std::vector<int> lanes;
    if (pair == 1 && candidates.size() >= 2) {
        if (indexLane == -1)
            lanes = {0, 1};
        else if (indexLane == 1)
            lanes = {0, -1};
        else
            lanes = {-1, 1};
    } else if (pair == 0 && !candidates.empty()) {
        // The lanes chosen here, as for a pair, leave out the lane of the coin row.
        lanes = {indexLane != 0 ? 0 : (Random::Range(0, 2) == 0 ? 1 : -1)};
    }
    for (int lane : lanes) {
        auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        GameObject& pickup = *listItems[candidates[pick]];
        pickup.SetActive(true);
        PlaceInSky(pickup, 5.0f * static_cast<float>(lane));
        // Removing the pick keeps a pair from using the same object twice. The list cannot run
        // out, as there are never more lanes than candidates.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void HighItemsController::PlaceInSky(GameObject& pickup, float x) {
    pickup.transform.SetPosition(Vector3{x, heighItems, farMaxItems});
    // The position must be set first because CallStart judges the pickup by its z. CallStart may
    // also switch the object off, so callers activate it before coming here and not after.
    if (auto* item = pickup.GetComponent<ItemInformation>()) item->CallStart();
    // Hung on the farthest segment, the pickup scrolls towards the character with the track.
    if (auto* track = TerrainController::Current(); track && !track->listShowTerrain.empty()) {
        if (GameObject* farthest = track->listShowTerrain.back().Get()) pickup.SetParent(farthest, true);
    }
}

void HighItemsController::ChangeLane() {
    oldLane = indexLane;
    // From a side the row returns to the middle, and from the middle it goes to either side, so it
    // never crosses two lanes at once.
    indexLane = indexLane != 0 ? 0 : (Random::Range(0, 2) == 0 ? -1 : 1);
    StartLaneRun();
}

// Lane and index are kept, so on the next flight FixedUpdate finds the last coin switched off and
// starts again in the same lane.
void HighItemsController::ResetAllItems() {
    for (const Ref<GameObject>& coin : listCoins) {
        if (coin) coin->SetActive(false);
    }
    for (const Ref<GameObject>& item : listItems) {
        if (item) item->SetActive(false);
    }
}

void HighItemsController::PlayEffectCoin(GameObject* parent) {
    GameObject* effect = TrackEffect::FirstFree(listParCoins);
    if (!effect || !parent) return;
    // Hung on the parent at its origin, the effect travels with the pickup.
    effect->SetParent(parent, false);
    effect->transform.localPosition = Vector3{};
    TrackEffect::Play(*effect);
}

void HighItemsController::PlayEffectEatCoins(Vector3 pointShow) {
    if (GameObject* effect = TrackEffect::FirstFree(listParEatCoins)) TrackEffect::PlayAt(*effect, pointShow);
}

void HighItemsController::PlayEffectEatItems(Vector3 pointShow) {
    if (GameObject* effect = TrackEffect::FirstFree(listParEatItems)) TrackEffect::PlayAt(*effect, pointShow);
}

}  // namespace vantrek
