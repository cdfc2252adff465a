/*
 * Decides in CallStart whether a pickup is laid on this pass and which model it wears, then spins,
 * reveals and retires it from the physics step. Refusal at any stage switches the object off, and
 * startNow is set only at the end, so FixedUpdate works on fully prepared pickups alone. Coins and
 * sky pickups start with their children hidden, and TryReveal shows them later, once for each
 * CallStart.
 */
#include "game/track/ItemInformation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/session/Modules.h"
#include "game/track/HighItemsController.h"
#include "game/track/MoveToMagnet.h"
#include "game/track/TrackPresence.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ItemInformation);

void ItemInformation::Reflect(ClassBuilder<ItemInformation>& t) {
    t.Field("typeItem", &ItemInformation::typeItem)
        .Field("percentShow", &ItemInformation::percentShow)
        .Field("objectOther", &ItemInformation::objectOther,
               Optional{"a pickup that brings out no substitute when it is absent"})
        .Field("pointFllow", &ItemInformation::pointFllow,
               Optional{"only a gate that the camera follows has one"})
        .Field("meshShow", &ItemInformation::meshShow,
               Optional{"the model a mission token or challenge letter shows, made as it is laid"})
        .Field("speedRotate", &ItemInformation::speedRotate)
        .Field("heightItem", &ItemInformation::heightItem)
        .Field("valueText", &ItemInformation::valueText)
        .Field("indexText", &ItemInformation::indexText)
        .Field("checkShowItems", &ItemInformation::checkShowItems)
        .Field("startNow", &ItemInformation::startNow)
        .Method("CallStart", &ItemInformation::CallStart)
        .Method("ResetItem", &ItemInformation::ResetItem);
}

void ItemInformation::CallStart() {
    GameObject& self = gameObject();
    bool flying = Modules::useRocket || Modules::useCable;
    bool noMission = typeItem == TypeItems::missions && Modules::dataMissionsUse.empty();
    bool noChallenge = typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty();
    // These refusals come before the draw, so they bring out no substitute. While useRocket or
    // useCable is set, only pickups marked heightItem get past.
    if (Modules::gameGuide == "YES" || !TrackPresence::StateAllows(transform().position().z) ||
        (flying && !heightItem) || noMission || noChallenge) {
        self.SetActive(false);
        return;
    }
    if (Random::Range(0, 100) >= percentShow) {
        TrackPresence::BringOutSubstitute(objectOther.Get());
        self.SetActive(false);
        return;
    }
    if (RevealsLater()) {
        for (GameObject* child : self.children())
            child->SetActive(false);
        checkShowItems = true;
    }
    if (!ChooseTokenModel()) {
        self.SetActive(false);
        return;
    }
    startNow = true;
}

// Mission tokens wear the model of the current mission item, challenge letters the model of the
// next letter still missing from the word; false when a letter has no model to show.
bool ItemInformation::ChooseTokenModel() {
    if (typeItem == TypeItems::missions) {
        auto index = static_cast<size_t>(Modules::indexItemMissions);
        // The sign is tested on the int, because a negative index turns into a huge size_t in the
        // cast above.
        if (Modules::indexItemMissions < 0 || index >= Modules::listMissions.size()) return false;
        ShowModel(Modules::listMissions[index].model.Get());
        return meshShow.Get() != nullptr;
    }
    if (typeItem != TypeItems::challenge) return true;
    // The count of collected letters doubles as the index of the next one: with 2 collected, entry
    // 2, the third letter, is wanted. A complete word leaves nothing to show, and CallStart then
    // switches the token off.
    size_t collected = Modules::listTextColect.size();
    if (collected >= Modules::listTextRequire.size()) return false;
    valueText = Modules::listTextRequire[collected];
    indexText = static_cast<int>(collected);
    for (const ListChallengeClass& letter : Modules::listChallenge) {
        if (letter.value == valueText) {
            ShowModel(letter.model.Get());
            return meshShow.Get() != nullptr;
        }
    }
    return false;
}

// Replaces the copy made on an earlier pass, so that models do not pile up under the pickup. A
// null model leaves meshShow null, which ChooseTokenModel reports as failure.
void ItemInformation::ShowModel(GameObject* model) {
    if (meshShow) world().Destroy(meshShow.Get());
    meshShow = nullptr;
    if (!model) return;
    meshShow = world().Instantiate(*model, &gameObject(), Vector3{}, false);
}

void ItemInformation::ResetItem() {
    startNow = false;
    if (meshShow) meshShow->transform.localRotation = Quaternion{};
}

void ItemInformation::FixedUpdate() {
    if (!startNow) return;
    if (meshShow && meshShow->activeInHierarchy()) {
        Transform& spin = meshShow->transform;
        spin.localRotation =
            spin.localRotation * Quaternion::Euler(Vector3{0, speedRotate * Time::fixedDeltaTime(), 0});
    }
    // Outside play, a pickup behind the character stays on.
    if (Modules::statusGame == StatusGame::play && transform().position().z <= -Modules::rangeHireBack) {
        gameObject().SetActive(false);
        return;
    }
    TryReveal();
}

void ItemInformation::TryReveal() {
    if (!RevealsLater() || !checkShowItems || gameObject().GetComponent<MoveToMagnet>()) return;
    bool flying = Modules::useRocket || Modules::useCable;
    // Sky pickups wait for useRocket, useCable or useJumper. Ground coins wait until neither
    // useRocket nor useCable is set; useJumper does not hold them back.
    if (heightItem ? !(flying || Modules::useJumper) : flying) return;
    float z = transform().position().z;
    GameObject* hero = Modules::mainCharacter.Get();
    float heroZ = hero ? hero->transform.position().z : 0;
    // Reveals only between the character and rangeShowCoin: with the character at 0 and a range of
    // 60, a coin at 60 appears and one at 61 waits. One already level with the character stays
    // hidden.
    if (z > Modules::rangeShowCoin || z <= heroZ) return;
    if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play) {
        if (auto* sky = HighItemsController::Current()) sky->PlayEffectCoin(&gameObject());
    }
    for (GameObject* child : gameObject().children())
        child->SetActive(true);
    // Ends the search, so the effect and the switching on do not repeat at every physics step.
    checkShowItems = false;
}

}  // namespace vantrek
