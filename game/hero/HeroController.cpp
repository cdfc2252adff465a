/*
 * Runs the hero's frame loop and its start, and supplies the helpers that its other methods share.
 * Update advances the lane change, jump, bounce and balloon flight in a fixed order, then deals
 * with a runner who has left the world. ReStart puts the movement flags, lane and delayed calls
 * back to their first state, while SetupShowMenu strips the hero down to a display model. Downward
 * and upward rays tell how near the ground is and whether something overhead bars the hoverbike.
 * The tutorial steps are driven from here too, as the moves report them to UpdateGuide.
 */
#include "game/hero/HeroController.h"

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/CameraController.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/LanguageLabel.h"
#include "game/session/Modules.h"
#include "game/track/BarrierInformation.h"
#include "game/track/BonusRoadDown.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(HeroController);

// Publishes fields and methods under string names. Delayed calls such as Invoke("UpdateFarEnemy")
// use these strings, which the compiler does not check against the methods, so a rename has to be
// made in both places.
void HeroController::Reflect(ClassBuilder<HeroController>& t) {
    t.Field("idHero", &HeroController::idHero)
        .Field("codeBody", &HeroController::codeBody)
        .Field("costHero", &HeroController::costHero)
        .Field("noteHero", &HeroController::noteHero)
        .Field("iconSale", &HeroController::iconSale)
        .Field("listObjectHide", &HeroController::listObjectHide)
        .Field("modelIdelStun", &HeroController::modelIdelStun)
        .Field("modelIdelWin", &HeroController::modelIdelWin)
        .Field("modelIdelLose", &HeroController::modelIdelLose)
        .Field("aniHero", &HeroController::aniHero);
// Expanded once for each entry of the clip list, with the member's own name as the field name. A
// clip added to that list is therefore registered without a line here.
#define VANTREK_HERO_CLIP_REFLECT(Type, name) t.Field(#name, &HeroController::name);
    VANTREK_HERO_CLIPS(VANTREK_HERO_CLIP_REFLECT)
#undef VANTREK_HERO_CLIP_REFLECT
    t.Field("numSpeedAni", &HeroController::numSpeedAni)
        .Field("numSpeedAct", &HeroController::numSpeedAct)
        .Field("mesAniRunNow", &HeroController::mesAniRunNow)
        .Field("typeAniRun", &HeroController::typeAniRun)
        .Field("pointCheckRay", &HeroController::pointCheckRay)
        .Field("pointShowHero", &HeroController::pointShowHero)
        .Field("moveLeftRight", &HeroController::moveLeftRight)
        .Field("speedMoveLeftRight", &HeroController::speedMoveLeftRight)
        .Field("speedMoveBack", &HeroController::speedMoveBack)
        .Field("jumpNormalHeight", &HeroController::jumpNormalHeight)
        .Field("speedJumpNormal", &HeroController::speedJumpNormal)
        .Field("jumpPowerHeight", &HeroController::jumpPowerHeight)
        .Field("speedJumpPower", &HeroController::speedJumpPower)
        .Field("jumpRocketHeight", &HeroController::jumpRocketHeight)
        .Field("speedJumpRocket", &HeroController::speedJumpRocket)
        .Field("jumpJumperHeight", &HeroController::jumpJumperHeight)
        .Field("speedJumpJumper", &HeroController::speedJumpJumper)
        .Field("jumpCableHeight", &HeroController::jumpCableHeight)
        .Field("speedJumpCable", &HeroController::speedJumpCable)
        .Field("jumpBonusHeight", &HeroController::jumpBonusHeight)
        .Field("speedJumpBonus", &HeroController::speedJumpBonus)
        .Field("balloonHeight", &HeroController::balloonHeight)
        .Field("speedBalloonFly", &HeroController::speedBalloonFly)
        .Field("mySkis", &HeroController::mySkis)
        .Field("myCollider", &HeroController::myCollider)
        .Field("originScaleY", &HeroController::originScaleY)
        .Field("originScaleX", &HeroController::originScaleX)
        .Field("originPointY", &HeroController::originPointY)
        .Field("statusHero", &HeroController::statusHero)
        .Field("onlyShowMenu", &HeroController::onlyShowMenu)
        .Field("addMoreMove", &HeroController::addMoreMove)
        .Field("isDown", &HeroController::isDown)
        .Field("mesStartMove", &HeroController::mesStartMove)
        .Field("speedMove", &HeroController::speedMove)
        .Field("doneMoveLeftRight", &HeroController::doneMoveLeftRight)
        .Field("stopMoveLeftRight", &HeroController::stopMoveLeftRight)
        .Field("sightCheckMove", &HeroController::sightCheckMove)
        .Field("mesStartJump", &HeroController::mesStartJump)
        .Field("speedJump", &HeroController::speedJump)
        .Field("doneJumpHero", &HeroController::doneJumpHero)
        .Field("checkFalling", &HeroController::checkFalling)
        .Field("timeLerpJump", &HeroController::timeLerpJump)
        .Field("maxHeightJump", &HeroController::maxHeightJump)
        .Field("timeBeginJump", &HeroController::timeBeginJump)
        .Field("timeFallJumper", &HeroController::timeFallJumper)
        .Field("countTimeFallJumper", &HeroController::countTimeFallJumper)
        .Field("timeFallPower", &HeroController::timeFallPower)
        .Field("countTimeFallPower", &HeroController::countTimeFallPower)
        .Field("timeFallNormal", &HeroController::timeFallNormal)
        .Field("countTimeFallNormal", &HeroController::countTimeFallNormal)
        .Field("hideMeshBonus", &HeroController::hideMeshBonus)
        .Field("overBonusRoad", &HeroController::overBonusRoad)
        .Field("mesStartBack", &HeroController::mesStartBack)
        .Field("speedBack", &HeroController::speedBack)
        .Field("doneBackHero", &HeroController::doneBackHero)
        .Field("sightCheckBack", &HeroController::sightCheckBack)
        .Field("handleJumpSkisWall", &HeroController::handleJumpSkisWall)
        .Field("oldPointBefore", &HeroController::oldPointBefore)
        .Field("numberLaneOld", &HeroController::numberLaneOld)
        .Field("numberLaneNew", &HeroController::numberLaneNew)
        .Field("typeCollider", &HeroController::typeCollider)
        .Field("checkEnterExitCol", &HeroController::checkEnterExitCol,
               Optional{"the object last stood on, in a run"})
        .Field("valueChallenge", &HeroController::valueChallenge)
        .Field("indexChallenge", &HeroController::indexChallenge)
        .Field("itemCamera", &HeroController::itemCamera,
               Optional{"the gate the camera follows for a moment"})
        .Field("skisHide", &HeroController::skisHide, Optional{"the board put away during a balloon flight"})
        .Field("skisNow", &HeroController::skisNow, Optional{"the board under the runner while it rides one"})
        .Field("myHotAirBalloon", &HeroController::myHotAirBalloon,
               Optional{"the balloon while the runner carries one"})
        .Field("speedFlying", &HeroController::speedFlying)
        .Field("timeFlying", &HeroController::timeFlying)
        .Field("runTimeFlying", &HeroController::runTimeFlying)
        .Field("isFlying", &HeroController::isFlying)
        .Field("mesFlyBalloon", &HeroController::mesFlyBalloon)
        .Method("MoveLeft", &HeroController::MoveLeft)
        .Method("MoveRight", &HeroController::MoveRight)
        .Method("MoveUp", &HeroController::MoveUp)
        .Method("MoveDown", &HeroController::MoveDown)
        .Method("UseSkis", &HeroController::UseSkis)
        .Method("ReStart", &HeroController::ReStart)
        .Method("SetupShowMenu", &HeroController::SetupShowMenu)
        .Method("GetGroundNear", &HeroController::GetGroundNear)
        .Method("ResetItemUse", &HeroController::ResetItemUse)
        .Method("SetStopGame", &HeroController::SetStopGame)
        .Method("RunFunctionItem", &HeroController::RunFunctionItem)
        .Method("RemoveSkisItem", &HeroController::RemoveSkisItem)
        .Method("RemovePowerItem", &HeroController::RemovePowerItem)
        .Method("RemoveMagnetItem", &HeroController::RemoveMagnetItem)
        .Method("RemoveXPointItem", &HeroController::RemoveXPointItem)
        .Method("CheckCeintBlock", &HeroController::CheckCeintBlock)
        .Method("RemoveGuide", &HeroController::RemoveGuide)
        .Method("UpdateFarEnemy", &HeroController::UpdateFarEnemy)
        .Method("ShowBoxSaveMe", &HeroController::ShowBoxSaveMe)
        .Method("ShowPanelCrack", &HeroController::ShowPanelCrack)
        .Method("SetBackObjectFollow", &HeroController::SetBackObjectFollow)
        .Method("DestroyBalloon", &HeroController::DestroyBalloon)
        .Method("CheckEffectBonusDone", &HeroController::CheckEffectBonusDone)
        .Method("UpdateXPoint", &HeroController::UpdateXPoint)
        .Method("AudoHideChallenge", &HeroController::AudoHideChallenge);
}

// Remembers the body's untouched size and height before anything stretches it; the end of a flight
// restores the width from these values. Without a body the fields keep what they already hold.
void HeroController::Awake() {
    if (GameObject* body = myCollider.Get()) {
        originScaleY = body->transform.localScale.y;
        originScaleX = body->transform.localScale.x;
        originPointY = body->transform.localPosition.y;
    }
}

void HeroController::Update() {
    // A display model in the menu has no physics body and must not run any of the movement below.
    if (onlyShowMenu >= 1 || Modules::statusGame == StatusGame::stop) return;
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    RunFlyBalloon();
    // BackHero puts the body to sleep, and a sleeping body takes no part in the simulation until
    // it is woken.
    if (Rigidbody* body = Body(); body && body->IsSleeping()) body->WakeUp();
    const Vector3 p = transform().position();
    // Falling off the bonus road ends the bonus, not the run, so this is tested well above the
    // general limit of -50.
    if (Modules::statusGame == StatusGame::play && Modules::useBonus && p.y < -5) {
        SetDownBonusRoad(0);
        return;
    }
    // Out of the world in any state: a run still going ends; otherwise (a run already over, a runner
    // left behind by the menu's reset) it is held where it is, so that nothing falls for ever.
    if (p.y >= -50 && p.x <= 10 && p.x >= -10) return;
    const StatusGame state = Modules::statusGame;
    const bool running = state == StatusGame::start || state == StatusGame::play ||
                         state == StatusGame::flyScene || state == StatusGame::bonusEffect;
    if (!running || gameObject().destroyPending()) {
        if (Rigidbody* body = Body()) {
            // A kinematic body is no longer moved by gravity, so the runner stops at this height.
            body->isKinematic = true;
            body->velocity = Vector3::zero();
        }
        return;
    }
    Modules::startViewOnline = false;
    // No result for a run that left the world, but the room is left so that the opponent is told.
    if (GameObject* race = Modules::networkManager.Get()) {
        race->SendMessage("ResetRoom");
        race->SendMessage("CancelRoom");
    }
    // The state changes before the result is handled, so the next frame takes the branch above and
    // the game over is not handled twice.
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
}

// The body is looked up at each call and may be null, for SetupShowMenu destroys it. Callers have
// to test the result.
Rigidbody* HeroController::Body() const {
    return gameObject().GetComponent<Rigidbody>();
}

CameraController* HeroController::Camera() const {
    return CameraController::Current();
}

void HeroController::ResetCameraFollow() const {
    if (CameraController* camera = Camera()) camera->ResetTimeFollow();
}

// Covers the three pickups that lift the runner. A balloon is not among them: that flight is told
// by the flyScene state.
bool HeroController::FlightActive() const {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

Vector3 HeroController::ProbePoint() const {
    // Without a separate probe object the rays start from the hero's own position.
    return pointCheckRay ? pointCheckRay->transform.position() : transform().position();
}

void HeroController::SetPositionX(float x) {
    // Height is kept and z is put back to 0, so any drift along the track is removed at the same
    // time.
    transform().SetPosition(Vector3{x, transform().position().y, 0});
}

// Switches the children and not the hero itself, so its own components keep working while it is
// invisible.
void HeroController::ShowBody(bool visible) {
    for (GameObject* child : gameObject().children())
        child->SetActive(visible);
}

// Every movement has a start flag and a done flag. Idle means start false and done true; mixing
// them would leave a move that is neither running nor finished.
void HeroController::ResetStatus() {
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartJump = false;
    doneJumpHero = true;
    mesStartBack = false;
    doneBackHero = true;
}

void HeroController::ReStart() {
    // Heroes shown in the menu have had their body and collider removed and cannot start a run.
    if (onlyShowMenu > 0) return;
    ResetCameraFollow();
    ResetStatus();
    ResetDown(false, false);
    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    transform().SetPosition(Vector3{0, transform().position().y, 0});
    // Read after the move to the middle, so the first bounce of the new run does not aim at a lane
    // from the last one.
    oldPointBefore = transform().position();
    overBonusRoad = false;
    checkFalling = false;
    AddForceHero(7);
    statusHero = StatusHero::run;
    typeAniRun = TypeAniRun::runNormal;
    PlayRunClip(TypeAniRun::runNormal);
    // Clears calls left from the previous run. It must stay ahead of the two calls scheduled
    // below, which it would otherwise cancel as well.
    CancelInvoke();
    // A balloon left on the ground by a landing just before the crash goes with the run.
    DestroyBalloon();
    Invoke("UpdateFarEnemy", Modules::timeFarEnemy);
    // The space overhead is tested every half second rather than every frame.
    InvokeRepeating("CheckCeintBlock", 0.5, 0.5);
}

// Level 1 and above makes a display model without physics, and level 2 and above also loses its
// shadow. A value below 1 is stored and changes nothing else.
void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (indexValue < 1) return;
    if (Rigidbody* body = Body()) world().Destroy(body);
    if (GameObject* body = myCollider.Get()) world().Destroy(body);
    if (indexValue >= 2)
        if (Component* shadow = gameObject().GetComponent("ShadowFixed")) world().Destroy(shadow);
}

// Pushes the hero down at a speed that grows with the game: a value of 7 at speedGame 2 and
// numSpeedAct 1 gives 14. The old velocity is cleared first, so repeated pushes do not add up, and
// the change does not depend on mass.
void HeroController::AddForceHero(float value) {
    RemoveForceHero(false);
    Rigidbody* body = Body();
    if (!body) return;
    body->AddForce(Vector3{0, -value * Modules::speedGame * numSpeedAct, 0}, ForceMode::velocityChange);
    body->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    Rigidbody* body = Body();
    if (!body) return;
    body->velocity = Vector3::zero();
    body->angularVelocity = Vector3::zero();
    // Sleep comes last, once both velocities are zero.
    if (sleep) body->Sleep();
}

// Undoes what BackHero switched off, giving the body back to gravity.
void HeroController::SetRigibodyNormal() {
    Rigidbody* body = Body();
    if (!body) return;
    body->isKinematic = false;
    body->useGravity = true;
    body->interpolate = true;
}

void HeroController::RemoveSpeedSlow() {
    // Lifts a slowdown without touching a boost: 0.5 becomes 1, while 1.5 stays.
    if (Modules::speedAddMoreUse < 1) Modules::speedAddMoreUse = 1;
}

namespace {

// Every layer but the character's own: its probes must not see its own collider.
int ProbeMask() {
    return Layers::kEverything & ~Layers::Mask(Layers::kHero);
}

}  // namespace

// Looks straight up to decide whether the hoverbike may be used. Open sky allows it, and an object
// overhead bars it unless it is on the default layer.
void HeroController::CheckCeintBlock() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
    RaycastHit hit;
    if (!Physics::Raycast(ProbePoint(), Vector3::up(), Physics::kInfinity, ProbeMask(), hit)) {
        Modules::SetAllowHoverbike(true);
        return;
    }
    // An object on the default layer decides nothing, so the earlier permission stays in force.
    if (hit.collider->gameObject().layer == Layers::kDefault) return;
    Modules::SetAllowHoverbike(false);
}

bool HeroController::CheckNearGround(float heightCheck) {
    const Vector3 probe = ProbePoint();
    RaycastHit hit;
    // Nothing at all below is a gap in the track: the fall is shown as over any deep drop.
    if (!Physics::Raycast(probe, Vector3::down(), Physics::kInfinity, ProbeMask(), hit)) return false;
    // A piece of the bonus road answers by its trap state, whatever its distance.
    if (const auto* road = hit.collider->gameObject().GetComponent<BonusRoadDown>())
        return !road->GetStatusTrap();
    // With a heightCheck of 2, ground 1.5 below the probe is near and ground 3 below is not.
    return std::fabs(hit.point.y - probe.y) <= heightCheck;
}

// Searches downwards in the middle lane for real ground, passing through up to six objects on the
// way. The result is its height, or 0 if none is found, which cannot be told apart from ground at
// height 0.
float HeroController::GetGroundNear() {
    Vector3 origin{0, ProbePoint().y, 0};
    for (int i = 0; i < 6; ++i) {
        RaycastHit hit;
        if (!Physics::Raycast(origin, Vector3::down(), Physics::kInfinity, ProbeMask(), hit)) return 0;
        GameObject& object = hit.collider->gameObject();
        const auto* info = object.GetComponent<BarrierInformation>();
        // Plain terrain counts, and so does a barrier marked neverDestroy. Terrain that carries
        // other barrier data is passed through.
        if ((object.layer == Layers::kTerrain && !info) || (info && info->neverDestroy)) return hit.point.y;
        // The next ray starts 0.1 under the surface just hit, so it does not meet the same one
        // again: after a hit at 3 it starts at 2.9.
        origin = Vector3{0, hit.point.y - 0.1f, 0};
    }
    return 0;
}

namespace {

// The arrow angles are used only when arrowShown is set, so a step without an arrow can leave them
// empty.
struct GuideStep {
    const LanguageTextList* text;
    bool arrowShown;
    Vector3 arrow;
};

// What each tutorial step shows next, by the step it advances from (the hoverboard step is separate).
const GuideStep kGuideSteps[] = {
    {&AllLanguages::playSwipeRight, true, {0, 0, 180}},
    {&AllLanguages::playSwipeUp, true, {0, 0, 270}},
    {&AllLanguages::playSwipeDown, true, {0, 0, 90}},
    {&AllLanguages::playUseHoverboard, false, {}},
};

// A missing panel or label leads to a null text being passed on, so callers need not test for
// either.
void ShowGuideText(GameObject* panel, const LanguageTextList& texts) {
    GameObject* label = panel ? Modules::GetChildGameObject(panel, "TextGuide") : nullptr;
    LanguageLabel::Title(label ? label->GetComponent<Text>() : nullptr, texts);
}

}  // namespace

void HeroController::UpdateGuide(int stepOfMove) {
    // A move counts only when it is the one now being taught, so repeating an old move does not
    // skip a step.
    if (Modules::gameGuide != "YES" || Modules::stepGuide != stepOfMove) return;
    GameObject* panel = Modules::panelGameGuide.Get();
    Modules::stepGuide += 1;
    // The table has four entries, for steps 0 to 3, so this test also keeps the index in range.
    // Step 0 makes stepGuide 1 and shows the text and arrow for swiping right.
    if (stepOfMove < 4) {
        const GuideStep& step = kGuideSteps[stepOfMove];
        ShowGuideText(panel, *step.text);
        if (GameObject* arrow = panel ? Modules::GetChildGameObject(panel, "ArrowGuide") : nullptr) {
            arrow->SetActive(step.arrowShown);
            if (step.arrowShown) arrow->transform.SetLocalEulerAngles(step.arrow);
        }
        return;
    }
    // Without a head start in stock there is nothing more to teach: the tutorial is marked as done
    // and saved, and its last text stays for 1 second. Otherwise the hoverbike is offered and
    // gameGuide remains "YES".
    if (Modules::totalHeadStart < 1) {
        ShowGuideText(panel, AllLanguages::playBeginMove);
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        Invoke("RemoveGuide", 1);
        return;
    }
    ShowGuideText(panel, AllLanguages::playUseHoverbike);
    Modules::SetAllowHoverbike(true);
    // The run start switched the icon's image off, not its object.
    if (GameObject* icon = panel ? Modules::GetChildGameObject(panel, "IconItemBuy") : nullptr)
        if (auto* image = icon->GetComponent<Image>()) image->SetEnabled(true);
}

// Runs by name after the last tutorial text, and then asks the main page to show the missions and
// challenge.
void HeroController::RemoveGuide() {
    if (GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
    if (GameObject* page = Modules::containMainGame.Get()) page->SendMessage("ShowMissionsChallenge");
}

}  // namespace vantrek
