#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/core/ContentError.h"
#include "engine/core/Json.h"

namespace vantrek {

// How deeply arrays and objects may nest in one command, the command itself counting as the first level.
// Far more than any value of the game needs, and shallow enough that nothing that walks a value
// recursively can run out of stack.
inline constexpr int kDeepestCommand = 64;

// One line of input as a command. Throws ContentError saying why when the line is not JSON, nests deeper
// than kDeepestCommand or holds a number too large for a double.
Json ParseCommand(const std::string& line);

// Reading the fields of a command, with errors that name what is missing.
inline const Json& Require(const Json& command, const char* field) {
    if (!command.contains(field)) throw ContentError(std::string("missing field \"") + field + "\"");
    return command[field];
}

inline std::string RequireString(const Json& command, const char* field) {
    const Json& v = Require(command, field);
    if (!v.is_string()) throw ContentError(std::string("\"") + field + "\" must be a text");
    return v.get<std::string>();
}

inline double RequireNumber(const Json& command, const char* field) {
    const Json& v = Require(command, field);
    if (!v.is_number()) throw ContentError(std::string("\"") + field + "\" must be a number");
    return v.get<double>();
}

// A number as a reason shows it: 35791394.1166667, -63934444800, 3.40282346638529e+38.
inline std::string ShortNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// A number from `lowest` to `highest`, for what the op can only do within them; `why` tells the user
// where the bounds come from.
inline double RequireNumberIn(const Json& command, const char* field, double lowest, double highest,
                              const std::string& why = "") {
    double v = RequireNumber(command, field);
    if (!(v >= lowest && v <= highest))
        throw ContentError(std::string("\"") + field + "\" must be a number from " + ShortNumber(lowest) +
                           " to " + ShortNumber(highest) + (why.empty() ? "" : " (" + why + ")"));
    return v;
}

// A whole number from `lowest` to `highest`: outside them it would not survive the conversion to
// the integer the op hands on.
inline int64_t RequireWhole(const Json& command, const char* field, int64_t lowest, int64_t highest) {
    double v = RequireNumber(command, field);
    if (v != std::floor(v) || v < static_cast<double>(lowest) || v > static_cast<double>(highest))
        throw ContentError(std::string("\"") + field + "\" must be a whole number from " +
                           std::to_string(lowest) + " to " + std::to_string(highest));
    return static_cast<int64_t>(v);
}

// Numbers the engine takes as floats (coordinates, lengths) must fit one.
inline constexpr double kLargestFloat = std::numeric_limits<float>::max();

inline bool FitsFloat(const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= kLargestFloat;
}

inline float RequireFloat(const Json& command, const char* field) {
    return static_cast<float>(RequireNumberIn(command, field, -kLargestFloat, kLargestFloat));
}

inline float FloatOr(const Json& command, const char* field, float fallback) {
    return command.contains(field) ? RequireFloat(command, field) : fallback;
}

}  // namespace vantrek
