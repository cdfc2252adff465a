// Pickups and the hoverboard: what each kind does, which running family and attached model it
// brings, how it ends, and the clean-up for a continue.

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/hud/PanelShowUseItem.h"
#include "game/session/Modules.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/MoveToMagnet.h"
#include "game/visual/Effects.h"

namespace vantrek {

namespace {

// The cast turns a negative index into a huge one, so a single comparison catches both ends and
// yields an empty name.
std::string IconOf(int index) {
    const auto i = static_cast<size_t>(index);
    return i < Modules::listIconItem.size() ? Modules::listIconItem[i] : std::string{};
}

void ShowXPoint() {
    if (Text* label = Modules::textXPointPlay.Get())
        label->text = "x" + std::to_string(Modules::xPointPlayer);
}

// The result may be null when no main character is set, and it is handed on as it is to the model
// functions.
Transform* Hero() {
    GameObject* hero = Modules::mainCharacter.Get();
    return hero ? &hero->transform : nullptr;
}

}  // namespace

// Handles what depends on the touched object itself, such as its position, its letter or its
// camera point, then leaves the effect of the item to RunFunctionItem. Objects without
// ItemInformation are ignored.
void HeroController::OnTriggerEnter(Collider& other) {
    if (Modules::statusGame != StatusGame::play || onlyShowMenu >= 1) return;
    GameObject& pickup = other.gameObject();
    auto* item = pickup.GetComponent<ItemInformation>();
    if (!item) return;
    const TypeItems kind = item->typeItem;
    bool collect = true;
    switch (kind) {
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            transform().SetPosition(pickup.transform.position());
            // These two stay on the track after use. The runner is placed on them first, so that
            // the jump starts from their position.
            collect = false;
            break;
        case TypeItems::balloon: {
            transform().SetPosition(pickup.transform.position());
            // A balloon still held from before is destroyed first, since myHotAirBalloon can refer
            // to just one.
            if (GameObject* old = myHotAirBalloon.Get()) world().Destroy(old);
            // The copy is made while the pickup is still active and before its item is reset;
            // after that the original can be put away without affecting the balloon that is
            // carried.
            GameObject* copy = world().Instantiate(pickup, nullptr, pickup.transform.position(), true);
            copy->SetParent(&gameObject(), true);
            // With its colliders and its item switched off, the carried copy can neither bump into
            // things nor be picked up again.
            for (Collider* c : copy->GetComponentsInChildren<Collider>(true))
                c->SetEnabled(false);
            if (auto* copiedItem = copy->GetComponent<ItemInformation>()) copiedItem->SetEnabled(false);
            myHotAirBalloon = copy;
            item->ResetItem();
            pickup.SetActive(false);
            RunFunctionItem(kind, pickup.transform.position().x, false);
            return;
        }
        case TypeItems::challenge:
            // RunFunctionItem receives just the kind of item, so the letter and its index travel
            // through these two fields and must be set before that call.
            valueChallenge = item->valueText;
            indexChallenge = item->indexText;
            break;
        case TypeItems::nextGate:
            if (GameObject* point = item->pointFllow.Get()) {
                itemCamera = &pickup;
                // Detached so that the camera's target no longer depends on the parent.
                // SetBackObjectFollow destroys the gate after 2 seconds, or earlier if the runner
                // crashes.
                pickup.SetParent(nullptr, true);
                if (CameraController* camera = Camera()) {
                    camera->SetObjectFollow(point);
                    camera->timeFollow = 0.5f;
                }
                Invoke("SetBackObjectFollow", 2);
            }
            return;
        case TypeItems::startTunner:
            // The hoverbike is barred from here until the matching endTunner trigger allows it
            // again.
            Modules::SetAllowHoverbike(false);
            return;
        case TypeItems::endTunner:
            Modules::SetAllowHoverbike(true);
            return;
        default:
            break;
    }
    if (kind == TypeItems::coin) {
        const bool hidden = pickup.childCount() > 0 && !pickup.child(0)->activeSelf();
        // A coin already drawn by a magnet, or one whose first child is hidden, is not counted by
        // this touch.
        if (pickup.GetComponent<MoveToMagnet>() || hidden) return;
    }
    // Played before the pickup is reset and switched off.
    PlayPickupEffect(pickup);
    if (collect) {
        item->ResetItem();
        pickup.SetActive(false);
    }
    RunFunctionItem(kind, pickup.transform.position().x, false);
}

// The item is dereferenced without a test, so the caller must pass an object that has
// ItemInformation, as OnTriggerEnter does.
void HeroController::PlayPickupEffect(GameObject& pickup) {
    HighItemsController* pool = HighItemsController::Current();
    if (!pool) return;
    if (pickup.GetComponent<ItemInformation>()->typeItem == TypeItems::coin)
        pool->PlayEffectEatCoins(pickup.transform.position());
    else
        pool->PlayEffectEatItems(pickup.transform.position());
}

// Applies one item. The x of the pickup matters just for kinds that move the runner to a lane, and
// useBuy matters just for the score booster.
void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    Transform* hero = Hero();
    switch (codeItem) {
        case TypeItems::coin:
            Modules::coinPlayer += 1;
            if (Text* label = Modules::textCoinPlay.Get()) label->text = std::to_string(Modules::coinPlayer);
            Modules::PlayAudioClipFree(Modules::audioCoin, true);
            break;
        case TypeItems::key:
            Modules::totalKey += 1;
            break;
        case TypeItems::sneaker:
            // The shoes are attached on the first pickup only. A second one while they are worn
            // skips the models and just shows the panel again.
            if (!Modules::usePower) {
                Modules::SetModelUseItem(hero, codeBody, Modules::itemShoeLeft.Get(), "ShoeLeft", true);
                Modules::SetModelUseItem(hero, codeBody, Modules::itemShoeRight.Get(), "ShoeRight", true);
            }
            Modules::usePower = true;
            Modules::SetPanelShowItem(TypeItems::sneaker, IconOf(1));
            break;
        case TypeItems::magnet:
            if (!Modules::useMagnet)
                Modules::SetModelUseItem(hero, codeBody, Modules::itemMagnet.Get(), "Magnet", true);
            Modules::useMagnet = true;
            Modules::SetPanelShowItem(TypeItems::magnet, IconOf(2));
            // Runs after useMagnet is set, and changes the running family without touching a
            // flight's own kind of movement.
            SetAniAddMagnet();
            break;
        case TypeItems::jetpack:
            if (!Modules::useRocket)
                Modules::SetModelUseItem(hero, codeBody, Modules::itemRocket.Get(), "Rocket", true);
            // The flight starts in the lane of the pickup, whichever lane the runner was in or
            // moving to.
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useRocket = true;
            Modules::SetPanelShowItem(TypeItems::jetpack, IconOf(3));
            CreateEffectItemFly(1);
            SetAniAddRocket();
            JumpHero();
            break;
        case TypeItems::trampoline:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useJumper = true;
            // The trampoline gives three quarters of the flight speed boost, and it has neither a
            // model nor a countdown panel.
            CreateEffectItemFly(0.75f);
            SetAniAddJumper();
            JumpHero();
            break;
        case TypeItems::xpoint:
            // Doubles the multiplier once. From 3, numberXpoint becomes 3 and the total 6; a
            // second pickup does not make it 12. The added share is kept because the total can
            // change meanwhile: with a bought booster it reaches 7, and the end takes off 3,
            // leaving 4.
            if (!Modules::useXPoint) {
                Modules::numberXpoint = Modules::xPointPlayer;
                Modules::xPointPlayer += Modules::numberXpoint;
                Modules::ShowPanelEffectAddPoint(Modules::numberXpoint, Vector3::zero(),
                                                 Modules::containEffectAddPoint.Get(), 0.3f);
                // The label is refreshed after the same 0.3 that is passed to the effect panel.
                Invoke("UpdateXPoint", 0.3);
            }
            Modules::useXPoint = true;
            Modules::SetPanelShowItem(TypeItems::xpoint, IconOf(4));
            break;
        case TypeItems::hoverboard:
            Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
            break;
        case TypeItems::scoreBooster:
            // A bought booster raises the multiplier at once, while one found on the track goes
            // into the stock, up to its limit.
            if (useBuy) {
                Modules::xPointPlayer += 1;
                Modules::ShowPanelEffectAddPoint(1, Vector3::zero(), Modules::containEffectAddPoint.Get(),
                                                 0.3f);
                Invoke("UpdateXPoint", 0.3);
            } else {
                Modules::totalScoreBooster =
                    std::min(Modules::totalScoreBooster + 1, Modules::maxScorebooster);
            }
            break;
        case TypeItems::headStart:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + 1, Modules::maxHeadstart);
            break;
        case TypeItems::mysteryBox:
            Modules::totalMysteryBox += 1;
            break;
        case TypeItems::hoverbike:
            // Follows the same sequence as the jetpack, with the cable model and flag.
            if (!Modules::useCable)
                Modules::SetModelUseItem(hero, codeBody, Modules::itemCable.Get(), "Cable", true);
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useCable = true;
            Modules::SetPanelShowItem(TypeItems::hoverbike, IconOf(5));
            CreateEffectItemFly(1);
            SetAniAddCable();
            JumpHero();
            break;
        case TypeItems::balloon:
            TakeBalloon(pointXItems);
            break;
        case TypeItems::missions:
            Modules::TakeMissionToken();
            break;
        case TypeItems::challenge:
            // The panel appears for 2 seconds if the letter was accepted and there is challenge
            // data to show.
            if (Modules::TakeChallengeLetter(valueChallenge, indexChallenge) &&
                !Modules::dataChallengeUse.empty()) {
                if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(true);
                Invoke("AudoHideChallenge", 2);
            }
            break;
        case TypeItems::roadBonus:
            TakeRoadBonus(pointXItems);
            break;
        case TypeItems::boxBonus:
            TakeBoxBonus();
            break;
        // Nothing to do here: OnTriggerEnter handles these three and returns before calling this
        // method.
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            break;
    }
}

// Gives the delayed call a method it can find by name; the Invoke strings must match it.
void HeroController::UpdateXPoint() {
    ShowXPoint();
}

void HeroController::AudoHideChallenge() {
    if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
}

// Moves the running family to its magnet variant. Other families, the jumper's for one, stay as
// they are, and the clip restarts only on a real change, so a second magnet does not interrupt the
// run.
void HeroController::SetAniAddMagnet() {
    const TypeAniRun before = typeAniRun;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            typeAniRun = TypeAniRun::runMagnet;
            break;
        case TypeAniRun::runSkis:
            typeAniRun = TypeAniRun::runSkisMagnet;
            break;
        case TypeAniRun::runRocket:
            typeAniRun = TypeAniRun::runRocketMagnet;
            break;
        case TypeAniRun::runCable:
            typeAniRun = TypeAniRun::runCableMagnet;
            break;
        default:
            break;
    }
    if (typeAniRun != before) PlayEndedFamilyClip();
    ResetDown(false, false);
}

void HeroController::SetAniAddRocket() {
    // A rocket and a cable cannot be used together, so the other's countdown is ended before the
    // new family is chosen.
    RemoveProgress(TypeItems::hoverbike);
    skisHide = Modules::HideModelUseItem(Hero(), "Skis");
    // Catches a cable still marked as in use after that, for instance when there is no panel
    // container and RemoveProgress returned early.
    if (Modules::useCable) {
        Modules::useCable = false;
        Modules::RemoveModelUseItem(Hero(), "Cable");
    }
    Modules::useJumper = false;
    // Set from the flag rather than from the old family, so a magnet picked up earlier stays
    // visible in flight.
    typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
    PlayRunClip(typeAniRun);
}

void HeroController::SetAniAddCable() {
    RemoveProgress(TypeItems::jetpack);
    skisHide = Modules::HideModelUseItem(Hero(), "Skis");
    if (Modules::useRocket) {
        Modules::useRocket = false;
        Modules::RemoveModelUseItem(Hero(), "Rocket");
    }
    Modules::useJumper = false;
    typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
    PlayRunClip(typeAniRun);
}

void HeroController::SetAniAddJumper() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    skisHide = Modules::HideModelUseItem(Hero(), "Skis");
    // False keeps the fall clip from being started just before the jump clip below.
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    // The same family is used with or without a magnet.
    typeAniRun = TypeAniRun::runJumper;
    CallAniNew(aniRunJumper, TypeAniRun::runJumper, false, 1, 0, -1);
    ResetDown(false, false);
}

// With setAni false just the flag, the model and the reference go, and the caller looks after the
// animation. In a flight the family is not a board one, so it is left alone.
void HeroController::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    Modules::RemoveModelUseItem(Hero(), "Skis");
    skisNow = nullptr;
    if (!setAni) return;
    if (typeAniRun == TypeAniRun::runSkisMagnet) {
        typeAniRun = TypeAniRun::runMagnet;
        PlayEndedFamilyClip();
    } else if (typeAniRun == TypeAniRun::runSkis) {
        typeAniRun = TypeAniRun::runNormal;
        PlayEndedFamilyClip();
    }
    ResetDown(false, false);
}

void HeroController::PlayEndedFamilyClip() {
    // A countdown that ran out just before a balloon was taken ends while it flies: the balloon's
    // clips drive the flight, and the landing starts the new family's run clip.
    if (Modules::statusGame != StatusGame::flyScene) PlayRunClip(typeAniRun);
}

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    Modules::RemoveModelUseItem(Hero(), "ShoeLeft");
    Modules::RemoveModelUseItem(Hero(), "ShoeRight");
}

// The reverse of SetAniAddMagnet: each magnet variant goes back to its plain family, so a board
// ride or a flight continues without the magnet.
void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    Modules::RemoveModelUseItem(Hero(), "Magnet");
    if (!setAni) return;
    const TypeAniRun before = typeAniRun;
    switch (typeAniRun) {
        case TypeAniRun::runMagnet:
            typeAniRun = TypeAniRun::runNormal;
            break;
        case TypeAniRun::runSkisMagnet:
            typeAniRun = TypeAniRun::runSkis;
            break;
        case TypeAniRun::runRocketMagnet:
            typeAniRun = TypeAniRun::runRocket;
            break;
        case TypeAniRun::runCableMagnet:
            typeAniRun = TypeAniRun::runCable;
            break;
        default:
            break;
    }
    if (typeAniRun != before) PlayEndedFamilyClip();
    ResetDown(false, false);
}

void HeroController::RemoveXPointItem() {
    // The flag guards the subtraction, so a repeated call cannot take the added share off twice.
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        ShowXPoint();
    }
    Modules::useXPoint = false;
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    RemoveEffectItemFly();
    if (setAni) SetAniRemoveJumperRocketCable();
}

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    Modules::RemoveModelUseItem(Hero(), "Rocket");
    RemoveEffectItemFly();
    if (setAni) SetAniRemoveJumperRocketCable();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    Modules::RemoveModelUseItem(Hero(), "Cable");
    RemoveEffectItemFly();
    if (setAni) SetAniRemoveJumperRocketCable();
}

// Relies on typeAniRun still naming the flight that ended, so it must run before that is changed.
// A hero without the matching fall clip skips it, and SetAniAfterFall follows in either case.
void HeroController::SetAniRemoveJumperRocketCable() {
    if ((typeAniRun == TypeAniRun::runRocket || typeAniRun == TypeAniRun::runRocketMagnet) &&
        !aniFallRocket.empty())
        CallAniNew(aniFallRocket, TypeAniRun::fallRocket, false, 1, 0, -1);
    else if (typeAniRun == TypeAniRun::runJumper && !aniFallJumper.empty())
        CallAniNew(aniFallJumper, TypeAniRun::fallJumper, false, 1, 0, -1);
    else if ((typeAniRun == TypeAniRun::runCable || typeAniRun == TypeAniRun::runCableMagnet) &&
             !aniFallCable.empty())
        CallAniNew(aniFallCable, TypeAniRun::fallCable, false, 1, 0, -1);
    SetAniAfterFall();
}

// Ends an item through its countdown panel, found by kind. If no panel shows that item nothing
// happens, so callers may ask without checking first.
void HeroController::RemoveProgress(TypeItems codeItem) {
    GameObject* panels = Modules::containMesItems.Get();
    if (!panels) return;
    for (GameObject* child : panels->children())
        if (auto* panel = child->GetComponent<PanelShowUseItem>(); panel && panel->codeItemNow == codeItem)
            panel->RemovePanel(true);
}

void HeroController::CreateEffectItemFly(float speedMore) {
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    Effects::Play(Modules::parSpeedFly.Get());
    // The body is twice as wide in flight. The width is worked out from the stored original, not
    // the present scale, so a second flight before the first has ended does not make it four times
    // as wide.
    if (GameObject* body = myCollider.Get()) body->transform.localScale.x = originScaleX * 2;
}

void HeroController::RemoveEffectItemFly() {
    // The factor goes back to 1 whatever it was, so a slowdown is cleared as well as a boost.
    Modules::speedAddMoreUse = 1;
    Effects::Stop(Modules::parSpeedFly.Get());
    if (GameObject* body = myCollider.Get()) body->transform.localScale.x = originScaleX;
}

void HeroController::SetLaneFollowItem(float pointItems) {
    const int r = Mathf::RoundToInt(pointItems);
    // Rounded x values from -1 to 1 mean the middle lane, larger ones a side lane: 1.4 rounds to 1
    // and gives lane 0, 2.6 rounds to 3 and gives lane 1, -2.6 gives lane -1.
    const int lane = r < -1 ? -1 : (r > 1 ? 1 : 0);
    numberLaneOld = numberLaneNew = lane;
    SetPositionX(static_cast<float>(lane) * moveLeftRight);
    // Stored after the move, so a later bounce returns to this lane and not to the one left
    // behind.
    oldPointBefore = transform().position();
}

void HeroController::UseSkis() {
    if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis()) return;
    // The tutorial's hoverboard step cannot wait for a stock the player may not have: with none, it
    // gives the board it asks the player to try, which the ride then uses up.
    if (Modules::gameGuide == "YES" && Modules::stepGuide == 4 && Modules::totalSkis < 1)
        Modules::totalSkis = 1;
    if (Modules::totalSkis < 1) return;
    // In the tutorial this turns step 4 into 5 when it was the board's turn. At another step the
    // number stays different from 5 and the next line leaves before a board is spent.
    UpdateGuide(4);
    if (Modules::gameGuide == "YES" && Modules::stepGuide != 5) return;
    Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
    Modules::SetPanelShowItem(TypeItems::hoverboard, IconOf(0));
    Modules::useSkis = true;
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    skisNow = Modules::SetModelUseItem(&transform(), codeBody, mySkis.Get(), "Skis", true);
    // The old family is kept because the two lines below overwrite it, and the branch without a
    // call clip still needs to know which run to replace.
    const TypeAniRun before = typeAniRun;
    if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
    if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
    // With a call clip the runner is first shown mounting the board; without one the riding clip
    // starts straight away and any slowdown is lifted.
    if (!aniCallSkis.empty()) {
        CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1, 0, -1);
    } else {
        RemoveSpeedSlow();
        if (before == TypeAniRun::runMagnet)
            CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet, false, 1, 0, -1);
        if (before == TypeAniRun::runNormal) CallAniNew(aniRunSkis, TypeAniRun::runSkis, false, 1, 0, -1);
    }
    ResetDown(false, false);
}

void HeroController::ResetItemUse() {
    Transform* hero = Hero();
    // Models are found by name, so these strings must match the ones they were attached under.
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"})
        Modules::RemoveModelUseItem(hero, name);
    // Takes back the share added by the point doubler, so the next stretch does not start from the
    // raised multiplier.
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        ShowXPoint();
    }
}

}  // namespace vantrek
