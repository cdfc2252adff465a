#pragma once

#include <tuple>

#include "engine/core/Reflection.h"

namespace vantrek {

// Small records of the game (a mission's icon and model, an item's placement on a body) read and write
// as JSON objects field by field. A record opts in by listing its fields once:
//   static constexpr auto recordFields = std::make_tuple(RecordField{"icon", &ListMissionsClass::icon}, ...);
template <class C, class F>
struct RecordField {
    const char* name;
    F C::*member;
};
// Spelled out: the browser's compiler (clang 14) does not deduce an aggregate's arguments by itself.
template <class C, class F>
RecordField(const char*, F C::*) -> RecordField<C, F>;

template <class T>
concept Record = requires {
    T::recordFields;
};

template <Record T>
struct FieldTraits<T> {
    static Json Get(const T& record) {
        Json out = Json::object();
        std::apply([&](const auto&... f) { ((out[f.name] = FieldOf(f).Get(record.*f.member)), ...); },
                   T::recordFields);
        return out;
    }
    static void Set(T& record, const Json& j, const RefResolver& resolver) {
        if (!j.is_object()) throw ContentError("expected an object, got " + j.dump());
        std::apply(
            [&](const auto&... f) {
                ((j.contains(f.name) ? FieldOf(f).Set(record.*f.member, j.at(f.name), resolver) : void()),
                 ...);
            },
            T::recordFields);
    }
    static void Copy(T& dst, const T& src, const RefRemap& remap) {
        std::apply([&](const auto&... f) { (FieldOf(f).Copy(dst.*f.member, src.*f.member, remap), ...); },
                   T::recordFields);
    }

  private:
    template <class C, class F>
    static FieldTraits<F> FieldOf(const RecordField<C, F>&) {
        return {};
    }
};

}  // namespace vantrek
