#pragma once

#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/core/Reflection.h"

namespace vantrek {

namespace detail {

// Arguments of calls by name come from content and the simulator, so they are converted with the
// checks of fields. Numbers may also come as their text, and a text parameter takes a number or
// true/false as written, because a binding's argument is passed as it stands.
template <class A>
std::decay_t<A> ArgFromJson(const Json& j) {
    using T = std::decay_t<A>;
    if constexpr (std::is_same_v<T, Json>) {
        return j;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) return j.get<std::string>();
        if (j.is_number() || j.is_boolean()) return j.dump();
        throw ContentError("expected a text, got " + j.dump());
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!j.is_string()) return CheckedNumber<T>(j);
        Json number = Json::parse(j.get<std::string>(), nullptr, false);
        if (!number.is_number()) throw ContentError("expected a number, got " + j.dump());
        return CheckedNumber<T>(number);
    } else {
        T value{};
        FieldTraits<T>::Set(value, j, NoReferences());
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

template <class A, size_t I>
std::decay_t<A> Argument(const std::string& method, const std::vector<Json>& args) {
    return NamingErrors("argument " + std::to_string(I + 1) + " of " + method,
                        [&] { return ArgFromJson<A>(args[I]); });
}

template <class... A, class Fn, size_t... I>
Json Apply(const std::string& method, Fn& fn, const std::vector<Json>& args, std::index_sequence<I...>) {
    using R = std::invoke_result_t<Fn, std::decay_t<A>...>;
    // Every argument is converted before the call, so a refused one never calls half a method.
    [[maybe_unused]] std::tuple<std::decay_t<A>...> converted{Argument<A, I>(method, args)...};
    if constexpr (std::is_void_v<R>) {
        fn(std::move(std::get<I>(converted))...);
        return nullptr;
    } else {
        return ResultToJson(fn(std::move(std::get<I>(converted))...));
    }
}

}  // namespace detail

// Collects the reflected fields and callable methods of one class. Each class lists its own once, in a
// static Reflect(ClassBuilder<Class>&); the fields and methods of its base classes are already there.
// A name listed again replaces the base's entry; listing one name twice in one class is an error.
template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info)
        : info_(info), inheritedFields_(info.fields.size()), inheritedMethods_(info.methods.size()) {}

    template <class C, class F>
    ClassBuilder& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        return AddField<F>(
            name, [member](auto* o) -> auto& { return Self(o)->*member; },
            [member](void* d, const void* s, const RefRemap& m) {
                FieldTraits<F>::Copy(Self(d)->*member, Self(s)->*member, m);
            });
    }

    // A static field of a state class.
    template <class F>
    ClassBuilder& Field(const char* name, F* variable) {
        // There is one of it, so a copy of an instance has nothing to copy.
        return AddField<F>(
            name, [variable](auto*) -> F& { return *variable; }, [](void*, const void*, const RefRemap&) {});
    }

    // A reference field that may stay empty in a finished scene, for the reason given.
    template <class Member>
    ClassBuilder& Field(const char* name, Member member, Optional optional) {
        Field(name, member);
        for (FieldInfo& field : info_.fields) {
            if (field.name != name) continue;
            if (!field.isReference()) throw std::logic_error(info_.name + "." + name + " is no reference");
            field.optional = optional.reason;
        }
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
    // `access(instance)` is the field's variable, `copy` copies it between two instances.
    template <class F, class Access, class Copy>
    ClassBuilder& AddField(const char* name, Access access, Copy copy) {
        FieldInfo info{name, [access](const void* o) { return FieldTraits<F>::Get(access(o)); },
                       [access](void* o, const Json& j, const RefResolver& r) {
                           SetAll<F>(access(o), [&](F& value) { FieldTraits<F>::Set(value, j, r); });
                       },
                       [access](void* o, ValuePath part, const Json& j, const RefResolver& r) {
                           SetAll<F>(access(o), [&](F& value) { SetValuePart(value, part, j, r); });
                       },
                       copy};
        if constexpr (ReferenceField<F>)
            info.references = [access](const void* o) { return ReferenceTargets<F>::Of(access(o)); };
        Place(info_.fields, inheritedFields_, std::move(info), "field");
        return *this;
    }

    // Sets a copy and keeps it only when all of it was taken: a value refused halfway leaves the field
    // as it was.
    template <class F, class Write>
    static void SetAll(F& field, Write write) {
        F value = field;
        NamingErrors("", [&] { write(value); });
        field = std::move(value);
    }

    // `invoke(instance, arguments...)` calls the method; the arguments come converted from JSON.
    template <class... A, class Invoke>
    ClassBuilder& AddMethod(const char* name, Invoke invoke) {
        std::string method = name;
        MethodInfo info{method, sizeof...(A), [invoke, method](void* o, const std::vector<Json>& args) {
                            auto call = [&](std::decay_t<A>... a) { return invoke(o, std::move(a)...); };
                            return detail::Apply<A...>(method, call, args, std::index_sequence_for<A...>{});
                        }};
        Place(info_.methods, inheritedMethods_, std::move(info), "method");
        return *this;
    }

    template <class Entry>
    void Place(std::vector<Entry>& entries, size_t inherited, Entry entry, const char* kind) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].name != entry.name) continue;
            if (i >= inherited)
                throw std::logic_error(info_.name + " lists the " + kind + " '" + entry.name + "' twice");
            entries[i] = std::move(entry);
            return;
        }
        entries.push_back(std::move(entry));
    }

    // Instances arrive as the Component they are, so a base class's entries cast correctly.
    static T* Self(void* o) { return static_cast<T*>(static_cast<Component*>(o)); }
    static const T* Self(const void* o) { return static_cast<const T*>(static_cast<const Component*>(o)); }

    ClassInfo& info_;
    size_t inheritedFields_;
    size_t inheritedMethods_;
};

}  // namespace vantrek
