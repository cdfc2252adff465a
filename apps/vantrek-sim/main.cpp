// vantrek-sim: the real game, headless, driven by JSON lines on standard input (or --script).
// Every command gets exactly one JSON line on standard output; logs go to standard error.
#include <fstream>
#include <iostream>

#include "SimOptions.h"
#include "SimSession.h"
#include "engine/core/Log.h"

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

}  // namespace

int main(int argc, char** argv) {
    try {
        vantrek::SimOptions options = vantrek::SimOptions::Parse(argc, argv, VANTREK_CONTENT_DIR);
        if (options.help) {
            std::cout << vantrek::SimOptions::Usage();
            return 0;
        }
        vantrek::SimSession session(options);
        session.PlayReplay();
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
