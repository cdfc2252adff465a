#include "game/session/LoadDataGame.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(LoadDataGame);

void LoadDataGame::Reflect(ClassBuilder<LoadDataGame>& t) {
    t.Field("listResources", &LoadDataGame::listResources);
}

void LoadDataGame::Awake() {
    // The screen's sleep time-out is the system's already: the desktop and the simulator never change it.
    Time::SetTimeScale(1);
    CountLaunch();
    Modules::LoadDataSave();
    // A second loading screen in the same process brings its own resource holder: the earlier one goes.
    if (GameObject* earlier = Modules::listResources.Get(); earlier && earlier != listResources.Get())
        world().Destroy(earlier);
    Modules::listResources = listResources;
}

void LoadDataGame::CountLaunch() {
    Modules::totalUseGame = Prefs::GetInt("SaveTotalUseGame", 0);
    if (Modules::totalUseGame == 0) {
        Modules::SaveNewDateTime("GetSkis");
        Modules::SaveNewDateTime("GetKey");
    }
    Modules::totalUseGame = std::min(Modules::totalUseGame + 1, maxLaunchCount);
    Prefs::SetInt("SaveTotalUseGame", Modules::totalUseGame);
    Prefs::Save();
}

}  // namespace vantrek
