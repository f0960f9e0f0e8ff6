/*
 * Makes components by registered name and shortens qualified type names to the form that ports are
 * looked up by.
 */
#include "engine/core/ComponentRegistry.hpp"

namespace vt::engine {

namespace detail {

std::string ShortTypeName(const std::string& name) {
    // Template arguments may hold "::" too; cut at the last one outside them.
    int depth = 0;
    std::size_t cut = 0;
    // Comparing i + 1 with the size keeps the look-ahead in range and copes with an empty name.
    // For "a::Box<b::Item>" the cut lands at 3 and the inner "::" is skipped at depth 1, giving
    // "Box<b::Item>".
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') {
            cut = i + 2;
        }
    }
    return name.substr(cut);
}

}  // namespace detail

bool ComponentRegistry::AnyExposes(std::string_view port) const {
    for (const auto& [name, type] : _types) {
        if (type->FindPort(port) != nullptr) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
    const ComponentTypeInfo* type = Find(name);
    if (type == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Component> component = type->make();
    component->_typeName = type->name;
    return component;
}

}  // namespace vt::engine
