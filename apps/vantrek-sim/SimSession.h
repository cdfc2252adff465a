#pragma once

#include <filesystem>
#include <limits>
#include <memory>

#include "SimOptions.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Json.h"
#include "engine/core/World.h"
#include "engine/services/InputRecording.h"

namespace vantrek {

// The headless game the simulator drives: one world on the real content, advanced frame by frame.
class SimSession {
  public:
    explicit SimSession(SimOptions options);
    // Drives a world that a front end owns and runs (the browser page in test builds): the same
    // operations, on the game as it plays. The front end keeps the world, its services and its data.
    SimSession(SimOptions options, World& world, ContentLibrary& content, std::filesystem::path dataDir);
    ~SimSession();

    // One line of input in, one answer out, whatever the line holds; failures become
    // {"ok":false,"error":...}.
    Json Handle(const std::string& line);
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    const SimOptions& options() const { return options_; }
    World& world() { return *world_; }
    ContentLibrary& content() { return *content_; }
    // The object at a path, or a ContentError saying there is none.
    GameObject& RequireObject(const std::string& path);
    // The screen the operations aim at, for a front end whose window changes size.
    void SetScreenSize(int width, int height);
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // The most frames one command may run (frames, run, until), so that every command ends.
    static constexpr int64_t kMostFrames = std::numeric_limits<int32_t>::max();
    void RunFrames(int64_t count);
    // Loads a scene between frames, as the load and boot ops do (and a recording notes).
    void LoadScene(const std::string& scene);
    // Plays the --replay recording to its last frame; false when there is none.
    bool PlayReplay();
    Json FrameAnswer() const;
    // Reference pixels of a 480 x 800 screen to this screen's pixels.
    float ReferenceScale() const;

  private:
    Json Dispatch(const Json& command);
    // The device (identifier, language and clock from the options), the preference store in the data
    // folder and the web client.
    void AddPlatformSystems();

    SimOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<ContentLibrary> ownedContent_;
    std::unique_ptr<World> ownedWorld_;
    ContentLibrary* content_ = nullptr;
    World* world_ = nullptr;
    bool quit_ = false;
    std::unique_ptr<InputReplay> replay_;
    std::unique_ptr<InputRecorder> recorder_;
};

}  // namespace vantrek
