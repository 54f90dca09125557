#pragma once
/// Base of everything a `Ref` can point at: nodes and components. Each object owns a small life token that it
/// clears when it is destroyed, so that references read as null from then on.
#include <memory>

namespace engine {

class Object;

namespace detail {
struct Life {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object() : life(std::make_shared<detail::Life>(detail::Life{this})) {}
    virtual ~Object() { life->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<detail::Life>& Life() const { return life; }

private:
    std::shared_ptr<detail::Life> life;
};

}  // namespace engine
