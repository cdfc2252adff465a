#include "apps/vantrek/DesktopGame.h"

#include <SDL2/SDL.h>

#include <filesystem>

#include "apps/vantrek/FrameLimiter.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/DataDirectory.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/services/EngineServices.h"
#include "render/SdlAudioBackend.h"

namespace vantrek {

namespace {

constexpr double kTourFrame = 1.0 / 60.0;

WindowOptions WindowFor(const DesktopOptions& options) {
    WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.fullscreen = options.fullscreen;
    return w;
}

}  // namespace

DesktopGame::DesktopGame(const DesktopOptions& options)
    : options_(options), input_(options.width, options.height) {
    Settings::Load(options_.contentDir, options_.settings);
    content_ = std::make_unique<ContentLibrary>(options_.contentDir);
    world_ = std::make_unique<World>();
    world_->SetContent(content_.get());
    if (!options_.screenshotDir.empty()) Display::ChooseVideoDriver();
    display_ = std::make_unique<Display>(WindowFor(options_),
                                         std::vector<std::filesystem::path>{content_->root() / "textures"});
    FollowWindowSize();
    AddPlatformSystems();
    Input::Reset();
    world_->LoadSceneNow(StartScene());
}

void DesktopGame::AddPlatformSystems() {
    std::filesystem::path data =
        options_.dataDir.empty() ? DataDirectory::Default() : std::filesystem::path(options_.dataDir);
    device_ = &InstallEngineServices(*world_, data, SdlAudioBackend::Create());
}

DesktopGame::~DesktopGame() {
    world_->Shutdown();
    world_.reset();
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
    while (Step(dt))
        dt = limiter.EndFrame(display_->window().vsync());
    return 0;
}

bool DesktopGame::Step(double dt) {
    bool goOn = Frame(dt);
    display_->Present();
    return goOn;
}

void DesktopGame::FollowWindowSize() {
    GlWindow& window = display_->window();
    input_.Resize(window.width(), window.height(), window.pixelsPerPoint());
}

bool DesktopGame::Frame(double dt) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            FollowWindowSize();
        if (!input_.Handle(event, *world_)) return false;
    }
    input_.Step();
    world_->Frame(dt);
    display_->Draw(*world_);
    return !device_->isQuitRequested();
}

void DesktopGame::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame(kTourFrame);
        display_->Present();
    }
}

int DesktopGame::TakeScreenshots() {
    // The screens a player meets first: the opening screen, a tap to play, a swipe, the back key.
    std::filesystem::create_directories(options_.screenshotDir);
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
    for (int i = 0; i < 30 * 60 && !main.empty() && world_->sceneName() != main; ++i)
        RunFrames(1);
    RunFrames(90);
    save("01-" + world_->sceneName());
    Input::FeedPointerDown({display_->window().width() / 2.0f, display_->window().height() / 2.0f});
    RunFrames(1);
    Input::FeedPointerUp();
    RunFrames(180);
    save("02-after-tap");
    SDL_Event left{};
    left.type = SDL_KEYDOWN;
    left.key.keysym.sym = SDLK_LEFT;
    SDL_PushEvent(&left);
    RunFrames(60);
    save("03-after-swipe");
    Input::FeedKey(Input::kBackKey);
    RunFrames(60);
    save("04-after-back");
    return 0;
}

}  // namespace vantrek
