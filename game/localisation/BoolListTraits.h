#pragma once

#include <vector>

#include "engine/core/Reflection.h"

namespace vantrek {

// A list of flags reads and writes as a JSON list of true and false. std::vector<bool> hands out proxies
// rather than references, so the general list traits cannot serve it.
template <>
struct FieldTraits<std::vector<bool>> {
    static Json Get(const std::vector<bool>& v) {
        Json out = Json::array();
        for (bool flag : v)
            out.push_back(flag);
        return out;
    }
    static void Set(std::vector<bool>& v, const Json& j, const RefResolver& r) {
        if (!j.is_array()) throw ContentError("expected a list, got " + j.dump());
        std::vector<bool> flags(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            bool flag = false;
            FieldTraits<bool>::Set(flag, j[i], r);
            flags[i] = flag;
        }
        v = std::move(flags);
    }
    static void Copy(std::vector<bool>& dst, const std::vector<bool>& src, const RefRemap&) { dst = src; }
};

}  // namespace vantrek
