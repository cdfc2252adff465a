#pragma once

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "engine/core/Json.h"

namespace vantrek {

// Reads the JSON and XML replies of web services. A reply that does not parse gives nothing and a debug
// line: a broken reply is the server's fault and the game carries on with what it had.
class ReplyParser {
  public:
    static std::optional<Json> ReadJson(const std::string& text);
    static std::unique_ptr<pugi::xml_document> ReadXml(const std::string& text);
};

}  // namespace vantrek
