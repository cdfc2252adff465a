#include "engine/core/Json.h"

#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"

namespace vantrek {

Json ParseJson(const std::string& text, const std::string& origin) {
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        throw ContentError(origin + ": " + e.what());
    }
}

Json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), file.string());
}

}  // namespace vantrek
