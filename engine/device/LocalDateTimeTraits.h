#pragma once

#include "engine/core/Reflection.h"
#include "engine/device/LocalDateTime.h"

namespace vantrek {

// A moment reads and writes as "YYYY-MM-DDTHH:MM:SS", the form the simulator's clock speaks.
template <>
struct FieldTraits<LocalDateTime> {
    static Json Get(const LocalDateTime& v) { return v.ToString(); }
    static void Set(LocalDateTime& v, const Json& j, const RefResolver&) {
        const auto parsed = j.is_string() ? LocalDateTime::Parse(j.get<std::string>()) : std::nullopt;
        if (!parsed) throw ContentError("expected a date and time YYYY-MM-DDTHH:MM:SS, got " + j.dump());
        v = *parsed;
    }
    static void Copy(LocalDateTime& dst, const LocalDateTime& src, const RefRemap&) { dst = src; }
};

}  // namespace vantrek
