#pragma once
// The component types a scene file may name, registered explicitly by name:
// views from the views layer, widgets from the UI module, the engine's own from
// RegisterEngineComponents. A type with a static Describe(ComponentType<T>&)
// describes its fields, ports, handlers and injection there.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/ComponentType.hpp"
#include "engine/core/ComponentTypeInfo.hpp"

namespace vt::engine {

class ComponentRegistry {
public:
    template <class T>
    ComponentType<T> Register(std::string name) {
        auto info = std::make_unique<ComponentTypeInfo>();
        info->name = name;
        info->make = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
        ComponentType<T> type(*info);
        // The type always answers for its own name.
        type.template Exposes<T>();
        info->ports.back().name = name;
        if constexpr (requires(ComponentType<T>& t) { T::Describe(t); }) {
            T::Describe(type);
        }
        ComponentTypeInfo& stored = *info;
        _types[name] = std::move(info);
        return ComponentType<T>(stored);
    }

    const ComponentTypeInfo* Find(std::string_view name) const {
        const auto found = _types.find(std::string(name));
        return found == _types.end() ? nullptr : found->second.get();
    }
    // Whether some registered type may be bound as the port (a content check
    // tells a port no component answers yet from a scene that forgot one).
    bool AnyExposes(std::string_view port) const;
    // A new component of a registered type, named after it; null for an unknown name.
    std::shared_ptr<Component> Make(std::string_view name) const;

private:
    std::unordered_map<std::string, std::unique_ptr<ComponentTypeInfo>> _types;
};

}  // namespace vt::engine
