// The renderer's hook into the simulator: drawing each frame and the screenshot op.
#include "SimRender.h"

#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"

#if VANTREK_HAS_RENDER
#include "engine/core/EngineSystem.h"
#include "render/Display.h"
#include "render/TextureLibrary.h"
#endif

namespace vantrek {

#if VANTREK_HAS_RENDER

namespace {

// Draws the world at the end of every frame, after the game has done all it does in that frame.
class SimRenderSystem : public EngineSystem {
  public:
    SimRenderSystem(World& world, const WindowOptions& options, const std::filesystem::path& contentRoot)
        : world_(world), display_(options, TextureLibrary::GameFolders(contentRoot)) {}

    void OnFrameEnd() override {
        display_.Draw(world_);
        display_.Present();
    }

    // The frame as last drawn: the world has not changed since, so drawing it again gives it back
    // (the swapped buffer itself is gone).
    CapturedFrame Capture() {
        display_.Draw(world_);
        return display_.Capture();
    }

  private:
    World& world_;
    Display display_;
};

Json Screenshot(SimSession& s, const Json& c) {
    std::string file = RequireString(c, "file");
    auto* system = s.world().GetSystem<SimRenderSystem>();
    if (!system) throw ContentError("screenshot needs --render: without it the simulator draws nothing");
    CapturedFrame frame = system->Capture();
    if (!frame.SavePng(file)) throw ContentError("cannot write " + file);
    return {{"file", file}, {"width", frame.width}, {"height", frame.height}};
}

}  // namespace

VANTREK_SIM_OP("screenshot", Screenshot, kScreenshotFields, kScreenshotMeaning);

void AttachSimRenderer(SimSession& session) {
    Display::ChooseVideoDriver();
    WindowOptions options;
    options.title = "vantrek-sim";
    options.width = session.options().screenWidth;
    options.height = session.options().screenHeight;
    options.vsync = false;  // the simulator runs as fast as it can
    session.world().AddSystem(
        std::make_unique<SimRenderSystem>(session.world(), options, session.content().root()));
}

#else

void AttachSimRenderer(SimSession&) {
    throw std::invalid_argument("--render needs the renderer, which this build does not have");
}

#endif

}  // namespace vantrek
