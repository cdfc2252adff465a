#include "apps/vantrek/DesktopOptions.h"

#include <stdexcept>

namespace vantrek {

namespace {

void ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    try {
        if (x == std::string::npos) throw std::invalid_argument(text);
        size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) throw std::invalid_argument(text);
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) throw std::invalid_argument(text);
    } catch (const std::logic_error&) {
        throw std::invalid_argument("--size wants WIDTHxHEIGHT, such as 480x800, not '" + text + "'");
    }
    if (width < 64 || height < 64 || width > 8192 || height > 8192)
        throw std::invalid_argument("--size " + text + " is outside 64x64 .. 8192x8192");
}

}  // namespace

const char* DesktopOptions::Usage() {
    return "usage: vantrek [--fullscreen] [--size WxH] [--scene NAME] [--content DIR] [--data-dir DIR]\n"
           "               [--set NAME=VALUE]... [--screenshots DIR]\n";
}

DesktopOptions DesktopOptions::Parse(int argc, char** argv, const std::string& defaultContentDir) {
    DesktopOptions options;
    options.contentDir = defaultContentDir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--fullscreen")
            options.fullscreen = true;
        else if (arg == "--size")
            ParseSize(value(), options.width, options.height);
        else if (arg == "--scene")
            options.scene = value();
        else if (arg == "--content")
            options.contentDir = value();
        else if (arg == "--screenshots")
            options.screenshotDir = value();
        else if (arg == "--data-dir")
            options.dataDir = value();
        else if (arg == "--set")
            options.settings.push_back(value());
        else
            throw std::invalid_argument("unknown option '" + arg + "'");
    }
    return options;
}

}  // namespace vantrek
