#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace vantrek {

// One pooled piece of track. It names itself to the generator and, each time it is laid again,
// puts its obstacles and pickups back where they were designed and lets each decide afresh
// whether it shows on this pass: the only way a segment's contents ever change.
class TerrainInformation : public Component {
    VANTREK_COMPONENT(TerrainInformation)
    static void Reflect(ClassBuilder<TerrainInformation>& t);

    std::string codeTerrain = "A00";
    float lengthTerrain = 5;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;
    bool supportMenu = true;
    Ref<GameObject> objectTwoSide;
    Ref<GameObject> containDisplays;
    Ref<GameObject> containInsteads;
    Ref<GameObject> coinDisplays;
    Ref<GameObject> coinInsteads;
    std::vector<Ref<GameObject>> listObjectChilds;
    std::vector<Ref<GameObject>> listDisplays;
    std::vector<Ref<GameObject>> listInsteads;
    std::vector<Vector3> listOriginPointDisplays;
    std::vector<Vector3> listOriginPointInsteads;
    int runReset = 0;
    int typeReset = 0;
    bool startReset = false;
    static constexpr int handelPerTime = 10;

    void Update() override;

    void GetStart();
    void Restart(bool handleSafe);
    bool CheckMoveObject(GameObject* go) const;
    float GetPointObject(GameObject* go) const;
    void SortListDisplays();
    void SortListInsteads();

  private:
    void HideInstead(size_t index);
    void ShowDisplay(size_t index);
    // One step of the spread-out restore; false once the restore has ended this frame.
    bool RestoreStep();
    void SortObjects(std::vector<Ref<GameObject>>& objects, std::vector<Vector3>& origins);
};

}  // namespace vantrek
