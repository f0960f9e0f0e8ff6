#pragma once
// The id that tells apart several bindings of one type in a context: the seven
// character position entities are each bound with their character. An id is a
// member of any enumeration; two ids are equal when they are the same member of
// the same enumeration (so member 3 of one enumeration never answers for member 3
// of another).

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>

namespace vt::di {

class BindingId {
public:
    template <typename Enum>
    requires std::is_enum_v<Enum> BindingId(
        Enum member)  // NOLINT(google-explicit-constructor): ids read as their member
        : _enumType(typeid(Enum)), _value(static_cast<std::int64_t>(member)) {}

    bool operator==(const BindingId& other) const = default;

    // "vt::CharacterEnum(3)", for messages.
    std::string ToString() const;

private:
    std::type_index _enumType;
    std::int64_t _value;
};

}  // namespace vt::di
