#pragma once

#include <memory>

namespace vantrek {

class Object;

// Shared by an object and every handle to it; the object clears it when it goes away.
struct LifeToken {
    Object* object;
};

// Base of everything a handle can point at: scene objects and components.
class Object {
  public:
    Object() : life_(std::make_shared<LifeToken>(LifeToken{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->object = nullptr; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool destroyPending() const { return destroyPending_; }

  private:
    friend class World;
    std::shared_ptr<LifeToken> life_;
    bool destroyPending_ = false;
};

// A weak handle: reads as empty once its object is gone, so using a stale one is always safe.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : token_(object ? object->lifeToken() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

  private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace vantrek
