/*
 * Puts the static game state and a private world into a known start for each test. The static
 * state outlives a fixture, so both the constructor and Launch reset it, while the world, device
 * and store stay in place from one launch to the next.
 */
#include "tests/support/GameStateFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/device/Controls.h"
#include "game/persistence/SaveLoadData.h"
#include "game/session/LoadDataGame.h"
#include "game/session/Modules.h"

namespace vantrek::test {

GameStateFixture::GameStateFixture() {
    Settings::Load(VANTREK_CONTENT_DIR);
    Random::InitState(1);
    ResetModules();
    SaveLoadData::khoaBiMat.clear();
    auto ownDevice = std::make_unique<Device>(dataDir.root());
    ownDevice->SetUniqueIdentifier(deviceIdentifier);
    ownDevice->SetSystemLanguage("en_US.UTF-8");
    // Taken before the move, which hands the device to the world; SetClock works only once this is
    // set.
    device = ownDevice.get();
    world.AddSystem(std::move(ownDevice));
    auto ownStore = std::make_unique<PreferenceStore>(dataDir.root());
    prefs = ownStore.get();
    world.AddSystem(std::move(ownStore));
    SetClock(2026, 12, 23, 10, 0, 0);
}

GameStateFixture::~GameStateFixture() {}

void GameStateFixture::SetClock(int year, int month, int day, int hour, int minute, int second) {
    device->clock().Set(LocalDateTime{year, month, day, hour, minute, second});
}

void GameStateFixture::Launch() {
    ResetModules();
    SaveLoadData::khoaBiMat.clear();
    world.CreateObject("LoadDataGame")->AddComponent<LoadDataGame>();
}

void GameStateFixture::ResetModules() {
// The field list expands this once per field, so a field added there is reset without a change
// here.
#define VANTREK_MODULES_RESET(Type, name, initial) Modules::name = initial;
    VANTREK_MODULES_FIELDS(VANTREK_MODULES_RESET)
#undef VANTREK_MODULES_RESET
    Controls::Reset();
}

}  // namespace vantrek::test
