#pragma once

// JSON: {"type": "CameraController", "timeFollow": 0.25, "originPoint": [0, 6.5, -9], "originAngle": [15, 0,
// 0],
//        "heightBasic": -1, "heightUnder": -20.7, "numConver": 2.5, "heightMaxAllow": 15}

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace vantrek {

// The follow camera of a run, on the main camera object. The intro's state machine moves the camera
// until it reaches "CameraMenuRun"; from then on this follows the character with a fixed offset,
// smoothing position and angles, and lowers the offset under roofs while the head start is locked.
class CameraController : public Component {
    VANTREK_COMPONENT(CameraController)
    static void Reflect(ClassBuilder<CameraController>& t);

    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    Vector3 originDeltaPoint{};
    Vector3 originPoint{};
    Vector3 originAngle{};
    Vector3 deltaPoint{};
    Vector3 deltaAngle{};
    bool mesStartFollow = false;
    Vector3 velocityPoint{}, velocityRotate{};
    Ref<GameObject> objectFollow;
    float heightBasic = -1;
    float heightUnder = -20.7f;
    float numConver = 2.5f;
    float heightMaxAllow = 15;
    bool allowFollow = true;

    // The camera of the current scene, or null.
    static CameraController* Current();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void CallStart();
    void CheckDoneAnimation();
    void ResetTimeFollow();
    void ResetDeltaPoint();
    void UpdateDeltaPoint(Vector3 addMore);
    void SetObjectFollow(GameObject* newObject);
    void SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay, float newTimeFollow);
    void StartAllowFollow();
    void ResetPointAngle();
    // Lowers the pitch by `degrees`, not below 0 (flights and the balloon look ahead as they rise).
    void LowerPitch(float degrees);

    // The offset that applies with the followed object at height `y`; the height rule only while
    // `heightRule` holds.
    Vector3 OffsetAt(float y, bool heightRule) const;

  private:
    bool HeightRuleApplies() const;

    static inline Ref<CameraController> current_;
};

}  // namespace vantrek
