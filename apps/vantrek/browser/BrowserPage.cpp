#include "apps/vantrek/browser/BrowserPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "apps/vantrek/DesktopGame.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/browser/BrowserStorage.h"

namespace vantrek {

namespace {

// Where the page's packaged files and the kept data live in the browser's file system.
constexpr const char* kContentDir = "/content";
constexpr const char* kSoundsDir = "/sounds";
constexpr const char* kImagesDir = "/images";
constexpr const char* kDataDir = "/data";
constexpr const char* kCanvas = "#canvas";

struct Page {
    std::unique_ptr<DesktopGame> game;
    std::function<void(DesktopGame&)> started;
    double lastFrame = 0;
};

Page& ThePage() {
    static Page page;
    return page;
}

// The page's address may name the scene to open: index.html?scene=Showcase.
EM_JS(void, SceneFromAddress, (char* buffer, int size),
      { stringToUTF8(new URLSearchParams(location.search).get("scene") || "", buffer, size); });

EM_JS(void, ReportStarted, (), {
    if (Module["vantrekStarted"]) Module["vantrekStarted"]();
});

EM_JS(void, ReportFailure, (const char* why), {
    if (Module["vantrekFailed"]) Module["vantrekFailed"](UTF8ToString(why));
});

void Stop(const std::string& why) {
    emscripten_cancel_main_loop();
    Log::Error("page: ", why);
    ReportFailure(why.c_str());
}

void Frame() {
    Page& page = ThePage();
    double now = emscripten_get_now();
    double dt = (now - page.lastFrame) / 1000.0;
    page.lastFrame = now;
    try {
        if (!page.game->Step(dt)) {
            // A page cannot close its tab; the game has said goodbye, so the frames stop.
            emscripten_cancel_main_loop();
            Log::Info("page: the game has ended");
        }
    } catch (const std::exception& e) {
        Stop(std::string("the game stopped: ") + e.what());
    }
}

DesktopOptions PageOptions() {
    DesktopOptions options;
    options.contentDir = kContentDir;
    options.dataDir = kDataDir;
    char scene[128] = {};
    SceneFromAddress(scene, sizeof scene);
    options.scene = scene;
    // The window is sized in CSS pixels; the drawable comes out at the device's pixel ratio.
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    options.width = std::max(1, static_cast<int>(std::lround(width)));
    options.height = std::max(1, static_cast<int>(std::lround(height)));
    return options;
}

void StartGame() {
    Page& page = ThePage();
    setenv("VANTREK_SOUNDS_DIR", kSoundsDir, 1);
    setenv("VANTREK_IMAGES_DIR", kImagesDir, 1);
    try {
        page.game = std::make_unique<DesktopGame>(PageOptions());
    } catch (const std::exception& e) {
        Stop(std::string("the game cannot start: ") + e.what());
        return;
    }
    page.game->world().AddSystem(std::make_unique<BrowserStorage>(kDataDir));
    if (page.started) page.started(*page.game);
    page.lastFrame = emscripten_get_now();
    ReportStarted();
    // 0: at the browser's own pace (its animation frames); false: main returns and the page lives on.
    emscripten_set_main_loop(Frame, 0, false);
}

}  // namespace

void BrowserPage::Start(std::function<void(DesktopGame&)> started) {
    ThePage().started = std::move(started);
    BrowserStorage::Mount(kDataDir, StartGame);
}

}  // namespace vantrek
