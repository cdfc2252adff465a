#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/ClassBuilder.h"

namespace vantrek {

class Component;

// The nearest reflected class that T derives from, found through the friend that VANTREK_COMPONENT
// declares in every class: of all of them, the one of the nearest base is the best match.
template <class T>
concept HasReflectedBase = requires(T* t) {
    VantrekReflectedBase(t, t);
};
template <class T>
using ReflectedBaseOf =
    std::remove_pointer_t<decltype(VantrekReflectedBase(std::declval<T*>(), std::declval<T*>()))>;

// Every component class and state class of the build, by name. Content and the simulator find
// classes here; registration happens once per class, from VANTREK_REGISTER_*. Two classes with one
// name are refused (std::logic_error, which ends the program while it starts).
class ClassRegistry {
  public:
    // Component classes, abstract ones included (they can be looked up but not added).
    static const ClassInfo* FindComponent(std::string_view name);
    static const ClassInfo* FindStatic(std::string_view name);
    static std::vector<const ClassInfo*> AllComponents();

    // A component class: its base's fields and methods, then its own from T::Reflect, if it has one.
    template <class T, bool creatable = true>
    static const ClassInfo& BuildComponent(const char* name) {
        static_assert(DeclaresOwnClass<T>, "a component class needs its own VANTREK_COMPONENT(Class)");
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        if constexpr (HasReflectedBase<T>) {
            const ClassInfo& base = ClassOf<ReflectedBaseOf<T>>();
            info->base = &base;
            info->fields = base.fields;
            info->methods = base.methods;
        }
        if constexpr (creatable) info->create = []() -> Component* { return new T(); };
        info->hooks = HooksOf<T>();
        Reflect<T>(*info);
        return Add(std::move(info));
    }

    template <class T>
    static const ClassInfo& BuildStatic(const char* name) {
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->isStatic = true;
        Reflect<T>(*info);
        return Add(std::move(info));
    }

  private:
    static const ClassInfo& Add(std::unique_ptr<ClassInfo> info);

    // A class without fields or methods of its own needs no Reflect; the one found is then its base's,
    // which takes a builder of the base.
    template <class T>
    static void Reflect(ClassInfo& info) {
        ClassBuilder<T> builder(info);
        if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
    }

    template <class T>
    static uint32_t HooksOf() {
        uint32_t hooks = 0;
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= hookUpdate;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= hookFixedUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= hookLateUpdate;
        return hooks;
    }
};

}  // namespace vantrek

// Inside every component class, abstract bases included: its class information, the hook that reports
// it, and what lets a derived class find it as its base. Every subclass needs its own, or it could be
// built as its base class: GetComponent, AddComponent and references refuse to compile without it.
#define VANTREK_COMPONENT(Class)                                                                 \
  public:                                                                                        \
    using VantrekSelf = Class;                                                                   \
    template <class Derived>                                                                     \
    requires(std::is_base_of_v<Class, Derived> && !std::is_same_v<Class, Derived>) friend Class* \
    VantrekReflectedBase(Derived*, Class*);                                                      \
    static const ::vantrek::ClassInfo& StaticClass();                                            \
    const ::vantrek::ClassInfo& classInfo() const override {                                     \
        return StaticClass();                                                                    \
    }                                                                                            \
                                                                                                 \
  public:

#define VANTREK_DEFINE_STATIC_CLASS(Class, creatable)                                                 \
    static_assert(::vantrek::DeclaresOwnClass<Class>, #Class " needs VANTREK_COMPONENT(" #Class ")"); \
    const ::vantrek::ClassInfo& Class::StaticClass() {                                                \
        static const ::vantrek::ClassInfo& info =                                                     \
            ::vantrek::ClassRegistry::BuildComponent<Class, creatable>(#Class);                       \
        return info;                                                                                  \
    }                                                                                                 \
    [[maybe_unused]] static const bool vantrekRegistered##Class = (Class::StaticClass(), true)

// In the component's source file, inside its namespace.
#define VANTREK_REGISTER_COMPONENT(Class) VANTREK_DEFINE_STATIC_CLASS(Class, true)
// For a base class that is never added itself (Graphic, Collider): found by GetComponent, not built.
#define VANTREK_REGISTER_ABSTRACT_COMPONENT(Class) VANTREK_DEFINE_STATIC_CLASS(Class, false)

// In a state class's source file (a class of static fields and methods).
#define VANTREK_REGISTER_STATIC(Class)                            \
    [[maybe_unused]] static const bool vantrekRegistered##Class = \
        (::vantrek::ClassRegistry::BuildStatic<Class>(#Class), true)
