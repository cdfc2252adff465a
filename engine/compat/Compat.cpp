#include "engine/compat/Compat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vantrek {

namespace {

// Decimal digits without a point and the power of ten of the first one: 1.25e-3 is {"125", -3}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal ShortestDecimal(float magnitude) {
    char text[32];
    // Nine significant digits always read back as the same float; fewer often do.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(magnitude));
        if (std::strtof(text, nullptr) == magnitude || precision == 9) break;
    }
    Decimal d;
    const char* c = text;
    for (; *c != 'e'; ++c)
        if (*c != '.') d.digits += *c;
    d.exponent = std::atoi(c + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

std::string Scientific(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    int e = d.exponent;
    text += e < 0 ? "e-" : "e+";
    if (std::abs(e) < 10) text += '0';
    return text + std::to_string(std::abs(e));
}

std::string Plain(const Decimal& d, float magnitude) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    // A whole number is written with all its digits, exactly as the float holds it (16777217 cannot be one).
    if (d.exponent + 1 >= count) {
        char text[48];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(magnitude));
        return text;
    }
    return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." +
           d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

// strtod also takes leading spaces, a plus sign and hexadecimal, which from_chars refuses.
bool StartsLikeANumber(std::string_view text) {
    std::string_view rest = text.substr(text.starts_with('-') ? 1 : 0);
    if (rest.empty()) return false;
    const unsigned char first = static_cast<unsigned char>(rest.front());
    if (!std::isdigit(first) && first != '.' && std::tolower(first) != 'i' && std::tolower(first) != 'n')
        return false;
    return !(rest.size() > 1 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'));
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
    if (!StartsLikeANumber(text)) return std::nullopt;
    std::string copy(text);  // strtod needs the end marked
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}

std::string ShortestFloatText(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    float magnitude = std::fabs(value);
    Decimal d = ShortestDecimal(magnitude);
    std::string plain = Plain(d, magnitude), scientific = Scientific(d);
    return sign + (scientific.size() < plain.size() ? scientific : plain);
}

}  // namespace vantrek
