#pragma once
// Markers on a component's fields for the scene editor: which field shows a field
// (ConditionalAttribute, ConditionalShowAttribute) and which may not be edited
// (ReadOnlyAttribute). They are kept in the registry beside the field and have no
// effect while the game runs.

#include <string>
#include <variant>

namespace vt::engine {

struct ConditionalAttribute {
    std::string ConditionalSourceField;
    bool IsShow = false;
    bool HideInInspector = true;
};

struct ConditionalShowAttribute {
    std::string ConditionalSourceField;
};

struct ReadOnlyAttribute {};

using FieldAttribute = std::variant<ConditionalAttribute, ConditionalShowAttribute, ReadOnlyAttribute>;

}  // namespace vt::engine
