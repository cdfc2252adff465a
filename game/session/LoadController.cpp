#include "game/session/LoadController.h"

#include "engine/core/World.h"
#include "game/session/Modules.h"
#include "game/session/RunEffectPanel.h"
#include "game/track/CreatePoolTerrains.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(LoadController);

void LoadController::Reflect(ClassBuilder<LoadController>& t) {
    t.Field("nameSceneLoad", &LoadController::nameSceneLoad)
        .Field("poolTerrains", &LoadController::poolTerrains)
        .Field("poolOthers", &LoadController::poolOthers)
        .Field("imgProgress", &LoadController::imgProgress)
        .Field("colorStart", &LoadController::colorStart)
        .Field("colorEnd", &LoadController::colorEnd)
        .Field("effectPanel", &LoadController::effectPanel);
    t.Method("CallStart", &LoadController::CallStart)
        .Method("CallRun", &LoadController::CallRun)
        .Method("CheckProgress", &LoadController::CheckProgress)
        .Method("NextScene", &LoadController::NextScene);
}

CreatePoolTerrains* LoadController::Pool() const {
    return poolTerrains ? poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr;
}

void LoadController::CallStart() {
    // The pools outlive the loading screen. Shown again in the same process, the screen keeps the pools
    // already built rather than piling up a second set beside them.
    KeepEarlierPool(poolTerrains, Modules::poolTerrains);
    KeepEarlierPool(poolOthers, Modules::poolOthers);
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    Invoke("CallRun", waitBeforePool);
}

void LoadController::KeepEarlierPool(Ref<GameObject>& own, const Ref<GameObject>& earlier) {
    if (!earlier || earlier == own) return;
    if (GameObject* mine = own.Get()) world().Destroy(mine);
    own = earlier;
}

void LoadController::CallRun() {
    if (CreatePoolTerrains* pool = Pool(); pool && pool->totalObject == 0) pool->CallStart();
    Invoke("CheckProgress", progressInterval);
}

void LoadController::CheckProgress() {
    // Without a pool, or with one that has no segments to make, there is nothing to wait for: the bar
    // is full at once instead of waiting for ever.
    const CreatePoolTerrains* pool = Pool();
    const float fill = pool && pool->totalObject > 0 ? pool->GetPercent() : 1.0f;
    if (Image* bar = imgProgress.Get()) {
        bar->fillAmount = fill;
        bar->color = Color::Lerp(colorStart, colorEnd, fill);
    }
    if (fill < 1) {
        Invoke("CheckProgress", progressInterval);
        return;
    }
    if (GameObject* effect = effectPanel.Get()) {
        effect->SetActive(true);
        if (auto* panel = effect->GetComponent<RunEffectPanel>()) panel->CallClose();
    }
    Invoke("NextScene", waitAfterPool);
}

void LoadController::NextScene() {
    CancelInvoke();
    world().LoadSceneAsync(nameSceneLoad);
}

}  // namespace vantrek
