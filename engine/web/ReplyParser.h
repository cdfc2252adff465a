#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace vantrek {

// Reads the JSON and XML replies of web services. A reply that does not parse gives nothing and a debug
// line: a broken reply is the server's fault and the game carries on with what it had.
class ReplyParser {
  public:
    static std::optional<nlohmann::json> Json(const std::string& text);
    static std::unique_ptr<pugi::xml_document> Xml(const std::string& text);
};

}  // namespace vantrek
