#pragma once
#include <memory>

namespace eng {

// Base of everything that lives in the scene (objects and components). It carries the life token that weak
// handles (Ref<T>) watch, so a handle reads as empty the moment its target is destroyed.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // True once destroyed; the memory itself stays valid until the end of the frame.
    bool IsDestroyed() const { return !life_; }
    // The token a Ref watches; expired once the object is destroyed.
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    Object() : life_(std::make_shared<char>()) {}
    void MarkDestroyed() { life_.reset(); }

private:
    std::shared_ptr<char> life_;
};

} // namespace eng
