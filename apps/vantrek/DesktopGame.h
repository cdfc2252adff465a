#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/vantrek/DesktopOptions.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/services/InputRecording.h"
#include "render/DesktopInput.h"
#include "render/Display.h"

union SDL_Event;

namespace vantrek {

// The game in a window: one world on the content, drawn, fed by the mouse, touch and keyboard, heard
// through the mixer. The desktop runs it with Run at 60 frames a second; the browser page calls Step
// once per animation frame (apps/vantrek/browser).
class Device;

class DesktopGame {
  public:
    explicit DesktopGame(const DesktopOptions& options);
    ~DesktopGame();

    // Plays until the window closes (or, with --screenshots, until the tour is done).
    int Run();
    // One frame shown; false once the game asks to end.
    bool Step(double dt);

    World& world() { return *world_; }
    ContentLibrary& content() { return *content_; }

  private:
    // One frame: events, the world's frame, drawing. Returns false when the game should end.
    bool Frame(double dt);
    void RunFrames(int count);
    int TakeScreenshots();
    void TourProgressionPages(const std::function<void(const std::string&)>& save);
    void TourFreeRewardBoxes(const std::function<void(const std::string&)>& save);
    void TourRunParts(const std::function<void(const std::string&)>& save);
    void CallOnHero(const std::string& method, const std::vector<Json>& args);
    // Calls a handler of the scene by its object and component, as a button bound to it would.
    void CallOnObject(const std::string& path, const std::string& component, const std::string& method,
                      const std::vector<Json>& args = {});
    std::string StartScene() const;
    void FollowWindowSize();
    // The engine's services: device, preferences, web, physics, animation, UI input, sound.
    void AddPlatformSystems();
    // The recording of --record starts, or the --replay one takes its start; then the first scene.
    void StartRecordingOrReplay();
    // While a replay plays, the window's own input is left out (quitting and resizing still work).
    bool LeftOutByReplay(const SDL_Event& event);

    DesktopOptions options_;
    std::unique_ptr<InputReplay> replay_;
    std::unique_ptr<InputRecorder> recorder_;
    std::filesystem::path replayData_;  // the replay's own saved data, removed at the end
    std::unique_ptr<ContentLibrary> content_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Display> display_;
    DesktopInput input_;
    Device* device_ = nullptr;
};

}  // namespace vantrek
