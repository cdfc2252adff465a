#include "engine/device/BrowserLaunch.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"

namespace vantrek {

namespace {

// A new tab, cut off from the game's page so that the opened site cannot script it. With "noopener"
// window.open answers null even when the tab opens, so only a thrown error counts as a refusal.
EM_JS(int, OpenInNewTab, (const char* url), {
    try {
        window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

bool BrowserLaunch::Open(const std::string&, const std::string& url) {
    if (OpenInNewTab(url.c_str())) return true;
    Log::Error("Device: the browser refused to open ", url);
    return false;
}

}  // namespace vantrek
