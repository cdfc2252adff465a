/*
 * Parses reply text into a JSON value or an XML document, reporting a failed parse through the
 * return value.
 */
#include "engine/web/ReplyParser.h"

#include "engine/core/Log.h"

namespace vantrek {

std::optional<Json> ReplyParser::ReadJson(const std::string& text) {
    // The false turns exceptions off, so broken text gives a discarded value. A reply of just null
    // parses and is returned as a JSON null.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Debug("Web: reply is not JSON (", text.size(), " bytes)");
        return std::nullopt;
    }
    return parsed;
}

std::unique_ptr<pugi::xml_document> ReplyParser::ReadXml(const std::string& text) {
    auto document = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) {
        Log::Debug("Web: reply is not XML: ", result.description(), " at byte ", result.offset);
        return nullptr;
    }
    return document;
}

}  // namespace vantrek
