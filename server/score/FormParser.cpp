/*
 * Turns a form body into decoded name and value pairs, or refuses it whole. ParseForm cuts at "&"
 * and at the first "=" before Decode runs, so an escaped "%26" or "%3D" stays part of a value.
 */
#include "server/score/FormParser.h"

#include <algorithm>

namespace vantrek::score {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%41" passes at i = 0 with size 3, "%4" is
            // refused.
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexDigit(text[i + 1]);
            int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<FormFields> ParseForm(std::string_view body) {
    FormFields fields;
    while (!body.empty()) {
        size_t end = std::min(body.find('&'), body.size());
        std::string_view piece = body.substr(0, end);
        // Without a further "&", end is the body's size, and the clamp keeps end + 1 from passing
        // it.
        body.remove_prefix(std::min(end + 1, body.size()));
        if (piece.empty()) continue;
        size_t equals = piece.find('=');
        std::optional<std::string> name = Decode(piece.substr(0, equals));
        std::optional<std::string> value =
            Decode(equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1));
        // Names are compared once decoded, so "a=1&%61=2" counts as a repeat.
        if (!name || !value || name->empty() || FindField(fields, *name)) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

// The pointer leads into `fields` and holds only while that vector is unchanged.
const std::string* FindField(const FormFields& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace vantrek::score
