/*
 * Boots the game from its first scene and then steps it in fixed frames, so a test advances game
 * time by itself and does not wait on the clock. The random seed and the static game and input
 * state are reset first.
 */
#include "tests/support/RealGame.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/services/EngineServices.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {

RealGame::RealGame() {
    Settings::Load(VANTREK_CONTENT_DIR);
    Random::InitState(3);
    GameStateFixture::ResetModules();
    Input::Reset();
    world.SetContent(&content);
    Device& device = InstallEngineServices(world, data.path(), std::make_unique<SilentAudioBackend>());
    device.SetUniqueIdentifier("soak-device");
    device.SetSystemLanguage("en");
    world.LoadSceneNow(content.firstScene());
    // Stops after 60 * 30 = 1800 frames, 30 seconds of game time, so a stalled boot cannot hang
    // the suite.
    for (int i = 0; i < 60 * 30 && world.sceneName() != content.mainScene(); ++i)
        world.Frame(kFrame);
    world.Frame(kFrame);
}

RealGame::~RealGame() {
    world.Shutdown();
}

void RealGame::Call(const std::string& path, const std::string& component, const std::string& method,
                    const std::vector<Json>& args) {
    GameObject* object = world.Find(path);
    // A failed assertion leaves only this method; the calling test goes on.
    ASSERT_NE(object, nullptr) << path;
    Component* target = object->GetComponent(component);
    ASSERT_NE(target, nullptr) << path << "#" << component;
    target->CallMethod(method, args);
}

void RealGame::Run(double seconds) {
    // Whole frames, rounded up: 0.04 seconds runs three frames, 0.05 seconds of game time.
    for (double t = 0; t < seconds; t += kFrame)
        world.Frame(kFrame);
}

bool RealGame::Shown(const std::string& path) const {
    GameObject* object = world.Find(path);
    // A missing object counts as not shown.
    return object && object->activeInHierarchy();
}

}  // namespace vantrek::test
