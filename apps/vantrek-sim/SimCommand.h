#pragma once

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

inline double NumberOr(const Json& command, const char* field, double fallback) {
    return command.contains(field) ? RequireNumber(command, field) : fallback;
}

}  // namespace vantrek
