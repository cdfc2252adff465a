// vantrek-sim: the real game, headless, driven by JSON lines on standard input (or --script).
// Every command gets exactly one JSON line on standard output; logs go to standard error.
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

#include "SimOptions.h"
#include "SimSession.h"
#include "engine/core/Log.h"
#include "engine/web/ImageCodec.h"
#include "game/multiplayer/RacePictures.h"
#ifdef VANTREK_HAS_RENDER
#include "render/TextureLibrary.h"
#endif

namespace {

bool IsSilent(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// Answers read best with "ok" leading, as the protocol writes them.
nlohmann::ordered_json OkFirst(const vantrek::Json& answer) {
    nlohmann::ordered_json out;
    out["ok"] = answer.value("ok", false);
    for (auto& [key, value] : answer.items())
        if (key != "ok") out[key] = value;
    return out;
}

int Serve(vantrek::SimSession& session, std::istream& in) {
    std::string line;
    while (!session.quitRequested() && std::getline(in, line)) {
        if (IsSilent(line)) continue;
        std::cout
            << OkFirst(session.Handle(line)).dump(-1, ' ', false, vantrek::Json::error_handler_t::replace)
            << std::endl;
    }
    return 0;
}

std::atomic<bool> gStop{false};

void RequestStop(int) {
    gStop.store(true);
}

// The race bot's picture: the icon of the character it runs, where the build drew the game's icons.
// Without them it has none, and the other player sees the empty picture.
void UseCharacterPicture() {
#ifdef VANTREK_HAS_RENDER
    const auto file = vantrek::TextureLibrary::ImagesFolder() / "hero001.png";
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (auto picture = vantrek::ImageCodec::Decode(bytes)) {
        vantrek::RacePictures::myAvatar =
            vantrek::RacePictures::WholeSprite(std::make_shared<vantrek::Texture>(std::move(*picture)));
        return;
    }
    vantrek::Log::Warning("race bot: no picture in ", file.string());
#endif
}

// The race bot: its scene played in real time, because the relay and the other player keep real time.
int RunRaceBot(vantrek::SimSession& session, const vantrek::SimOptions& options) {
    vantrek::Log::Info("race bot: seed ", options.seed);
    UseCharacterPicture();
    vantrek::Json loaded = session.Handle(R"({"op":"load","scene":"RaceBot"})");
    if (!loaded.value("ok", false)) {
        std::cerr << "vantrek-sim: the race bot cannot start: " << loaded.value("error", "") << "\n";
        return 2;
    }
    if (options.autopilot) session.Handle(R"({"op":"autopilot","on":true})");
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    using Clock = std::chrono::steady_clock;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.frameDt));
    auto next = Clock::now();
    while (!gStop.load()) {
        session.RunFrames(1);
        next += frame;
        // A machine too busy to keep up runs on from now rather than racing to catch up.
        if (Clock::now() > next + std::chrono::seconds(1)) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
    session.Handle(R"({"op":"quit"})");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        vantrek::SimOptions options = vantrek::SimOptions::Parse(argc, argv);
        if (options.help) {
            std::cout << vantrek::SimOptions::Usage();
            return 0;
        }
        vantrek::SimSession session(options);
        session.PlayReplay();
        if (options.race) return RunRaceBot(session, options);
        if (options.script.empty()) return Serve(session, std::cin);
        std::ifstream script(options.script);
        if (!script) {
            std::cerr << "vantrek-sim: cannot read " << options.script << "\n";
            return 2;
        }
        return Serve(session, script);
    } catch (const std::invalid_argument& e) {
        std::cerr << "vantrek-sim: " << e.what() << "\n(vantrek-sim --help lists the options and ops)\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "vantrek-sim: " << e.what() << "\n";
        return 2;
    }
}
