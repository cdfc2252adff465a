#pragma once

// JSON: {"type": "HeroController", "idHero": "001", "codeBody": "N01", "costHero": 10000, "noteHero": 0,
//        "aniHero": "#Animation", "aniRunNormal": "HeroRun", "aniJumpNormal": ["HeroJumpA", "HeroJumpB"],
//        ..., "pointCheckRay": "Probe", "pointShowHero": "Show", "myCollider": "Body", "mySkis": "@Board001",
//        "moveLeftRight": 5, "speedMoveLeftRight": 1, "jumpNormalHeight": 5, ..., "timeFlying": 4}
// Every field of the table below may be set by a character template.

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider.h"
#include "game/hero/StatusHero.h"
#include "game/hero/TypeAniRun.h"
#include "game/hero/TypeCollider.h"
#include "game/session/TypeItems.h"
#include "game/track/TypeFalling.h"

namespace vantrek {

class BarrierInformation;
class CameraController;
class Rigidbody;
struct Collision;

using ClipList = std::vector<std::string>;

// The character's clips in their declared order: X(type, name). A single clip is its name in the
// animation player; a list holds variants, one chosen at random each time.
// clang-format off
#define VANTREK_HERO_CLIPS(X) \
    X(std::string, aniRunNormal) \
    X(std::string, aniRunMagnet) \
    X(std::string, aniRunSkis) \
    X(std::string, aniRunSkisMagnet) \
    X(std::string, aniRunRocket) \
    X(std::string, aniRunRocketMagnet) \
    X(std::string, aniRunJumper) \
    X(std::string, aniRunCable) \
    X(std::string, aniRunCableMagnet) \
    X(std::string, aniRunBonus) \
    X(ClipList, aniJumpPower) \
    X(ClipList, aniJumpMagnetPower) \
    X(ClipList, aniJumpSkisPower) \
    X(ClipList, aniJumpSkisMagnetPower) \
    X(ClipList, aniJumpNormal) \
    X(ClipList, aniJumpMagnet) \
    X(ClipList, aniJumpSkis) \
    X(ClipList, aniJumpSkisMagnet) \
    X(ClipList, aniDownNormal) \
    X(ClipList, aniDownMagnet) \
    X(ClipList, aniDownSkis) \
    X(ClipList, aniDownSkisMagnet) \
    X(std::string, aniLeftNormal) \
    X(std::string, aniRightNormal) \
    X(std::string, aniLeftMagnet) \
    X(std::string, aniRightMagnet) \
    X(std::string, aniLeftRocket) \
    X(std::string, aniRightRocket) \
    X(std::string, aniLeftRocketMagnet) \
    X(std::string, aniRightRocketMagnet) \
    X(ClipList, aniLeftCable) \
    X(ClipList, aniRightCable) \
    X(ClipList, aniLeftCableMagnet) \
    X(ClipList, aniRightCableMagnet) \
    X(std::string, aniLeftSkis) \
    X(std::string, aniRightSkis) \
    X(std::string, aniLeftSkisMagnet) \
    X(std::string, aniRightSkisMagnet) \
    X(std::string, aniLeftSkisWall) \
    X(std::string, aniRightSkisWall) \
    X(std::string, aniLeftSkisWallMagnet) \
    X(std::string, aniRightSkisWallMagnet) \
    X(std::string, aniFallNormal) \
    X(std::string, aniFallMagnet) \
    X(std::string, aniFallSkis) \
    X(std::string, aniFallSkisMagnet) \
    X(std::string, aniFallRocket) \
    X(std::string, aniFallJumper) \
    X(std::string, aniFallCable) \
    X(std::string, aniDieFront) \
    X(std::string, aniDieBack) \
    X(std::string, aniDieBackScene) \
    X(std::string, aniDieCatch) \
    X(std::string, aniMoveUp) \
    X(std::string, aniMoveDown) \
    X(std::string, aniDriver) \
    X(std::string, aniIdleMenu) \
    X(std::string, aniActionMenu) \
    X(std::string, aniOhNoMenu) \
    X(std::string, aniSideLeft) \
    X(std::string, aniSideRight) \
    X(std::string, aniCallSkis)
// clang-format on

// The player's running character. It never moves forwards: it stays at z = 0 while the track
// scrolls towards it, and only changes lane (x), jumps and falls (y) and rolls (a lower collider).
// The class is split by subject: movement (HeroController.Movement.cpp), contacts
// (HeroController.Collisions.cpp), power-ups (HeroController.PowerUps.cpp), clips
// (HeroController.Animation.cpp), balloon and bonus road (HeroController.Balloon.cpp); this file's
// .cpp holds the frame, the restart, the probes and the tutorial.
class HeroController : public Component {
    VANTREK_COMPONENT(HeroController)
    static void Reflect(ClassBuilder<HeroController>& t);

    std::string idHero = "001";
    std::string codeBody = "N01";
    float costHero = 10000;
    int noteHero = 0;
    std::string iconSale;
    std::vector<Ref<GameObject>> listObjectHide;
    Ref<GameObject> modelIdelStun, modelIdelWin, modelIdelLose;
    Ref<Animation> aniHero;
#define VANTREK_HERO_CLIP_FIELD(Type, name) Type name{};
    VANTREK_HERO_CLIPS(VANTREK_HERO_CLIP_FIELD)
#undef VANTREK_HERO_CLIP_FIELD
    float numSpeedAni = 3;
    float numSpeedAct = 2;
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    TypeAniRun typeAniRun = TypeAniRun::runNormal;
    Ref<GameObject> pointCheckRay;
    Ref<GameObject> pointShowHero;
    float moveLeftRight = 5;
    float speedMoveLeftRight = 1;
    float speedMoveBack = 1;
    float jumpNormalHeight = 5, speedJumpNormal = 1;
    float jumpPowerHeight = 7, speedJumpPower = 1;
    float jumpRocketHeight = 20, speedJumpRocket = 1;
    float jumpJumperHeight = 20, speedJumpJumper = 1;
    float jumpCableHeight = 20, speedJumpCable = 1;
    float jumpBonusHeight = 10, speedJumpBonus = 1;
    float balloonHeight = 100, speedBalloonFly = 1;
    Ref<GameObject> mySkis;
    Ref<GameObject> myCollider;
    float originScaleY = 1, originScaleX = 1;
    float originPointY = 0.5f;
    StatusHero statusHero = StatusHero::run;
    int onlyShowMenu = 0;
    int addMoreMove = 0;
    bool isDown = false;
    bool mesStartMove = false;
    float speedMove = 1;
    bool doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    int sightCheckMove = 1;
    bool mesStartJump = false;
    float speedJump = 1;
    bool doneJumpHero = true;
    bool checkFalling = false;
    float timeLerpJump = 100;
    float maxHeightJump = 100;
    float timeBeginJump = 0;
    float timeFallJumper = 2, countTimeFallJumper = 0;
    float timeFallPower = 0.3f, countTimeFallPower = 0;
    float timeFallNormal = 0.2f, countTimeFallNormal = 0;
    bool hideMeshBonus = false;
    bool overBonusRoad = false;
    bool mesStartBack = false;
    float speedBack = 1;
    bool doneBackHero = true;
    int sightCheckBack = 1;
    int handleJumpSkisWall = 0;
    Vector3 oldPointBefore{};
    int numberLaneOld = 0, numberLaneNew = 0;
    TypeCollider typeCollider = TypeCollider::top;
    Ref<GameObject> checkEnterExitCol;  // the object last stood on
    std::vector<Ref<Collider>> listCollCheck;
    std::string valueChallenge;
    int indexChallenge = -1;
    Ref<GameObject> itemCamera;
    Ref<GameObject> skisHide;
    Ref<GameObject> skisNow;
    Ref<GameObject> myHotAirBalloon;
    float speedFlying = 1, timeFlying = 4, runTimeFlying = 0;
    bool isFlying = false, mesFlyBalloon = false;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    // Frame, restart, probes, tutorial (HeroController.cpp).
    void ReStart();
    void ResetStatus();
    void SetupShowMenu(int indexValue);
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    void RemoveSpeedSlow();
    void CheckCeintBlock();
    void RemoveGuide();
    float GetGroundNear();
    Vector3 GetOldPoint() const {
        return oldPointBefore;
    }
    // Advances the tutorial when `stepGuide` is the step of this move (0 left ... 4 hoverboard).
    void UpdateGuide(int stepOfMove);

    // Movement (HeroController.Movement.cpp).
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    void MoveHero(bool moveLeft);
    void RunMoveHero();
    void SetDoneMoveLeftRight();
    void AutoControlLast();
    void JumpHero();
    void RunJumpHero();
    void SetFallJumpHero();
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    bool CheckNearGround(float heightCheck);
    void HandleOnTerrain();

    // Contacts and crashes (HeroController.Collisions.cpp).
    // The side a contact touched, corrected by the obstacle's kind; may record the object stood on.
    TypeCollider ClassifyContact(const Collision& collision);
    void ColliderWithBarrier(TypeFalling typeDie);
    void ColliderObjectSlowSpeed();
    void UpdateFarEnemy();
    void RebornSkis();
    void GetCollWhenBack();
    void BackHero(float timeMore);
    void HandleBackHero(float timeMore);
    void RunBackHero();
    void SetDoneBackHero();
    void SetStopGame();
    void SetBackObjectFollow();
    void ShowPanelCrack();
    void ShowBoxSaveMe();

    // Power-ups (HeroController.PowerUps.cpp).
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void UseSkis();
    void ResetItemUse();
    void RemoveSkisItem(bool setAni);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveJumperItem(bool setAni);
    void RemoveRocketItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void RemoveProgress(TypeItems codeItem);
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    void SetLaneFollowItem(float pointItems);
    void SetAniAddMagnet();
    void SetAniAddRocket();
    void SetAniAddCable();
    void SetAniAddJumper();
    void SetAniRemoveJumperRocketCable();
    void UpdateXPoint();
    void AudoHideChallenge();

    // Clips (HeroController.Animation.cpp).
    void CallAniNew(const std::string& clip, TypeAniRun typeAni, bool loopAni, float speedMore,
                    float speedAdd, float maxSpeed);
    void CallAniNew(const ClipList& clips, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    float CallAniMenu(const std::string& clip, float speedAni, bool loopAni);
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;
    void ReturnRunBasic();
    void SetReturnRunBasic(bool autoReturn);
    void SetAniFalling();
    void SetAniAfterFall();
    // The family's run clip (2 ... 10), looping at the run speed; false for other families.
    bool PlayRunClip(TypeAniRun family);

    // Balloon and bonus road (HeroController.Balloon.cpp).
    void TakeBalloon(float pointXItems);
    void SetAniAddBalloon();
    void FlyBalloon();
    void RunFlyBalloon();
    void SetFallBalloon();
    void LandBalloon(GameObject& ground);
    void DestroyBalloon();
    // A crash ends a balloon flight where it stands: no climb on, no balloon carried into a continue.
    void CancelBalloonFlight();
    void TakeRoadBonus(float pointXItems);
    void SetAniAddBonus();
    void TakeBoxBonus();
    void SetDownBonusRoad(int typeAni);
    void CheckEffectBonusDone();

  private:
    Rigidbody* Body() const;
    CameraController* Camera() const;
    void ResetCameraFollow() const;
    bool FlightActive() const;
    Vector3 ProbePoint() const;
    void SetPositionX(float x);
    void ShowBody(bool visible);
    // Reactions to a classified contact.
    void ReactToContact(TypeCollider result, const Collision& collision, const BarrierInformation* info);
    void ReactToSide(TypeCollider result, const BarrierInformation* info);
    void StartWallRide(TypeCollider result);
    void FreezeLaneChange();
    // A lane change to the left or right, with the buffering and the refusals both share.
    void MoveSide(bool left, bool checkMoreMove);
    void PlayPickupEffect(GameObject& pickup);
    void StartBonusRoadLaunch();
    void PlaySideClip(bool left);
    void PlayJumpClip();
    void PlayRollClip();
    void EndFlightsForBalloon();
    // The run clip of the family a power-up's end leaves, unless a balloon flight holds the clips.
    void PlayEndedFamilyClip();
};

}  // namespace vantrek
