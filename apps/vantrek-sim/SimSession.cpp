/*
 * Builds a game world on the content folder, or borrows one from a front end, and moves it forward
 * on request. A line of input goes through Handle to Dispatch, which looks up the op's handler by
 * name; handlers that need time to pass call RunFrames. RunFrames is where replay input goes in
 * before a world frame and the recorder takes note after it. Once quit_ is set, by the game or by
 * a caller, no further frame runs.
 */
#include "SimSession.h"

#include <cstdlib>

#include "SimCommand.h"
#include "SimOps.h"
#include "SimRender.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/device/DataDirectory.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/services/EngineServices.h"

namespace vantrek {

SimSession::SimSession(SimOptions options) : options_(std::move(options)) {
    if (!options_.replay.empty()) {
        // The replay's own start decides how it plays, and its saved data never meets the player's.
        replay_ = std::make_unique<InputReplay>(Recording::Read(options_.replay));
        const RecordingStart& start = replay_->start();
        options_.seed = start.seed;
        options_.frameDt = start.frameDt;
        options_.screenWidth = start.screenWidth;
        options_.screenHeight = start.screenHeight;
        // An emptied folder name sends the code below to a temporary folder, even when the options
        // named one.
        options_.dataDir.clear();
    }
    if (options_.dataDir.empty()) {
        dataDir_ = DataDirectory::MakeTemporary();
        ownsDataDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
        std::filesystem::create_directories(dataDir_);
    }
    // These are static calls, not parts of the world, so they are made before the world and its
    // systems exist to read them.
    Settings::Load(options_.contentDir, options_.settings);
    Random::InitState(options_.seed);
    Screen::Set(options_.screenWidth, options_.screenHeight);
    Input::Reset();
    ownedContent_ = std::make_unique<ContentLibrary>(options_.contentDir);
    ownedWorld_ = std::make_unique<World>();
    content_ = ownedContent_.get();
    world_ = ownedWorld_.get();
    world_->SetContent(content_);
    AddPlatformSystems();
    if (replay_) replay_->start().ApplyTo(*world_);
    if (!options_.record.empty()) {
        // The start is read from the world and applied straight back, the same ApplyTo a replay
        // makes, so the recorded run and its replay set out through the same step.
        RecordingStart start = RecordingStart::Of(*world_, options_.seed, options_.frameDt);
        start.ApplyTo(*world_);
        recorder_ = std::make_unique<InputRecorder>(options_.record, start);
    }
    if (options_.render) AttachSimRenderer(*this);
}

GameObject& SimSession::RequireObject(const std::string& path) {
    GameObject* g = world_->Find(path);
    if (!g) throw ContentError("no object at '" + path + "'");
    return *g;
}

// Leaves ownedWorld_ null, which is how the destructor knows the world is borrowed. The settings,
// random seed, screen and input are left as the front end has them.
SimSession::SimSession(SimOptions options, World& world, ContentLibrary& content,
                       std::filesystem::path dataDir)
    : options_(std::move(options)), dataDir_(std::move(dataDir)), content_(&content), world_(&world) {}

// Changes only the options' copy, which the click bounds and ReferenceScale read; Screen::Set is
// not called here.
void SimSession::SetScreenSize(int width, int height) {
    options_.screenWidth = width;
    options_.screenHeight = height;
}

void SimSession::AddPlatformSystems() {
    Device& device = InstallEngineServices(*world_, dataDir_, std::make_unique<SilentAudioBackend>());
    device.SetUniqueIdentifier(options_.deviceId);
    device.SetSystemLanguage(options_.language);
    if (options_.now) {
        std::optional<LocalDateTime> now = LocalDateTime::Parse(*options_.now);
        if (!now) throw std::invalid_argument("--now is not a real date and time: '" + *options_.now + "'");
        device.clock().Set(*now);
    }
}

// The recorder goes first, while the world still exists. The folder goes last, after the systems
// that keep files in it.
SimSession::~SimSession() {
    recorder_.reset();
    if (!ownedWorld_) return;
    world_->Shutdown();
    ownedWorld_.reset();
    if (ownsDataDir_) {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

Json SimSession::Handle(const std::string& line) {
    try {
        return Dispatch(ParseCommand(line));
    } catch (const std::exception& e) {
        return {{"ok", false}, {"error", e.what()}};
    }
}

Json SimSession::Dispatch(const Json& command) {
    if (!command.is_object() || !command.contains("op") || !command["op"].is_string())
        return {{"ok", false}, {"error", "a command needs an \"op\""}};
    std::string op = command["op"].get<std::string>();
    const SimOps::Handler* handler = SimOps::Find(op);
    if (!handler) return {{"ok", false}, {"error", "unknown op '" + op + "'"}};
    Json answer = (*handler)(*this, command);
    // A handler may give its own "ok", as FrameAnswer does; an answer without one, such as the one
    // from prefs, counts as a success.
    if (!answer.contains("ok")) answer["ok"] = true;
    return answer;
}

// Quit is tested before each frame: with a count of 100 and a quit in the third frame, three
// frames run.
void SimSession::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count && !quit_; ++i) {
        if (replay_) replay_->BeforeFrame(*world_);
        world_->Frame(options_.frameDt);
        if (recorder_) recorder_->AfterFrame(*world_);
        // The game asked to quit (the back key on the menu, say): the session ends as it would.
        if (const Device* device = world_->GetSystem<Device>(); device && device->isQuitRequested()) {
            world_->Shutdown();
            quit_ = true;
        }
    }
}

void SimSession::LoadScene(const std::string& scene) {
    // Noted before the load, the order DesktopGame also keeps when it records its first scene.
    if (recorder_) recorder_->SceneLoaded(*world_, scene);
    world_->LoadSceneNow(scene);
}

// Goes one frame at a time so that the end is tested between frames. True means there was a
// replay, even if a quit cut it short.
bool SimSession::PlayReplay() {
    if (!replay_) return false;
    while (!quit_ && !replay_->Finished(*world_))
        RunFrames(1);
    // From here on the commands drive the game.
    replay_.reset();
    return true;
}

Json SimSession::FrameAnswer() const {
    return {{"ok", true}, {"time", world_->clock().time}, {"frame", world_->clock().frameCount}};
}

float SimSession::ReferenceScale() const {
    return Screen::ReferenceScale(options_.screenWidth, options_.screenHeight);
}

}  // namespace vantrek
