#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/ClassBuilder.h"

namespace vantrek {

class Component;

// Every component class and state class of the build, by name. Content and the simulator find
// classes here; registration happens once per class, from VANTREK_REGISTER_*.
class ClassRegistry {
  public:
    static const ClassInfo* FindComponent(std::string_view name);
    static const ClassInfo* FindStatic(std::string_view name);
    static std::vector<const ClassInfo*> AllComponents();

    template <class T>
    static const ClassInfo& BuildComponent(const char* name) {
        ClassInfo& info = Add(name, false);
        info.create = []() -> Component* { return new T(); };
        info.hooks = HooksOf<T>();
        ClassBuilder<T> builder(info);
        T::Reflect(builder);
        return info;
    }

    template <class T>
    static const ClassInfo& BuildStatic(const char* name) {
        ClassInfo& info = Add(name, true);
        ClassBuilder<T> builder(info);
        T::Reflect(builder);
        return info;
    }

  private:
    static ClassInfo& Add(const char* name, bool isStatic);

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

// Inside a component class: its class information and the hook that reports it.
#define VANTREK_COMPONENT(Class)                             \
  public:                                                    \
    static const ::vantrek::ClassInfo& StaticClass();        \
    const ::vantrek::ClassInfo& classInfo() const override { \
        return StaticClass();                                \
    }                                                        \
                                                             \
  public:

// In the component's source file, inside its namespace.
#define VANTREK_REGISTER_COMPONENT(Class)                                                                  \
    const ::vantrek::ClassInfo& Class::StaticClass() {                                                     \
        static const ::vantrek::ClassInfo& info = ::vantrek::ClassRegistry::BuildComponent<Class>(#Class); \
        return info;                                                                                       \
    }                                                                                                      \
    [[maybe_unused]] static const bool vantrekRegistered##Class = (Class::StaticClass(), true)

// In a state class's source file (a class of static fields and methods).
#define VANTREK_REGISTER_STATIC(Class)                            \
    [[maybe_unused]] static const bool vantrekRegistered##Class = \
        (::vantrek::ClassRegistry::BuildStatic<Class>(#Class), true)
