#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace vantrek {

class CreatePoolTerrains;
class Sprite;
class TerrainInformation;

// The conveyor of pooled segments, on the main camera. The character stays at z = 0 while the
// visible segments scroll towards it; one that has passed far enough behind is switched off and
// the next slot of the current scene is laid after the last one. It also ramps the session speed,
// adds the distance to the score, drives the next-rival marker and lays the bonus road backwards.
class TerrainController : public Component {
    VANTREK_COMPONENT(TerrainController)
    static void Reflect(ClassBuilder<TerrainController>& t);

    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    int runFront = 1;
    std::vector<Ref<GameObject>> listShowTerrain;
    int runCodeTerrain = 0;
    float pointCodeTerrain = 0;
    std::string listCodeTerrain;
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1;
    float timeChangeSpeed = 3;
    float stepSpeedMove = 0.001f;
    float destanShowMore = 15;
    Ref<GameObject> effectAvatar;
    Ref<GameObject> containEffectAvatar;
    Ref<CreatePoolTerrains> poolTerrains;
    float oldSpeedGame = 1;
    int oldIndexScenesNow = -1;
    float pointFirst = 0;
    static constexpr float distanEffect = 3;
    static constexpr float speedEffect = 0.25f;
    float oldTimeEffect = 0;
    float oldTimeLoad = 0;

    // The track of the current scene, or null.
    static TerrainController* Current();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void ResetTerrain();
    void SetNewScene(int indexScene);
    void SetBonusScene();
    void AddNewTerrain(bool handleSafe);
    Vector4 GetPointRunTerrain();
    void GetListCodeTerrainNow();
    void UpdateSpeedMap();
    void UpdateSpeedBack();
    void CreateEffectAvatar(std::shared_ptr<const Sprite> newSprite, const std::string& newName);
    Routine LoadImage(std::string url);

    // The score as the head-up display writes it: rounded, at least seven digits.
    static std::string ScoreText(float score);

  private:
    // Placing (TerrainController.cpp).
    std::vector<Ref<GameObject>>* SceneSlots(int scene) const;
    GameObject* ChooseInstance(const std::vector<Ref<GameObject>>& slots, int slot);
    int ChooseAlternate(const std::vector<std::string>& alternates, int percent);
    void PlaceSegment(GameObject& segment, bool handleSafe);
    void ClearShownTerrain();
    static float LengthOf(const GameObject& segment);
    static float ZOf(const Ref<GameObject>& segment);
    static void MoveZ(GameObject& segment, float dz);
    // Scrolling (TerrainController.Scroll.cpp).
    void RunGameOverRecoil();
    bool ScrollAllowed() const;
    void ScrollAndRecycle();
    // The bonus road (TerrainController.Bonus.cpp).
    void FlipToForward(bool handleSafe);
    // Saving the position (TerrainController.Position.cpp).
    bool IsNormalScene(int scene) const;
    int NearestMenuSlotBelow(int slot) const;
    static float GroundUnderCharacter();
    // The rival marker (TerrainController.Rival.cpp).
    void UpdateRivalMarker();
    void PassRival();

    static inline Ref<TerrainController> current_;
};

}  // namespace vantrek
