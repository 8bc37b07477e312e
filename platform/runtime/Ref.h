#pragma once

#include <memory>
#include <utility>

namespace platform {

class SceneObject;

// Shared by an object and every handle to it; the object clears it when it is destroyed.
struct Liveness {
    SceneObject* object = nullptr;
};

// A weak handle to a scene object: reads null once the object has been destroyed. Callbacks hold
// these, never raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);  // defined in SceneObject.h
    template <class U>
    Ref(const Ref<U>& other) : life_(other.life_) {
        static_assert(std::is_base_of_v<T, U>, "Ref converts only towards a base class");
    }

    T* Get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<Liveness> life_;
};

// Wraps a callback so that it runs only while the receiver is alive: fn(receiver, args...).
template <class T, class Fn>
auto Guard(Ref<T> receiver, Fn fn) {
    return [receiver, fn = std::move(fn)](auto&&... args) {
        if (T* self = receiver.Get()) fn(*self, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace platform
