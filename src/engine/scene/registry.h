#pragma once
/// The component types that templates may name. Each module registers its own types in a function that the
/// application calls once at start (see src/app/component_types.cpp); nothing registers itself statically.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class TypeInfo {
public:
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    const Description* description = nullptr;
};

class Registry {
public:
    static Registry& Instance();

    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->create = [] { return std::make_unique<T>(); };
        info->description = &DescriptionOf<T>();
        byType[std::type_index(typeid(T))] = info.get();
        types[std::move(name)] = std::move(info);
    }

    const TypeInfo* Find(std::string_view name) const;
    /// The registered type of a live component, or null for an unregistered one.
    const TypeInfo* Of(const Component& component) const;
    std::unique_ptr<Component> Create(const TypeInfo& type) const;
    const std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& All() const { return types; }

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    std::map<std::type_index, const TypeInfo*> byType;
};

}  // namespace engine
