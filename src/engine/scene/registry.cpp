/*
 * Finds component types by name for templates and by dynamic type for live components. Both maps
 * lead to the same `TypeInfo` objects, which the name map owns, so types must be registered before
 * either lookup.
 */
#include "engine/scene/registry.h"

namespace engine {

Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Of(const Component& component) const {
    auto it = byType.find(std::type_index(typeid(component)));
    return it == byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> Registry::Create(const TypeInfo& type) const {
    auto c = type.create();
    c->typeInfo = &type;
    return c;
}

}  // namespace engine
