#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace eng {

// A weak handle to a scene object or component: it reads as empty once the target is destroyed. Game code keeps
// these across frames instead of raw pointers. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->LifeToken();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.target_), life_(other.life_) {}

    // The target, or nullptr once it is destroyed (or when the handle was never set).
    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle was set to a target that has since been destroyed.
    bool IsGone() const { return target_ != nullptr && life_.expired(); }
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

    // A handle to the same target as another type, empty when the target is gone or is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace eng
