/*
 * Turns numbers and lists into the texts that saved data holds, and back: Thousandths pairs with
 * ParseThousandths, and Join with Split.
 */
#include "game/persistence/SavedNumber.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {
constexpr char kSeparator = ';';
constexpr float kThousand = 1000;
}  // namespace

std::string SavedNumber::Thousandths(float value) {
    return std::to_string(Mathf::RoundToInt(static_cast<double>(value) * kThousand));
}

// The sign is set aside so that only digits are parsed: "-1250" becomes 1250, then 1.25, then
// -1.25.
float SavedNumber::ParseThousandths(std::string text) {
    const bool negative = text.starts_with('-');
    if (negative) text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    const float value = static_cast<float>(Modules::IntParseFast(text)) / kThousand;
    return negative ? -value : value;
}

// Items must not contain a semicolon, or Split would return more pieces than were joined.
std::string SavedNumber::Join(const std::vector<std::string>& items) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i)
        joined += (i ? std::string(1, kSeparator) : "") + items[i];
    return joined;
}

std::vector<std::string> SavedNumber::Split(const std::string& text) {
    // Starting with one piece means "" splits into one empty string, so an empty list doesn't come
    // back empty.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == kSeparator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace vantrek
