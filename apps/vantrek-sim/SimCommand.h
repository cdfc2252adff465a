#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/ContentError.h"
#include "engine/core/Json.h"

namespace vantrek {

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

// A whole number from `lowest` to `highest`: outside them it would not survive the conversion to
// the integer the op hands on.
inline int64_t RequireWhole(const Json& command, const char* field, int64_t lowest, int64_t highest) {
    double v = RequireNumber(command, field);
    if (v != std::floor(v) || v < static_cast<double>(lowest) || v > static_cast<double>(highest))
        throw ContentError(std::string("\"") + field + "\" must be a whole number from " +
                           std::to_string(lowest) + " to " + std::to_string(highest));
    return static_cast<int64_t>(v);
}

inline double NumberOr(const Json& command, const char* field, double fallback) {
    return command.contains(field) ? RequireNumber(command, field) : fallback;
}

}  // namespace vantrek
