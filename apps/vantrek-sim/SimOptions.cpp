#include "SimOptions.h"

#include <cstdlib>
#include <regex>
#include <stdexcept>

namespace vantrek {

namespace {
double ParseNumber(const std::string& flag, const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0')
        throw std::invalid_argument(flag + " expects a number, got '" + text + "'");
    return v;
}
}  // namespace

SimOptions SimOptions::Parse(int argc, char** argv, const std::string& defaultContentDir) {
    SimOptions o;
    o.contentDir = defaultContentDir;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
            return argv[++i];
        };
        if (flag == "--content")
            o.contentDir = value();
        else if (flag == "--data-dir")
            o.dataDir = value();
        else if (flag == "--seed")
            o.seed = static_cast<unsigned>(ParseNumber(flag, value()));
        else if (flag == "--frame-dt") {
            o.frameDt = ParseNumber(flag, value());
            if (o.frameDt <= 0 || o.frameDt > 1) throw std::invalid_argument("--frame-dt must be in (0, 1]");
        } else if (flag == "--screen") {
            std::string s = value();
            std::smatch m;
            if (!std::regex_match(s, m, std::regex(R"((\d+)x(\d+))")))
                throw std::invalid_argument("--screen expects WxH, got '" + s + "'");
            o.screenWidth = std::stoi(m[1]);
            o.screenHeight = std::stoi(m[2]);
            if (o.screenWidth <= 0 || o.screenHeight <= 0)
                throw std::invalid_argument("--screen must be positive");
        } else if (flag == "--lang")
            o.language = value();
        else if (flag == "--device-id")
            o.deviceId = value();
        else if (flag == "--now") {
            std::string s = value();
            if (!std::regex_match(s, std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})")))
                throw std::invalid_argument("--now expects YYYY-MM-DDTHH:MM:SS, got '" + s + "'");
            o.now = s;
        } else if (flag == "--script")
            o.script = value();
        else if (flag == "--render")
            o.render = true;
        else if (flag == "--set")
            o.settings.push_back(value());
        else
            throw std::invalid_argument("unknown option '" + flag + "'");
    }
    return o;
}

}  // namespace vantrek
