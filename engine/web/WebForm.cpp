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

}  // namespace vantrek
