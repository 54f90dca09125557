#pragma once
/// A reference to a node or component that reads as null once its target is destroyed. Cheap to copy; holds
/// the target's life token, never the target itself. Store these, never raw pointers, across calls.
#include <memory>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life(target ? target->Life() : nullptr), ptr(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->target ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        life.reset();
        ptr = nullptr;
    }

private:
    std::shared_ptr<detail::Life> life;
    T* ptr = nullptr;
};

}  // namespace engine
