/*
 * Reads JSON text or files and turns failures into ContentError with the origin in front.
 * ReadJsonFile loads the bytes and hands them to ParseJson, which parses first and then checks the
 * nesting with JsonDepth.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/ContentError.h"

namespace vantrek {

size_t JsonDepth(const Json& value) {
    size_t deepest = 0;
    // Each entry pairs a value with the number of containers around it. For [[1]] the outer array
    // counts 1, the inner 2, and the number is skipped, giving 2.
    std::vector<std::pair<const Json*, size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        auto [v, depth] = pending.back();
        pending.pop_back();
        if (!v->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const Json& item : *v)
            pending.emplace_back(&item, depth + 1);
    }
    return deepest;
}

std::string JsonErrorMessage(const Json::exception& e) {
    std::string_view text = e.what();
    if (text.starts_with("[json.exception.")) {
        size_t end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

Json ParseJson(const std::string& text, const std::string& origin) {
    Json parsed;
    try {
        // The last two arguments make the parser throw on errors and ignore comments.
        parsed = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& e) {
        throw ContentError(origin + ": " + JsonErrorMessage(e));
    }
    if (JsonDepth(parsed) > kMaxJsonDepth)
        throw ContentError(origin + ": values nested deeper than " + std::to_string(kMaxJsonDepth) +
                           " levels");
    return parsed;
}

Json ReadJsonFile(const std::filesystem::path& file, const std::string& origin) {
    std::string name = origin.empty() ? file.string() : origin;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(name + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), name);
}

}  // namespace vantrek
