/*
 * Runs the game in a desktop window: it joins content, world, display, input and platform
 * services, then repeats frames until the player or the game quits. A frame drains the SDL events,
 * takes input from the player or from a replay, advances the world and draws it; presenting is a
 * separate step. Instead of ordinary play, a launch can record, replay and then hand over the
 * controls, or take a tour of screenshots. The tour uses the same frames but opens pages by
 * calling component handlers by path and name, so each step relies on the state the steps before
 * it left.
 */
#include "apps/vantrek/DesktopGame.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <tuple>

#include "apps/vantrek/FrameLimiter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/device/DataDirectory.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/services/DesktopNotifier.h"
#include "engine/services/EngineServices.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "render/SdlAudioBackend.h"
#include "render/TextureLibrary.h"

namespace vantrek {

namespace {

// With a fixed step the tour's frame counts are game time on any machine: 30 frames are half a
// second, 90 are 1.5 s.
constexpr double kTourFrame = 1.0 / 60.0;
// The step of a recorded session, written into its start; a replay takes the step from its
// recording instead.
constexpr double kSteadyFrame = 1.0 / 60.0;

WindowOptions WindowFor(const DesktopOptions& options) {
    WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.fullscreen = options.fullscreen;
    return w;
}

}  // namespace

// The order matters. The replay's screen size must be in options_ before the window opens, the
// video driver must be chosen before the Display is made, and the content must be there before the
// world and the texture folders that use it.
DesktopGame::DesktopGame(const DesktopOptions& options)
    : options_(options), input_(options.width, options.height) {
    if (!options_.replay.empty()) {
        replay_ = std::make_unique<InputReplay>(Recording::Read(options_.replay));
        options_.width = replay_->start().screenWidth;
        options_.height = replay_->start().screenHeight;
    }
    Settings::Load(options_.contentDir, options_.settings);
    content_ = std::make_unique<ContentLibrary>(options_.contentDir);
    world_ = std::make_unique<World>();
    world_->SetContent(content_.get());
    if (!options_.screenshotDir.empty()) Display::ChooseVideoDriver();
    display_ = std::make_unique<Display>(WindowFor(options_), TextureLibrary::GameFolders(content_->root()));
    // The window may not have the size that was asked for, in fullscreen for instance, so the
    // input is sized again from the window itself.
    FollowWindowSize();
    // A function rather than a value, so the input sees the game's status at the moment it asks.
    input_.runPlaying = [] { return Modules::statusGame == StatusGame::play; };
    AddPlatformSystems();
    Input::Reset();
    StartRecordingOrReplay();
}

// Comes last in the constructor because it loads the first scene, which needs the world's systems
// in place. With a replay it returns early, so a recording asked for as well is not made.
void DesktopGame::StartRecordingOrReplay() {
    if (replay_) {
        // The recording loads its own scenes.
        replay_->start().ApplyTo(*world_);
        Log::Info("replay: ", options_.replay, ", ", replay_->lastFrame(), " frames");
        return;
    }
    const uint32_t seed = options_.LaunchSeed();
    // Seeded before the scene loads, so that random draws made while loading follow from the
    // logged seed too.
    Random::InitState(seed);
    Log::Info("random seed: ", seed);
    if (!options_.record.empty()) {
        RecordingStart start = RecordingStart::Of(*world_, seed, kSteadyFrame);
        start.ApplyTo(*world_);
        recorder_ = std::make_unique<InputRecorder>(options_.record, start);
        // The callback uses recorder_ without a test, so it must not be called once the destructor
        // has reset the recorder.
        input_.handlerCalled = [this](const std::string& method) {
            recorder_->HandlerCalled(*world_, method);
        };
        recorder_->SceneLoaded(*world_, StartScene());
    }
    world_->LoadSceneNow(StartScene());
}

void DesktopGame::AddPlatformSystems() {
    // The replay is tested before the data folder option, so a replay gets a temporary folder even
    // when a folder was named, and the player's saves stay out of it.
    if (replay_) replayData_ = DataDirectory::MakeTemporary();
    std::filesystem::path data = replay_                    ? replayData_
                                 : options_.dataDir.empty() ? DataDirectory::Default()
                                                            : std::filesystem::path(options_.dataDir);
    // The device belongs to the world; this pointer is good only until world_ is reset.
    device_ = &InstallEngineServices(*world_, data, SdlAudioBackend::Create());
    // Screenshot tours leave the desktop's notifications alone.
    if (options_.screenshotDir.empty()) {
        if (auto shown = DesktopNotifier::Find("Vantrek"))
            world_->GetSystem<LocalNotifications>()->SetPresenter(*shown);
    }
}

// The recorder is closed while the world still exists, and the world is shut down and destroyed
// before the folder its services use is removed.
DesktopGame::~DesktopGame() {
    recorder_.reset();
    world_->Shutdown();
    world_.reset();
    // Empty unless the launch was a replay. It stays set after the replay ends, so whatever the
    // player does from then on is also kept in the temporary folder and deleted here.
    if (!replayData_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(replayData_, ec);
    }
}

std::string DesktopGame::StartScene() const {
    if (!options_.scene.empty()) return options_.scene;
    if (content_->firstScene().empty()) throw std::runtime_error("content/project.json names no firstScene");
    return content_->firstScene();
}

int DesktopGame::Run() {
    if (!options_.screenshotDir.empty()) return TakeScreenshots();
    FrameLimiter limiter;
    double dt = 1.0 / 60.0;
    // A recorded or replayed session runs on steady frames, so that its replay takes the same steps.
    const double steadyDt = replay_ ? replay_->start().frameDt : kSteadyFrame;
    // The step is chosen anew for each frame: when Frame drops a finished replay, play goes on
    // with the limiter's measured time. The steady step was copied beforehand because replay_ is
    // gone by then. The limiter runs in either case, so steady frames are paced as well.
    while (Step(replay_ || recorder_ ? steadyDt : dt))
        dt = limiter.EndFrame(display_->window().vsync());
    return 0;
}

// Presenting is kept out of Frame so that the tour can capture the drawn picture before the
// buffers are swapped.
bool DesktopGame::Step(double dt) {
    bool goOn = Frame(dt);
    display_->Present();
    return goOn;
}

// SDL_QUIT still gets through, so the window can be closed during a replay.
bool DesktopGame::LeftOutByReplay(const SDL_Event& event) {
    return replay_ && event.type != SDL_QUIT;
}

void DesktopGame::FollowWindowSize() {
    GlWindow& window = display_->window();
    input_.Resize(window.width(), window.height(), window.pixelsPerPoint());
}

bool DesktopGame::Frame(double dt) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Stands before the replay's filter, so a resized window is followed during a replay too.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            FollowWindowSize();
        if (LeftOutByReplay(event)) continue;
        if (!input_.Handle(event, *world_)) return false;
    }
    // One source of input per frame: while a replay feeds the world, the player's input is not
    // stepped.
    if (replay_) {
        replay_->BeforeFrame(*world_);
    } else {
        input_.Step();
    }
    world_->Frame(dt);
    if (recorder_) recorder_->AfterFrame(*world_);
    // Tested after the world has moved, so the recording's last frame is played in full and still
    // drawn below. The next call of Frame already listens to the player.
    if (replay_ && replay_->Finished(*world_)) {
        Log::Info("replay: played to its end at frame ", world_->clock().frameCount,
                  "; the controls are yours");
        replay_.reset();
    }
    display_->Draw(*world_);
    return !device_->isQuitRequested();
}

// Frames of the tour, run without the limiter and so as fast as they can be drawn. Frame's result
// is not looked at, so a request to quit does not end the tour.
void DesktopGame::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame(kTourFrame);
        display_->Present();
    }
}

// A missing object or component is only logged and the tour goes on. After renaming an object,
// component or handler, look at the log and the pictures, since the tour does not stop for it.
void DesktopGame::CallOnObject(const std::string& path, const std::string& component,
                               const std::string& method, const std::vector<Json>& args) {
    GameObject* object = world_->Find(path);
    Component* target = object ? object->GetComponent(component) : nullptr;
    if (target)
        target->CallMethod(method, args);
    else
        Log::Info("screenshot tour: no ", component, " at ", path);
}

int DesktopGame::TakeScreenshots() {
    // The screens a player meets: the loading bar, the menu, a run, the pause box, the settings and the
    // language list in Arabic and in Japanese, the continue offer. The dialogs are opened by the
    // handlers their buttons call.
    std::filesystem::create_directories(options_.screenshotDir);
    // Runs one frame of its own before capturing, so each picture adds 1/60 s to the tour's
    // timing. The capture comes before Present; a picture that cannot be written ends the tour
    // with an exception.
    auto save = [&](const std::string& name) {
        Frame(kTourFrame);
        std::string path = (std::filesystem::path(options_.screenshotDir) / (name + ".png")).string();
        if (!display_->Capture().SavePng(path)) throw std::runtime_error("cannot write " + path);
        display_->Present();
        Log::Info("screenshot: ", path);
    };
    // From the first scene, the boot screen hands over to the main scene (given up on after 30 s); a
    // scene asked for by --scene is where the tour starts.
    std::string main = options_.scene.empty() ? content_->mainScene() : "";
    // An empty name means that --scene chose the start, so there is no boot screen to show or to
    // wait for.
    if (!main.empty()) {
        RunFrames(100);
        save("01-" + world_->sceneName());
    }
    for (int i = 0; i < 30 * 60 && !main.empty() && world_->sceneName() != main; ++i)
        RunFrames(1);
    RunFrames(90);
    save("02-" + world_->sceneName());
    // The menu counters' first tick (2 s after the menu came): a first launch's stock pops up.
    RunFrames(35);
    // When the tour came through the boot screen, 90 frames, one for the picture before and 35
    // more make 126 since the menu came, or 2.1 s: just past the tick.
    save("02-menu-counters");
    TourFreeRewardBoxes(save);
    // A tap in the middle of the window, held for one frame, with 2.5 s after it for the run to
    // get going. The boxes toured before must be closed by now, or they would be what the tap
    // meets.
    Input::FeedPointerDown({display_->window().width() / 2.0f, display_->window().height() / 2.0f});
    RunFrames(1);
    Input::FeedPointerUp();
    RunFrames(150);
    // Put on SDL's own queue rather than fed to Input, so the key takes a real key's way through
    // Frame and the input handler.
    SDL_Event left{};
    left.type = SDL_KEYDOWN;
    left.key.keysym.sym = SDLK_LEFT;
    SDL_PushEvent(&left);
    RunFrames(30);
    save("03-run");
    TourRunParts(save);
    Input::FeedKey(Input::kBackKey);
    RunFrames(40);
    save("04-pause");
    const std::pair<int, const char*> languages[] = {{6, "arabic"}, {7, "japanese"}};
    // Each pass opens the settings and the list, picks a language, takes the settings' picture,
    // calls for the list again for its own picture and closes both, so that the next pass starts
    // from the pause box. The language is not put back: later pictures keep the last one chosen.
    for (const auto& [language, name] : languages) {
        CallOnObject("/MainCamera", "PageMainGame", "ButtonSettingClick");
        RunFrames(30);
        CallOnObject("/Canvas/Setting", "MessageSetting", "ButtonLanguageClick");
        RunFrames(30);
        CallOnObject("/Canvas/LanguageList", "MessageListLanguage", "ChangeLanguage", {language});
        RunFrames(30);
        save(std::string("05-settings-") + name);
        CallOnObject("/Canvas/Setting", "MessageSetting", "ButtonLanguageClick");
        RunFrames(30);
        save(std::string("06-languages-") + name);
        CallOnObject("/Canvas/LanguageList", "MessageListLanguage", "CloseListLanguage");
        CallOnObject("/Canvas/Setting", "MessageSetting", "ButtonCloseMessage");
        RunFrames(30);
    }
    CallOnObject("/Canvas/PauseBox", "MessagePauseGame", "ButtonCloseClick");
    // Four seconds for the run to pick up again before the crash is staged.
    RunFrames(240);
    // A crash into the back of something cracks the screen's glass.
    CallOnHero("ShowPanelCrack", {});
    RunFrames(5);
    save("07-crash");
    // A crash as the character reports it: the run is over and the continue offer opens.
    Modules::statusGame = StatusGame::over;
    if (GameObject* offer = world_->Find("/Canvas/SaveMe")) {
        offer->SetActive(true);
        FireTrigger(offer, "TriOpen");
        CallOnObject("/Canvas/SaveMe", "MessageSaveMe", "StartShowMessage");
    }
    RunFrames(40);
    save("07-continue");
    TourProgressionPages(save);
    return 0;
}

// Goes through Modules::mainCharacter rather than a path, so it reaches whichever character is in
// play. Without a character or its controller, it logs and does nothing.
void DesktopGame::CallOnHero(const std::string& method, const std::vector<Json>& args) {
    GameObject* hero = Modules::mainCharacter.Get();
    Component* controller = hero ? hero->GetComponent("HeroController") : nullptr;
    if (controller)
        controller->CallMethod(method, args);
    else
        Log::Info("screenshot tour: no character for ", method);
}

void DesktopGame::TourFreeRewardBoxes(const std::function<void(const std::string&)>& save) {
    const std::tuple<const char*, const char*, const char*, const char*> boxes[] = {
        {"ButtonKeyMenuClick", "/Canvas/GetKeysBox", "CooldownKey", "02-free-keys"},
        {"ButtonSkisMenuClick", "/Canvas/GetSkisBox", "CooldownSkis", "02-free-boards"},
    };
    // Each box is closed before the next is opened, and the last one leaves the menu free for the
    // tap that follows.
    for (const auto& [button, box, component, shot] : boxes) {
        CallOnObject("/MainCamera", "PageMainGame", button);
        RunFrames(30);
        save(shot);
        CallOnObject(box, component, "ButtonCloseClick");
        RunFrames(30);
    }
}

void DesktopGame::TourRunParts(const std::function<void(const std::string&)>& save) {
    // The power-ups' models on the runner and the multiplier's "+n", then the bonus road: its cover,
    // the road itself and the way back.
    for (const char* item : {"magnet", "sneaker", "xpoint"})
        CallOnHero("RunFunctionItem", {item, 0, false});
    // The three items were given with no frame between them, so a single picture shows them
    // together.
    RunFrames(8);
    save("03-powerups");
    CallOnHero("RunFunctionItem", {"roadBonus", 0, false});
    RunFrames(45);
    save("03-bonus-cover");
    // Waits for the status to return to play, which marks the road as reached. The limit of 600
    // frames, 10 s, keeps the tour from hanging if it never does.
    for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i)
        RunFrames(1);
    RunFrames(60);
    save("03-bonus-road");
    // Off the road's edge: the way back to the normal track, under the cover again.
    if (GameObject* hero = Modules::mainCharacter.Get()) hero->transform.SetPosition({0, -6, 0});
    // A cover that does not exist counts as gone, so the wait below then hangs on the flag alone.
    auto covered = [] {
        const GameObject* cover = Modules::panelBGEffectBonus.Get();
        return cover && cover->activeSelf();
    };
    // Both conditions are needed: the flag alone could let the tour go on while the cover still
    // hides the track. This wait also gives up after 10 s.
    for (int i = 0; i < 600 && (!Modules::runAffterDownBonus || covered()); ++i)
        RunFrames(1);
}

void DesktopGame::TourProgressionPages(const std::function<void(const std::string&)>& save) {
    // The pages around the run, as the menu's buttons open them: the shop's two tabs, the character
    // page's two tabs, a mystery box opened as the end of a run opens it, and the mission dialog. The
    // box pays into the saved stock, so the stock is put back afterwards.
    if (GameObject* offer = world_->Find("/Canvas/SaveMe")) offer->SetActive(false);
    // One step of the tour: the handler to call, the frames to run after it and the picture to
    // take, if any. Inside this method the name hides the member function Step.
    struct Step {
        const char* path;
        const char* component;
        const char* method;
        std::vector<Json> args;
        // Zero lets the next handler run at once, with no frame in between, as after going home
        // from the shop.
        int frames;
        const char* shot;  // null: no picture after this step
    };
    // The order is part of the script: ResetGame leaves the finished run first, and each page is
    // left through its home button before the main page is asked for the next one.
    const Step steps[] = {
        {"/MainCamera", "PageMainGame", "ResetGame", {}, 30, nullptr},
        {"/MainCamera", "PageMainGame", "ButtonShopClick", {}, 40, "08-shop"},
        {"/ContainShopItem/MainCamera", "PageShopItems", "ButtonUpgradesClick", {}, 20, "09-shop-upgrades"},
        {"/ContainShopItem/MainCamera", "PageShopItems", "ButtonGoHomeClick", {}, 0, nullptr},
        {"/MainCamera", "PageMainGame", "ButtonHeroClick", {}, 60, "10-characters"},
        {"/ContainHeroConstruct/PanelBuyHero/List/Viewport/Content/ItemHero003",
         "ChangeImageClick",
         "ButtonClick",
         {"ButtonHeroClick"},
         20,
         "11-character-preview"},
        {"/ContainHeroConstruct/MainCamera",
         "PageConstructHero",
         "ButtonBuySkisClick",
         {true},
         60,
         "12-hoverboards"},
        {"/ContainHeroConstruct/MainCamera", "PageConstructHero", "ButtonGoHomeClick", {}, 0, nullptr},
    };
    for (const Step& step : steps) {
        CallOnObject(step.path, step.component, step.method, step.args);
        RunFrames(step.frames);
        if (step.shot) save(step.shot);
    }

    // Copied before the box is opened. The restoring lines below go by position, so a counter
    // added here needs its line there and its Save function in the list after them.
    const int stock[] = {Modules::totalCoin, Modules::totalKey, Modules::totalSkis, Modules::totalHeadStart,
                         Modules::totalScoreBooster};
    // Sets by hand what the opening page works from: one box to open and the shop as the page to
    // follow, which is why the shop's home button is called at the end.
    Modules::totalMysteryBox = 1;
    Modules::nextPageOpenBox = "ShopItems";
    SetShown(Modules::containMainGame.Get(), false);
    SetShown(Modules::containOpenBox.Get(), true);
    CallOnObject("/ContainOpenBox/MainCamera", "PageOpenMysteryBox", "CallStart");
    RunFrames(30);
    save("13-box");
    // The first tap opens the box, with 70 frames for it to play out before the picture; the
    // second moves on from the opened box.
    CallOnObject("/ContainOpenBox/MainCamera", "PageOpenMysteryBox", "TapScene");
    RunFrames(70);
    save("14-box-opened");
    CallOnObject("/ContainOpenBox/MainCamera", "PageOpenMysteryBox", "TapScene");
    RunFrames(10);
    CallOnObject("/ContainShopItem/MainCamera", "PageShopItems", "ButtonGoHomeClick");
    Modules::totalCoin = stock[0];
    Modules::totalKey = stock[1];
    Modules::totalSkis = stock[2];
    Modules::totalHeadStart = stock[3];
    Modules::totalScoreBooster = stock[4];
    // Setting the counters back changes only memory, so each is also saved again over what the box
    // paid in.
    for (void (*store)() : {&Modules::SaveCoin, &Modules::SaveKey, &Modules::SaveSkis,
                            &Modules::SaveHeadStart, &Modules::SaveScoreBooster})
        store();

    // Called on the main page, so it has to come after the shop's home button has led back there.
    CallOnObject("/MainCamera", "PageMainGame", "ButtonMissionsClick");
    RunFrames(40);
    save("15-missions");
}

}  // namespace vantrek
