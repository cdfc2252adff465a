#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace vantrek {

using Json = nlohmann::json;

// Content files may carry // and /* */ comments. Throws ContentError naming the file on bad syntax.
Json ReadJsonFile(const std::filesystem::path& file);
Json ParseJson(const std::string& text, const std::string& origin);

}  // namespace vantrek
