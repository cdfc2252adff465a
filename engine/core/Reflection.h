#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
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

// Re-points references while a template is copied: objects inside the template map to their copies.
class RefRemap {
  public:
    virtual ~RefRemap() = default;
    virtual Object* Remap(Object* original) const = 0;
};

// Helpers for reference fields, defined where objects and components are complete.
Json RefToJson(const Object* target);
// The object a reference names (null for JSON null); throws ContentError when it names nothing.
GameObject* RefTargetObject(const Json& value, const RefResolver& resolver);
// The component of type T on an object (defined in GameObject.h).
template <class T>
T* ComponentOn(GameObject& object);
[[noreturn]] void ThrowMissingComponent(const GameObject& object, const char* typeName);

// Names of an enumeration's values, index = value. Enumerations without names accept integers.
template <class E>
struct EnumNames {
    static const std::vector<std::string>& names() {
        static const std::vector<std::string> none;
        return none;
    }
};

#define VANTREK_ENUM_NAMES(Enum, ...)                                \
    template <>                                                      \
    struct EnumNames<Enum> {                                         \
        static const std::vector<std::string>& names() {             \
            static const std::vector<std::string> list{__VA_ARGS__}; \
            return list;                                             \
        }                                                            \
    }

// How one field type reads, writes and copies. Specialise for new field types.
template <class T, class Enable = void>
struct FieldTraits;

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static Json Get(const T& v) { return v; }
    static void Set(T& v, const Json& j, const RefResolver&) {
        if (!j.is_number()) throw ContentError("expected a number, got " + j.dump());
        if constexpr (std::is_integral_v<T>) {
            // Checked in double before converting: a value out of the type's range may not be cast at all.
            double d = j.get<double>();
            if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<T>::lowest()) ||
                d >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
                throw ContentError("expected an integer in range, got " + j.dump());
        }
        v = j.get<T>();
    }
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
    static Json Get(const E& v) { return static_cast<int>(v); }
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
        float* f = reinterpret_cast<float*>(&v);
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) throw ContentError("expected numbers, got " + j.dump());
            f[i] = j[i].get<float>();
        }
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
            FieldTraits<T>::Set(items[i], j[i], r);
        v = std::move(items);
    }
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const RefRemap& remap) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            FieldTraits<T>::Copy(dst[i], src[i], remap);
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static Json Get(const Ref<T>& v) { return RefToJson(v.Get()); }
    static void Set(Ref<T>& v, const Json& j, const RefResolver& r) {
        GameObject* target = RefTargetObject(j, r);
        if constexpr (std::is_same_v<T, GameObject>) {
            v = Ref<T>(target);
        } else {
            T* component = target ? ComponentOn<T>(*target) : nullptr;
            if (target && !component) ThrowMissingComponent(*target, T::StaticClass().name.c_str());
            v = Ref<T>(component);
        }
    }
    static void Copy(Ref<T>& dst, const Ref<T>& src, const RefRemap& remap) {
        dst = Ref<T>(static_cast<T*>(remap.Remap(src.Get())));
    }
};

// One reflected field: read as JSON, write from JSON, copy between two instances.
struct FieldInfo {
    std::string name;
    std::function<Json(const void* instance)> get;
    std::function<void(void* instance, const Json& value, const RefResolver& resolver)> set;
    std::function<void(void* dst, const void* src, const RefRemap& remap)> copy;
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
    bool isStatic = false;
    uint32_t hooks = 0;
    std::function<Component*()> create;  // components only
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

}  // namespace vantrek
