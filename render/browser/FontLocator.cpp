// The browser has no fontconfig: the page carries its faces in /fonts, cut down at build time by
// tools/web/subset_fonts.py, which also writes the table of families read here.
#include "render/FontLocator.h"

#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace vantrek {

namespace {

constexpr const char* kFolder = "/fonts/";
constexpr const char* kFallbackFamily = "Noto Sans";

const Json& Families() {
    static const Json table = [] {
        std::ifstream in(std::string(kFolder) + "fonts.json");
        Json read = Json::parse(in, nullptr, false);
        if (!read.is_object()) {
            Log::Error("Fonts: ", kFolder, "fonts.json is missing or unreadable; no text can be drawn");
            return Json::object();
        }
        return read;
    }();
    return table;
}

}  // namespace

FontFace FontLocator::Find(const std::string& family, const std::string&) {
    // "Family:style" as fontconfig writes it; the faces are regular and bold.
    size_t colon = family.find(':');
    std::string base = family.substr(0, colon);
    std::string style =
        colon != std::string::npos && family.find("bold", colon) != std::string::npos ? "bold" : "regular";
    const Json& families = Families();
    auto found = families.find(base);
    if (found == families.end()) found = families.find(kFallbackFamily);
    if (found == families.end() || !found->contains(style)) return {};
    return {kFolder + (*found)[style].get<std::string>(), 0};
}

}  // namespace vantrek
