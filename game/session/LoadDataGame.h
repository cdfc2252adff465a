#pragma once

#include "engine/core/Component.h"

namespace vantrek {

// The first thing a launch does, from the loading scene: count the launch, load every saved value into
// the session and hand over the resource holder. It runs when its object is created, so that every
// other component of the scene already starts on the loaded values.
class LoadDataGame : public Component {
    VANTREK_COMPONENT(LoadDataGame)
    static void Reflect(ClassBuilder<LoadDataGame>& t);

    // The resource holder; it also carries the opponent loader.
    Ref<GameObject> listResources;

    void Awake() override;

    // Launches are counted up to this many; "SaveTotalUseGame" never goes beyond it.
    static constexpr int maxLaunchCount = 1000;
    static void CountLaunch();
};

}  // namespace vantrek
