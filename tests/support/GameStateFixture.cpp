#include "tests/support/GameStateFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "game/persistence/GameDevice.h"
#include "game/persistence/SaveLoadData.h"
#include "game/session/AudioBackend.h"
#include "game/session/LoadDataGame.h"
#include "game/session/Modules.h"

namespace vantrek::test {

GameStateFixture::GameStateFixture() {
    Settings::Load(VANTREK_CONTENT_DIR);
    Random::InitState(1);
    ResetModules();
    SaveLoadData::khoaBiMat.clear();
    PrefsBackend::Bind(&prefs);
    GameDevice::uniqueIdentifier = deviceIdentifier;
    GameDevice::systemLanguage = "English";
    GameDevice::setClock = DateTimeParts{2026, 12, 23, 10, 0, 0};
}

GameStateFixture::~GameStateFixture() {
    PrefsBackend::Bind(nullptr);
    AudioBackend::Bind(nullptr);
    GameDevice::setClock.reset();
}

void GameStateFixture::Launch() {
    ResetModules();
    SaveLoadData::khoaBiMat.clear();
    world.CreateObject("LoadDataGame")->AddComponent<LoadDataGame>();
}

void GameStateFixture::ResetModules() {
#define VANTREK_MODULES_RESET(Type, name, initial) Modules::name = initial;
    VANTREK_MODULES_FIELDS(VANTREK_MODULES_RESET)
#undef VANTREK_MODULES_RESET
}

}  // namespace vantrek::test
