#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace vantrek {

// Lays rows of coins, and now and then power-ups, high in the air while the character flies or
// bounces, and keeps the pools of the coin and pickup effects. Lives for the whole process on the
// object `Modules.poolOthers`.
class HighItemsController : public Component {
    VANTREK_COMPONENT(HighItemsController)
    static void Reflect(ClassBuilder<HighItemsController>& t);

    float heighItems = 27;
    float farMaxItems = 50;
    Vector2 rangeChange{15, 30};
    int percentItems = 5;
    std::vector<Ref<GameObject>> listCoins;
    std::vector<Ref<GameObject>> listItems;
    std::vector<Ref<GameObject>> listParCoins;
    std::vector<Ref<GameObject>> listParEatCoins;
    std::vector<Ref<GameObject>> listParEatItems;
    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    static constexpr float distance = 5;

    // The controller on `Modules.poolOthers`, or null.
    static HighItemsController* Current();

    void FixedUpdate() override;

    void ResetAllItems();
    void PlayEffectCoin(GameObject* parent);
    void PlayEffectEatCoins(Vector3 pointShow);
    void PlayEffectEatItems(Vector3 pointShow);

  private:
    void StartLaneRun();
    void LayNextCoin();
    void PlacePowerUps();
    void PlaceInSky(GameObject& pickup, float x);
    void ChangeLane();
};

}  // namespace vantrek
