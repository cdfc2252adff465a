#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace vantrek {

using Json = nlohmann::json;

// Values nested deeper than this are refused: working through them would exhaust the stack.
constexpr size_t kMaxJsonDepth = 256;

// Content files may carry // and /* */ comments. Throws ContentError naming the file on bad syntax,
// on a number out of range and on nesting deeper than kMaxJsonDepth.
// `origin` names the file in errors (its path by default).
Json ReadJsonFile(const std::filesystem::path& file, const std::string& origin = {});
Json ParseJson(const std::string& text, const std::string& origin);

// How deep arrays and objects nest in a value (0 for a plain value); works without recursion.
size_t JsonDepth(const Json& value);
// The JSON library's message without its tag ("[json.exception.type_error.302] ").
std::string JsonErrorMessage(const Json::exception& e);

}  // namespace vantrek
