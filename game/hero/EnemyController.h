#pragma once

// JSON: {"type": "EnemyController", "aniEnemy": "#Animation", "aniRun": "ChaserRun", "aniJump": "ChaserJump",
//        "aniFall": "ChaserFall", "aniStan": "ChaserStun", "aniAttack": "ChaserCatch", "aniIdleStart":
//        "ChaserIdle", "pointZNear": -4, "pointZFar": -20, "pointX": 0, "timeDelayFollow": 10,
//        "speedMoveNearFar": 15}

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/hero/StatusHero.h"

namespace vantrek {

class HeroController;

// The chaser behind the character. It does not think: it replays the character's position and
// state a few physics steps late, and stands near (visible) or far (hidden) as
// `Modules.distanceEnemy` says; at the end of a run it plays its catch or stun clip.
class EnemyController : public Component {
    VANTREK_COMPONENT(EnemyController)
    static void Reflect(ClassBuilder<EnemyController>& t);

    Ref<Animation> aniEnemy;
    std::string aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
    float numEditSpeed = 0.75f;
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    Vector3 detalPoint{};
    int timeDelayFollow = 10;
    bool playAudio = true;
    std::vector<Vector3> stepHero;
    std::vector<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = -4, pointZFar = -20;
    float pointX = 0;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    Ref<HeroController> myHero;
    Vector3 pointNewEnemy{};
    float speedMove = 1;
    float pointFinalMove = 1;
    int sightCheckMove = 1;

    // The chaser of the current scene, or null (one exists in the main scene).
    static EnemyController* Current();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

    void ReStart(bool firstStart);
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    float CallAniMenu(const std::string& clip, float speedAni);
    void CallAniNew(const std::string& clip, StatusHero typeAni, bool loopAni, float speedMore,
                    float speedAdd, float maxSpeed);
    void PlayAnimation();
    void MoveNearFarFollow();
    void RunMoveNearFarFollow();

  private:
    bool Paused() const;
    void PlayEndOfRun();

    static inline Ref<EnemyController> current_;
};

}  // namespace vantrek
