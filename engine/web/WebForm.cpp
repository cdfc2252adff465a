/*
 * Turns ordered name and value pairs into a URL-encoded form body and reads such text back. Encode
 * puts both halves of each field through EncodeComponent, so the bare "&" and "=" in its result
 * are its own separators. Decode cuts at the separators first and only then hands the pieces to
 * DecodeComponent, since undoing %26 or %3D earlier would create false ones.
 */
#include "engine/web/WebForm.h"

namespace vantrek {

void WebForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        if (!body.empty()) body += '&';
        body += EncodeComponent(name) + '=' + EncodeComponent(value);
    }
    return body;
}

std::string WebForm::EncodeComponent(const std::string& text) {
    // application/x-www-form-urlencoded: letters, digits and * - . _ stay, a space becomes "+", every other
    // byte (UTF-8 included) becomes %XX.
    constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, since a UTF-8 byte above 0x7F in a signed char would be negative and c >> 4 would
    // index outside hex.
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
                     c == '-' || c == '.' || c == '_';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    return out;
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string WebForm::DecodeComponent(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter "A"; i then skips the two digits.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> WebForm::Decode(const std::string& encoded) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start <= encoded.size()) {
        std::size_t end = encoded.find('&', start);
        if (end == std::string::npos) end = encoded.size();
        const std::string field = encoded.substr(start, end - start);
        // Empty stretches, as in "a=1&&b=2" or after a last "&", give no field.
        if (!field.empty()) {
            // The first "=" splits, so "a=b=c" is the name "a" with the value "b=c".
            const std::size_t equals = field.find('=');
            if (equals == std::string::npos)
                fields.emplace_back(DecodeComponent(field), "");
            else
                fields.emplace_back(DecodeComponent(field.substr(0, equals)),
                                    DecodeComponent(field.substr(equals + 1)));
        }
        start = end + 1;
    }
    return fields;
}

}  // namespace vantrek
