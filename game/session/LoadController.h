#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace vantrek {

class CreatePoolTerrains;

// The loading screen's bar: hands the pools to the session, builds the track's segment pool while the
// bar fills with it, then closes the screen and loads the main scene. One second passes before the
// pool starts and 1.2 s after it is full, so the screen never only flashes.
//
// JSON: {"type": "LoadController", "nameSceneLoad": "MainGame", "poolTerrains": "/PoolTerrains",
//        "poolOthers": "/PoolOthers", "imgProgress": "/Canvas/Bar/Fill",
//        "colorStart": "#RRGGBB", "colorEnd": "#RRGGBB", "effectPanel": "/Canvas/Curtain"}
class LoadController : public Component {
    VANTREK_COMPONENT(LoadController)
    static void Reflect(ClassBuilder<LoadController>& t);

    std::string nameSceneLoad = "MainGame";
    Ref<GameObject> poolTerrains;
    Ref<GameObject> poolOthers;
    Ref<Image> imgProgress;
    Color colorStart = Color::white();
    Color colorEnd = Color::white();
    Ref<GameObject> effectPanel;

    static constexpr double waitBeforePool = 1.0;
    static constexpr double progressInterval = 0.02;
    static constexpr double waitAfterPool = 1.2;

    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

  private:
    CreatePoolTerrains* Pool() const;
    void KeepEarlierPool(Ref<GameObject>& own, const Ref<GameObject>& earlier);
};

}  // namespace vantrek
