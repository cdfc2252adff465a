/*
 * Launches the real game up to its menu and plays it through the desktop's input, checking the
 * hero's lane, the settings' labels and the saved keys. Keys and controller moves wait in SDL's
 * queue until Frames pumps them into DesktopInput, advances the gesture and runs one frame of the
 * world, so nothing a test sends acts before the next call to Frames. Boot may run again within a
 * test: it replaces the world and resets the game's static state but keeps the data directory,
 * which is how a restart finds what was saved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/device/Controls.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/services/EngineServices.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "render/DesktopInput.h"
#include "tests/render/VirtualGamepad.h"
#include "tests/support/GameStateFixture.h"
#include "tests/support/TempDirectory.h"

namespace vantrek::test {
namespace {

constexpr double kFrame = 1.0 / 60;

// The game's own scenes from the loading screen on, fed by the desktop's input as the window feeds it:
// SDL's events (a virtual controller's among them) handed to DesktopInput, one gesture step a frame.
class GamepadMainGame : public testing::Test {
  protected:
    GamepadMainGame() { Boot(); }
    ~GamepadMainGame() override { world->Shutdown(); }

    // A launch on the saved data of the launches before.
    void Boot() {
        // The constructor's call finds no world yet. On a restart the old one is shut down first,
        // before the static state it uses is reset.
        if (world) world->Shutdown();
        Settings::Load(VANTREK_CONTENT_DIR);
        // A fixed seed gives each launch the same sequence of random numbers, so the runs are
        // repeatable.
        Random::InitState(5);
        GameStateFixture::ResetModules();
        Input::Reset();
        world = std::make_unique<World>();
        world->SetContent(&content);
        Device& device = InstallEngineServices(*world, data.path(), std::make_unique<SilentAudioBackend>());
        device.SetUniqueIdentifier("gamepad-device");
        device.SetSystemLanguage("en");
        world->LoadSceneNow(content.firstScene());
        // Waits for the menu for at most 1800 frames, half a minute of game time.
        for (int i = 0; i < 60 * 30 && world->sceneName() != content.mainScene(); ++i)
            Frames(1);
        Frames(1);
        // Set last, so that it overrides whatever the launch left here.
        Modules::gameGuide = "NO";
    }
    void Frames(int count) {
        // The order matters: events first, since they may start a gesture, then the gesture's
        // step, then the frame of the game that reacts to it.
        for (int i = 0; i < count; ++i) {
            VirtualGamepad::Pump([this](const SDL_Event& e) { input.Handle(e, *world); });
            input.Step();
            world->Frame(kFrame);
        }
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&e);
    }
    void Play() {
        PageMainGame* page = PageMainGame::OnMainCamera();
        ASSERT_NE(page, nullptr);
        // The run does not start at once; up to 600 frames are allowed for the status to reach
        // play. A failed ASSERT leaves only this helper, not the test that called it.
        page->ClickPlayGame(true);
        for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i)
            Frames(1);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        Frames(5);
    }
    int Lane() {
        GameObject* character = Modules::mainCharacter.Get();
        auto* hero = character ? character->GetComponent<HeroController>() : nullptr;
        EXPECT_NE(hero, nullptr);
        // Without a hero the check above has already failed the test; the return value merely
        // avoids a null dereference.
        return hero ? hero->numberLaneNew : 99;
    }
    std::string Shown(const std::string& path) {
        GameObject* object = world->Find(path);
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        // A missing object or text yields a string with its path, so the failed comparison names
        // what was not found.
        return text ? text->text : "(missing " + path + ")";
    }

    TempDirectory data;
    // The world keeps a pointer to this, so it must be declared before the world: members are
    // destroyed in reverse order, and the world has to go first.
    ContentLibrary content{VANTREK_CONTENT_DIR};
    DesktopInput input{480, 800};
    std::unique_ptr<World> world;
};

TEST_F(GamepadMainGame, AHeldStickChangesOneLaneInARun) {
    VirtualGamepad pad;
    Play();
    const int start = Lane();
    pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    Frames(40);
    // The lane means something only while the run lasts, so the status is checked before each
    // comparison.
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Lane(), start - 1) << "a held stick is one lane";
    pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Frames(5);
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Frames(10);
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Frames(10);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    // One lane left and then two right: start - 1 + 2 = start + 1.
    EXPECT_EQ(Lane(), start + 1);
    pad.Press(SDL_CONTROLLER_BUTTON_START);
    Frames(5);
    const GameObject* pauseBox = world->Find("/Canvas/PauseBox");
    EXPECT_TRUE(pauseBox && pauseBox->activeSelf()) << "Start opens the pause box";
}

TEST_F(GamepadMainGame, TheSettingsShowTheControllerAsItComesAndGoes) {
    PageMainGame::OnMainCamera()->ButtonSettingClick();
    Frames(30);
    const std::string line = "/Canvas/Setting/Box/Controller/TextController";
    EXPECT_EQ(Shown(line), "No controller");
    // Held by pointer so that it can be pulled out halfway through the test. The settings stay
    // open throughout, so the label has to follow on its own.
    auto pad = std::make_unique<VirtualGamepad>("Vantrek Test Pad");
    Frames(2);
    EXPECT_EQ(Shown(line), "Vantrek Test Pad");
    pad.reset();
    Frames(2);
    EXPECT_EQ(Shown(line), "No controller");
}

TEST_F(GamepadMainGame, AKeyReboundInTheSettingsIsSavedAndMovesAfterARestart) {
    PageMainGame::OnMainCamera()->ButtonSettingClick();
    Frames(30);
    Component* setting = world->Find("/Canvas/Setting")->GetComponent("MessageSetting");
    ASSERT_NE(setting, nullptr);
    const std::string action = "/Canvas/Setting/Box/Keys/ButtonAction/TextKeyAction";
    const std::string keys = "/Canvas/Setting/Box/Keys/Button/ValueKeyBinding";
    EXPECT_EQ(Shown(action), "LEFT");
    EXPECT_EQ(Shown(keys), "Left / A");
    // The row shows the action LEFT, so the next key replaces both of its keys, the arrow and A.
    setting->CallMethod("ButtonKeyBindingClick", {});
    Frames(1);
    EXPECT_EQ(Shown(keys), "Press a key");
    Key(SDLK_j);
    Frames(2);
    EXPECT_EQ(Shown(keys), "J");
    setting->CallMethod("ButtonCloseMessage", {});
    Frames(30);

    // Stands for quitting and starting again: a new world on the same data directory.
    Boot();
    EXPECT_EQ(Controls::Keys(ControlAction::left), (std::vector<std::string>{"J"}));
    Play();
    const int start = Lane();
    // The arrow is tried first and must leave the lane alone, so the later move to start - 1 can
    // come only from J.
    Key(SDLK_LEFT);
    Frames(10);
    EXPECT_EQ(Lane(), start) << "the arrow is no longer bound";
    Key(SDLK_j);
    Frames(10);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Lane(), start - 1);
}

}  // namespace
}  // namespace vantrek::test
