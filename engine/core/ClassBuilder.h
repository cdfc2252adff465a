#pragma once

#include <tuple>
#include <utility>

#include "engine/core/Reflection.h"

namespace vantrek {

namespace detail {

template <class A>
std::decay_t<A> ArgFromJson(const Json& j) {
    using T = std::decay_t<A>;
    if constexpr (std::is_same_v<T, Json>) {
        return j;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_number()) return j.get<double>() != 0;
        return j.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return j.is_string() ? j.get<std::string>() : j.dump();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (j.is_string()) return static_cast<T>(std::stod(j.get<std::string>()));
        return j.get<T>();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(j.get<int>());
    } else {
        T value{};
        struct NoRefs : RefResolver {
            GameObject* ResolveObject(const std::string& path) const override {
                throw ContentError("references cannot be passed as arguments: " + path);
            }
        } resolver;
        FieldTraits<T>::Set(value, j, resolver);
        return value;
    }
}

template <class R>
Json ResultToJson(R&& r) {
    using T = std::decay_t<R>;
    if constexpr (std::is_pointer_v<T>)
        return RefToJson(r);
    else
        return FieldTraits<T>::Get(r);
}

template <class... A, class Fn, size_t... I>
Json Apply(Fn& fn, const std::vector<Json>& args, std::index_sequence<I...>) {
    using R = std::invoke_result_t<Fn, std::decay_t<A>...>;
    if constexpr (std::is_void_v<R>) {
        fn(ArgFromJson<A>(args[I])...);
        return nullptr;
    } else {
        return ResultToJson(fn(ArgFromJson<A>(args[I])...));
    }
}

}  // namespace detail

// Collects the reflected fields and callable methods of one class. Each class lists them once,
// in a static Reflect(ClassBuilder<Class>&); a derived class calls its base's Reflect first.
template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // The same class information seen as a base class, for calling the base's Reflect.
    template <class B>
    ClassBuilder<B> Base() {
        static_assert(std::is_base_of_v<B, T>);
        return ClassBuilder<B>(info_);
    }

    template <class C, class F>
    ClassBuilder& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(
            FieldInfo{name, [member](const void* o) { return FieldTraits<F>::Get(Self(o)->*member); },
                      [member](void* o, const Json& j, const RefResolver& r) {
                          FieldTraits<F>::Set(Self(o)->*member, j, r);
                      },
                      [member](void* d, const void* s, const RefRemap& m) {
                          FieldTraits<F>::Copy(Self(d)->*member, Self(s)->*member, m);
                      }});
        return *this;
    }

    // A static field of a state class.
    template <class F>
    ClassBuilder& Field(const char* name, F* variable) {
        info_.fields.push_back(FieldInfo{
            name, [variable](const void*) { return FieldTraits<F>::Get(*variable); },
            [variable](void*, const Json& j, const RefResolver& r) { FieldTraits<F>::Set(*variable, j, r); },
            [](void*, const void*, const RefRemap&) {}});
        return *this;
    }

    template <class C, class R, class... A>
    ClassBuilder& Method(const char* name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        return AddMethod<A...>(
            name, [fn](void* o, std::decay_t<A>... a) { return (Self(o)->*fn)(std::move(a)...); });
    }

    template <class C, class R, class... A>
    ClassBuilder& Method(const char* name, R (C::*fn)(A...) const) {
        static_assert(std::is_base_of_v<C, T>);
        return AddMethod<A...>(
            name, [fn](void* o, std::decay_t<A>... a) { return (Self(o)->*fn)(std::move(a)...); });
    }

    // A static method of a state class.
    template <class R, class... A>
    ClassBuilder& Method(const char* name, R (*fn)(A...)) {
        return AddMethod<A...>(name, [fn](void*, std::decay_t<A>... a) { return fn(std::move(a)...); });
    }

  private:
    // `invoke(instance, arguments...)` calls the method; the arguments come converted from JSON.
    template <class... A, class Invoke>
    ClassBuilder& AddMethod(const char* name, Invoke invoke) {
        info_.methods.push_back(
            MethodInfo{name, sizeof...(A), [invoke](void* o, const std::vector<Json>& args) {
                           auto call = [&](std::decay_t<A>... a) { return invoke(o, std::move(a)...); };
                           return detail::Apply<A...>(call, args, std::index_sequence_for<A...>{});
                       }});
        return *this;
    }

    // Instances arrive as the Component they are, so a base class's builder casts correctly.
    static T* Self(void* o) { return static_cast<T*>(static_cast<Component*>(o)); }
    static const T* Self(const void* o) { return static_cast<const T*>(static_cast<const Component*>(o)); }

    ClassInfo& info_;
};

}  // namespace vantrek
