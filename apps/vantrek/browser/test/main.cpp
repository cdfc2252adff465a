// The browser page of test builds: the game as it ships, plus the simulator's JSON-line contract on the
// running game through one function, window.vantrekSim(line) -> answer line, and the input probe.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "SimSession.h"
#include "apps/vantrek/DesktopGame.h"
#include "apps/vantrek/browser/BrowserPage.h"
#include "apps/vantrek/browser/test/InputProbe.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"

namespace {

std::unique_ptr<vantrek::SimSession>& Session() {
    static std::unique_ptr<vantrek::SimSession> session;
    return session;
}

EM_JS(void, ExposeContract, (), {
    window["vantrekSim"] = function(line) {
        return Module.ccall("vantrek_sim", "string", ["string"], [line]);
    };
});

void Attach(vantrek::DesktopGame& game) {
    vantrek::SimOptions options;
    options.contentDir = game.content().root().string();
    Session() = std::make_unique<vantrek::SimSession>(options, game.world(), game.content(), "/data");
    game.world().AddSystem(std::make_unique<vantrek::InputProbeSystem>());
    ExposeContract();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* vantrek_sim(const char* line) {
    static std::string answer;
    vantrek::Json reply = {{"ok", false}, {"error", "the game has not started"}};
    if (Session()) {
        Session()->SetScreenSize(vantrek::Screen::width(), vantrek::Screen::height());
        reply = Session()->Handle(line);
    }
    answer = reply.dump(-1, ' ', false, vantrek::Json::error_handler_t::replace);
    return answer.c_str();
}

int main() {
    vantrek::BrowserPage::Start(Attach);
    return 0;
}
