#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/ValuePath.h"
#include "engine/core/Vector.h"

namespace vantrek {

class Component;
class GameObject;
struct ClassInfo;

// Turns a reference written in content or by the simulator ("Panel/Icon", "/MainCamera",
// "@Template") into the object it names; throws ContentError when there is none.
class RefResolver {
  public:
    virtual ~RefResolver() = default;
    virtual GameObject* ResolveObject(const std::string& path) const = 0;
};

// For values that cannot hold references (arguments of calls by name, positions): a path is refused.
class NoReferences : public RefResolver {
  public:
    GameObject* ResolveObject(const std::string& path) const override;
};

// Re-points references while a template is copied: objects inside the template map to their copies.
class RefRemap {
  public:
    virtual ~RefRemap() = default;
    virtual Object* Remap(Object* original) const = 0;
};

// Inside a catch block: rethrows the exception being handled as a ContentError whose message starts
// with `where` ("others" and "[1]: no object at '/X'" make "others[1]: no object at '/X'"; an empty
// `where` adds nothing). Errors of the JSON library and the standard library's conversion errors become
// ContentErrors too; anything else goes on unchanged.
[[noreturn]] void RethrowNaming(std::string_view where);

// Runs `convert`, naming `where` in any refusal that comes out of it.
template <class Convert>
decltype(auto) NamingErrors(std::string_view where, Convert&& convert) {
    try {
        return std::forward<Convert>(convert)();
    } catch (...) {
        RethrowNaming(where);
    }
}

// Helpers for reference fields, defined where objects and components are complete.
Json RefToJson(const Object* target);
// The object a reference names (null for JSON null); throws ContentError when it names nothing.
GameObject* RefTargetObject(const Json& value, const RefResolver& resolver);
// A reference to a component of class `fieldClass` (or one derived from it): "/Path" means the first
// such component of the object, "/Path#AudioSource[1]" the second audio source. Null for JSON null;
// throws ContentError when there is no such component.
Component* RefTargetComponent(const Json& value, const RefResolver& resolver, const ClassInfo& fieldClass);
// The path that RefTargetComponent reads back as this very component.
Json ComponentRefToJson(const Component* target, const ClassInfo& fieldClass);

// True when T declares its own class information (VANTREK_COMPONENT) rather than inheriting its base's.
template <class T>
concept DeclaresOwnClass = std::is_same_v<typename T::VantrekSelf, T>;

// The class information of a component class. A subclass that forgot VANTREK_COMPONENT would be built
// and looked up as its base class, so that is refused where it would happen.
template <class T>
const ClassInfo& ClassOf() {
    static_assert(DeclaresOwnClass<T>, "a component class needs its own VANTREK_COMPONENT(Class)");
    return T::StaticClass();
}

// How one field type reads, writes and copies. Specialise for new field types.
template <class T, class Enable = void>
struct FieldTraits;

namespace detail {

[[noreturn]] void ThrowNumberRefused(const Json& j, std::string_view expected);

// A JSON number as T: integers take only whole numbers within T's range, floating point only finite
// numbers within it (a double of 1e300 is no float).
template <class T>
T CheckedNumber(const Json& j) {
    if (!j.is_number()) ThrowNumberRefused(j, "a number");
    if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            if (uint64_t u = j.get<uint64_t>(); std::in_range<T>(u)) return static_cast<T>(u);
        } else if (j.is_number_integer()) {
            if (int64_t i = j.get<int64_t>(); std::in_range<T>(i)) return static_cast<T>(i);
        } else {
            // Checked in double before converting: a value out of the type's range may not be cast at all.
            double d = j.get<double>();
            if (d == std::floor(d) && d >= static_cast<double>(Limits::lowest()) &&
                d < static_cast<double>(Limits::max()) + 1.0)
                return static_cast<T>(d);
        }
        ThrowNumberRefused(j, "a whole number from " + std::to_string(Limits::lowest()) + " to " +
                                  std::to_string(Limits::max()));
    } else {
        constexpr double largest = static_cast<double>(std::numeric_limits<T>::max());
        double d = j.get<double>();
        if (!std::isfinite(d) || std::abs(d) > largest)
            ThrowNumberRefused(j, std::is_same_v<T, float> ? "a finite number within ±" + Json(largest).dump()
                                                           : std::string("a finite number"));
        return static_cast<T>(d);
    }
}

}  // namespace detail

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static Json Get(const T& v) { return v; }
    static void Set(T& v, const Json& j, const RefResolver&) { v = detail::CheckedNumber<T>(j); }
    static void Copy(T& dst, const T& src, const RefRemap&) { dst = src; }
};

template <>
struct FieldTraits<bool> {
    static Json Get(const bool& v) { return v; }
    static void Set(bool& v, const Json& j, const RefResolver&) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number_integer() && (j == 0 || j == 1))
            v = j.get<int>() != 0;
        else
            throw ContentError("expected true or false, got " + j.dump());
    }
    static void Copy(bool& dst, const bool& src, const RefRemap&) { dst = src; }
};

template <>
struct FieldTraits<std::string> {
    static Json Get(const std::string& v) { return v; }
    static void Set(std::string& v, const Json& j, const RefResolver&) {
        if (!j.is_string()) throw ContentError("expected a text, got " + j.dump());
        v = j.get<std::string>();
    }
    static void Copy(std::string& dst, const std::string& src, const RefRemap&) { dst = src; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    // By name when the enumeration has names, so that what is read can be compared with what is written.
    static Json Get(const E& v) {
        const auto& names = EnumNames<E>::names();
        auto i = static_cast<size_t>(v);
        if (i < names.size()) return names[i];
        return static_cast<int>(v);
    }
    static void Set(E& v, const Json& j, const RefResolver&) {
        const auto& names = EnumNames<E>::names();
        if (j.is_string()) {
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i] == j.get<std::string>()) {
                    v = static_cast<E>(i);
                    return;
                }
            }
            throw ContentError("unknown enum value " + j.dump());
        }
        if (!j.is_number_integer()) throw ContentError("expected an enum value, got " + j.dump());
        int i = j.get<int>();
        if (!names.empty() && (i < 0 || i >= static_cast<int>(names.size())))
            throw ContentError("unknown enum value " + j.dump());
        v = static_cast<E>(i);
    }
    static void Copy(E& dst, const E& src, const RefRemap&) { dst = src; }
};

// Fixed-size float records (vectors, colours, quaternions as Euler angles) as JSON arrays.
template <class T, int N>
struct FloatArrayTraits {
    static Json Get(const T& v) {
        const float* f = reinterpret_cast<const float*>(&v);
        Json out = Json::array();
        for (int i = 0; i < N; ++i)
            out.push_back(f[i]);
        return out;
    }
    static void Set(T& v, const Json& j, const RefResolver&) {
        if (!j.is_array() || j.size() < 2 || j.size() > static_cast<size_t>(N))
            throw ContentError("expected an array of up to " + std::to_string(N) + " numbers, got " +
                               j.dump());
        // Parts not given keep their value; a refused part leaves the whole value as it was.
        T read = v;
        float* f = reinterpret_cast<float*>(&read);
        for (size_t i = 0; i < j.size(); ++i)
            f[i] = NamingErrors("[" + std::to_string(i) + "]",
                                [&] { return detail::CheckedNumber<float>(j[i]); });
        v = read;
    }
    static void Copy(T& dst, const T& src, const RefRemap&) { dst = src; }
};

template <>
struct FieldTraits<Vector2> : FloatArrayTraits<Vector2, 2> {};
template <>
struct FieldTraits<Vector3> : FloatArrayTraits<Vector3, 3> {};
template <>
struct FieldTraits<Vector4> : FloatArrayTraits<Vector4, 4> {};

template <>
struct FieldTraits<Color> : FloatArrayTraits<Color, 4> {
    // Colours may also be written "#RRGGBB" or "#RRGGBBAA".
    static void Set(Color& v, const Json& j, const RefResolver& r);
};

template <>
struct FieldTraits<Quaternion> {
    static Json Get(const Quaternion& q) { return FieldTraits<Vector3>::Get(q.eulerAngles()); }
    static void Set(Quaternion& q, const Json& j, const RefResolver& r) {
        Vector3 e;
        FieldTraits<Vector3>::Set(e, j, r);
        q = Quaternion::Euler(e);
    }
    static void Copy(Quaternion& dst, const Quaternion& src, const RefRemap&) { dst = src; }
};

// Sets a part of a value below a field ("others[1]", "position.x"). Lists set only the item named, so
// the references in the other items stay as they are; other values are rewritten whole around the part.
template <class T>
void SetValuePart(T& v, ValuePath steps, const Json& value, const RefResolver& r) {
    if (steps.empty()) {
        FieldTraits<T>::Set(v, value, r);
    } else if constexpr (requires { FieldTraits<T>::SetPart(v, steps, value, r); }) {
        FieldTraits<T>::SetPart(v, steps, value, r);
    } else {
        Json whole = FieldTraits<T>::Get(v);
        ValuePart(whole, steps) = value;
        FieldTraits<T>::Set(v, whole, r);
    }
}

template <class T>
struct FieldTraits<std::vector<T>> {
    static Json Get(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& item : v)
            out.push_back(FieldTraits<T>::Get(item));
        return out;
    }
    static void Set(std::vector<T>& v, const Json& j, const RefResolver& r) {
        if (!j.is_array()) throw ContentError("expected a list, got " + j.dump());
        std::vector<T> items(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            NamingErrors("[" + std::to_string(i) + "]", [&] { FieldTraits<T>::Set(items[i], j[i], r); });
        v = std::move(items);
    }
    static void SetPart(std::vector<T>& v, ValuePath steps, const Json& value, const RefResolver& r) {
        const ValueStep& item = steps.front();
        if (!item.isIndex) throw ContentError("a list has no part " + ToString(item));
        if (item.index >= v.size())
            throw ContentError(ToString(item) + " is past the end of " + std::to_string(v.size()));
        NamingErrors(ToString(item), [&] { SetValuePart(v[item.index], steps.subspan(1), value, r); });
    }
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const RefRemap& remap) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            FieldTraits<T>::Copy(dst[i], src[i], remap);
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static Json Get(const Ref<T>& v) {
        if constexpr (std::is_same_v<T, GameObject>)
            return RefToJson(v.Get());
        else
            return ComponentRefToJson(v.Get(), ClassOf<T>());
    }
    static void Set(Ref<T>& v, const Json& j, const RefResolver& r) {
        if constexpr (std::is_same_v<T, GameObject>)
            v = Ref<T>(RefTargetObject(j, r));
        else
            v = Ref<T>(static_cast<T*>(RefTargetComponent(j, r, ClassOf<T>())));
    }
    static void Copy(Ref<T>& dst, const Ref<T>& src, const RefRemap& remap) {
        dst = Ref<T>(static_cast<T*>(remap.Remap(src.Get())));
    }
};

// The objects a reference field names (a Ref or a list of them), an empty one as null: what a check of
// a finished scene reads. Other field types name none.
template <class T>
struct ReferenceTargets;

template <class T>
struct ReferenceTargets<Ref<T>> {
    static std::vector<const Object*> Of(const Ref<T>& v) { return {v.Get()}; }
};

template <class T>
struct ReferenceTargets<std::vector<Ref<T>>> {
    static std::vector<const Object*> Of(const std::vector<Ref<T>>& v) {
        std::vector<const Object*> out;
        for (const Ref<T>& item : v)
            out.push_back(item.Get());
        return out;
    }
};

template <class T>
concept ReferenceField = requires(const T& v) {
    ReferenceTargets<T>::Of(v);
};

// Marks a reference field that may stay empty in a finished scene, with the reason: "made by every
// menu reset", "only during a race". A reference field not marked must be set wherever its class is
// used in the game's scenes.
struct Optional {
    const char* reason;
};

// One reflected field: read as JSON, write from JSON (whole or a part of it), copy between two
// instances. A value that is refused is a ContentError (whatever the field type's traits threw) and
// leaves the field as it was; the caller names the field, as content does with its file and object.
struct FieldInfo {
    std::string name;
    std::function<Json(const void* instance)> get;
    std::function<void(void* instance, const Json& value, const RefResolver& resolver)> set;
    std::function<void(void* instance, ValuePath part, const Json& value, const RefResolver& resolver)>
        setPart;
    std::function<void(void* dst, const void* src, const RefRemap& remap)> copy;
    // Reference fields only: what the field names now (ReferenceTargets).
    std::function<std::vector<const Object*>(const void* instance)> references;
    // Why a reference field may stay empty; "" when it must be set.
    std::string optional;

    bool isReference() const { return static_cast<bool>(references); }
};

// One method callable by name, with its number of arguments.
struct MethodInfo {
    std::string name;
    size_t arity = 0;
    std::function<Json(void* instance, const std::vector<Json>& args)> invoke;

    // Calls with exactly `arity` arguments; extra ones are dropped, so a handler without a
    // parameter can be bound where an optional argument is given.
    Json Invoke(void* instance, const std::vector<Json>& args) const;
};

// Lifecycle hooks a component class overrides; the world only calls those.
enum ComponentHook : uint32_t {
    hookUpdate = 1u << 0,
    hookFixedUpdate = 1u << 1,
    hookLateUpdate = 1u << 2,
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base =
        nullptr;  // the nearest reflected base class; null for Component and state classes
    bool isStatic = false;
    uint32_t hooks = 0;
    std::function<Component*()> create;  // components that can be added to objects
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    // This class or one derived from it; the walk up is a few pointers, so lookups by class stay cheap.
    bool IsA(const ClassInfo& other) const {
        for (const ClassInfo* c = this; c; c = c->base)
            if (c == &other) return true;
        return false;
    }
};

}  // namespace vantrek
