#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/track/ListCodeTerrain.h"
#include "game/track/ListUseTerrain.h"

namespace vantrek {

class TerrainInformation;

// The pool of terrain segments: one copy of a segment template for every slot of every scene,
// made while the game loads, one per physics step so that the loading bar can move. The copies
// live, switched off, for the whole process; the track only switches them on and off.
class CreatePoolTerrains : public Component {
    VANTREK_COMPONENT(CreatePoolTerrains)
    static void Reflect(ClassBuilder<CreatePoolTerrains>& t);

    std::vector<Ref<GameObject>> listTypeTerrain;
    std::vector<ListCodeTerrain> listSceneTerrain;
    std::vector<ListUseTerrain> listUseTerrain;
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0;
    int indexJ = 0;
    std::vector<Ref<GameObject>> listTerrainNow;

    void Awake() override;
    void FixedUpdate() override;

    void CallStart();
    float GetPercent() const;

    // The first template whose segment code is `code`, or null.
    GameObject* FindTemplate(const std::string& code) const;
    // The segment of a pooled instance.
    static TerrainInformation* InfoOf(const Ref<GameObject>& segment);

  private:
    void CreateNextInstance();
};

}  // namespace vantrek
