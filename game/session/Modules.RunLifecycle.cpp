// The life of one run: the session reset, the paid continue, the end of a run with the first-run
// bonus, and the pacing of interstitials. The parts on scene objects (character, chaser, pages, ads)
// are reached by name, and skipped when they are not in the scene.
#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ads/InterstitialPacing.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/ItemInformation.h"
#include "game/visual/Effects.h"

namespace vantrek {
namespace {

constexpr float kDropHeight = 0.3f;

void SetAllPowerUps(bool value) {
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = value;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = value;
}

void DestroyChildren(GameObject* parent) {
    if (!parent) return;
    for (GameObject* child : parent->children())
        parent->world().Destroy(child);
}

GameObject* AdsController() {
    World* world = World::Current();
    return world ? world->Find("/ADSController") : nullptr;
}

// Shows one page in place of the main page and starts it. A scene without that page goes straight
// back to the menu rather than leaving the player in front of nothing.
void ShowPageInsteadOfMain(GameObject* page, std::string_view component) {
    if (!page) {
        if (PageMainGame* main = PageMainGame::OnMainCamera()) main->ResetGame();
        return;
    }
    SetShown(page, true);
    SetShown(Modules::containMainGame.Get(), false);
    CallOnChild(page, "MainCamera", component, "CallStart");
}

// The way ahead of a continued run is cleared of obstacles and pickups, but not of the gates and
// tunnel markers that the track itself needs.
bool KeepsItsPlace(TypeItems type) {
    return type == TypeItems::nextGate || type == TypeItems::startTunner || type == TypeItems::endTunner;
}

void ClearAroundCharacter() {
    GameObject* character = Modules::mainCharacter.Get();
    if (!character) return;
    const float radius = Modules::rangeReborn * Modules::speedGame;
    for (Collider* collider :
         Physics::OverlapSphere(character->transform.position(), radius, ~0, QueryTriggers::collide)) {
        GameObject& hit = collider->gameObject();
        if (auto* barrier = hit.GetComponent<BarrierInformation>();
            barrier && barrier->parentBarrier && !barrier->neverDestroy) {
            GameObject* parent = barrier->parentBarrier.Get();
            if (auto* controller = parent->GetComponent<BarrierController>()) controller->ResetBarrier();
            parent->SetActive(false);
        }
        if (auto* item = hit.GetComponent<ItemInformation>(); item && !KeepsItsPlace(item->typeItem)) {
            item->ResetItem();
            hit.SetActive(false);
        }
    }
}

}  // namespace

void Modules::ResetRunValues() {
    startBonusRoad = false;
    speedGame = 0.78f;
    speedAddMoreUse = 1;
    coinPlayer = 0;
    scorePlayer = 0;
    xPointPlayer = 1;
    numberXpoint = 1;
    SetAllPowerUps(false);
    allowUseHoverbike = true;
    distanceEnemy = 1;
}

Vector3 Modules::RunStartPoint() {
    return Vector3{0, pointHeroTerrain + kDropHeight, 0};
}

void Modules::ResetGame() {
    statusGame = StatusGame::menu;
    ResetRunValues();
    timeSaveMe = 0;
    totalMysteryBox = 0;
    pitchCoin = 0.95f;
    oldTime = 0;
    showScorePlay = false;
    runGameOverEffect = false;
    getPointFirst = false;
    SetShown(panelCrackGlass.Get(), false);
    CallOn(listResources.Get(), "LoadListEnemy", "CallStart");
    // The run's panels, the mission and challenge ones included, never stay over the menu.
    for (const Ref<GameObject>& panel :
         {panelHighScoreNow, panelViewEnemy, panelBonus, panelBGEffectBonus, panelTextEffectBonus,
          panelTextEffectWinLose, parentResultOnline, panelMissions, panelChallenge})
        SetShown(panel.Get(), false);
    if (gameGuide == "YES") {
        stepGuide = 0;
        if (GameObject* guide = panelGameGuide.Get()) {
            for (GameObject* child : guide->children())
                child->SetActive(true);
            if (GameObject* text = guide->FindDeep("TextGuide"))
                if (auto* label = text->GetComponent<Text>()) label->text = "Swipe left";
            if (GameObject* arrow = guide->FindDeep("ArrowGuide"))
                arrow->transform.SetLocalEulerAngles({0, 0, 0});
            if (GameObject* icon = guide->FindDeep("IconItemBuy"))
                if (auto* image = icon->GetComponent("Image")) image->SetEnabled(false);
        }
    }
    DestroyChildren(containButtonBuy.Get());
    DestroyChildren(containMesItems.Get());
    if (Text* label = textXPointPlay.Get()) label->text = "x" + std::to_string(xPointPlayer);
    CallOn(poolOthers.Get(), "HighItemsController", "ResetAllItems");
    startViewOnline = false;
}

int Modules::CostReborn() {
    // 2^n keys for the (n + 1)-th continue of a run; capped where an int would overflow.
    return 1 << std::clamp(timeSaveMe, 0, 30);
}

bool Modules::HandleReborn() {
    const int cost = CostReborn();
    if (totalKey < cost) return false;
    totalKey -= cost;
    SaveKey();
    ContinueRun();
    return true;
}

void Modules::ContinueRun() {
    GameObject* character = mainCharacter.Get();
    CallOn(character, "HeroController", "ResetItemUse");
    RebornGame();
    CallOn(character, "HeroController", "ReStart");
    if (character) Effects::PlayAt(parReborn.Get(), character->transform.position());
    PlayAudioClipFree(audioParReborn, false);
    ClearAroundCharacter();
    if (PageMainGame* page = PageMainGame::OnMainCamera())
        CallOn(page->createEnemyLeft.Get(), "EnemyController", "ReStart", {false});
    SetFieldOn(character, "HeroController", "statusHero", "run");
}

void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1;
    SetAllPowerUps(false);
    distanceEnemy = 2;
    timeSaveMe += 1;
    SetShown(panelCrackGlass.Get(), false);
    runGameOverEffect = false;
    getPointFirst = false;
}

void Modules::EndRun() {
    if (bonusFirst < 1)
        ShowBonusFirst();
    else
        HandleGameOver();
}

void Modules::ShowBonusFirst() {
    totalCoin += 5000;
    SaveCoin();
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    SetShown(bonusFirstBox.Get(), true);
    FireTrigger(bonusFirstBox.Get(), "TriOpen");
}

void Modules::BankRun() {
    UpdateIndexRunTerrain();
    totalCoin += coinPlayer;
    SaveCoin();
    SaveRunStock();
}

void Modules::SaveRunStock() {
    // What the run picked up besides coins (keys, hoverboards, head starts, score boosters) is only
    // counted in the session until here; a player who quits after the run would lose it otherwise.
    SaveKey();
    SaveSkis();
    SaveHeadStart();
    SaveScoreBooster();
}

void Modules::HandleGameOver() {
    CheckShowAds();
    showScorePlay = true;
    BankRun();
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        newBestSinceMenu = true;
        ShowPageInsteadOfMain(containHighScore.Get(), "PageHighScore");
    } else if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        ShowPageInsteadOfMain(containOpenBox.Get(), "PageOpenMysteryBox");
    } else {
        ShowPageInsteadOfMain(containAchievement.Get(), "PageAchievement");
    }
}

void Modules::CheckShowAds() {
    if (runTimeShowInterstitial < timeShowInterstitial - 1) {
        ++runTimeShowInterstitial;
        return;
    }
    // A call that is due but not allowed keeps its turn: the next allowed call shows the ad.
    const PageMainGame* page = PageMainGame::OnMainCamera();
    const bool dialogShowing = page && !page->CheckNoMessageShow();
    if (!InterstitialPacing::Allows(secondsPlayedSinceInterstitial, timeSaveMe > 0, dialogShowing)) return;
    CallOn(AdsController(), "ADSController", "ShowInterstitial");
    runTimeShowInterstitial = 0;
    secondsPlayedSinceInterstitial = 0;
}

void Modules::SetAllowHoverbike(bool valueSet) {
    if (allowUseHoverbike == valueSet) return;
    allowUseHoverbike = valueSet;
    GameObject* buttons = containButtonBuy.Get();
    if (!buttons) return;
    for (GameObject* button : buttons->children()) {
        Component* item = button->GetComponent("ButtonItemBuy");
        const FieldInfo* code = item ? item->classInfo().FindField("codeItem") : nullptr;
        if (!code || code->get(item) != "headStart") continue;
        GameObject* lock = button->FindDeep("IconLock");
        if (!lock) continue;
        if (Component* image = lock->GetComponent("Image")) image->SetEnabled(!valueSet);
        for (GameObject* part : lock->children())
            part->SetActive(!valueSet);
    }
}

}  // namespace vantrek
