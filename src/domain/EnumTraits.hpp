#pragma once
// Names and member lists of the game's enumerations.
//
// Member names matter as much as values: scenes are loaded by name, designer
// tables and text-table rows name members, the save files store members by name,
// and a room or weather finds its text through the `LocalizeKey` of the same
// name. Every enumeration is declared once, as a list, and the same list gives
// its members, its name table and its parser:
//
//   #define VT_FADE(X) X(In, 0) X(Out, 1)
//   enum class Fade : std::int32_t { VT_FADE(VT_ENUM_VALUE) };
//   VT_ENUM_TRAITS(Fade, VT_FADE)
//
// Lists are written in ascending value order; enumerating members always goes
// in that order.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vt {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialised for every game enumeration by VT_ENUM_TRAITS.
template <typename E>
struct EnumTraits;

template <typename E>
concept GameEnum = requires {
    EnumTraits<E>::TypeName;
    EnumTraits<E>::Members;
};

template <GameEnum E>
constexpr std::int32_t ToInt(E value) {
    return static_cast<std::int32_t>(value);
}

// The members in ascending value order.
template <GameEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return EnumTraits<E>::Members;
}

template <GameEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::TypeName;
}

namespace detail {

template <GameEnum E>
constexpr const EnumMember<E>* FindMember(E value) {
    constexpr auto& members = EnumTraits<E>::Members;
    const auto* found = std::lower_bound(
        members.begin(), members.end(), ToInt(value),
        [](const EnumMember<E>& member, std::int32_t v) { return ToInt(member.value) < v; });
    return found != members.end() && found->value == value ? found : nullptr;
}

template <typename Members>
constexpr bool StrictlyAscending(const Members& members) {
    for (std::size_t i = 1; i < members.size(); ++i) {
        if (!(static_cast<std::int32_t>(members[i - 1].value) <
              static_cast<std::int32_t>(members[i].value))) {
            return false;
        }
    }
    return true;
}

}  // namespace detail

template <GameEnum E>
constexpr bool IsDefined(E value) {
    return detail::FindMember(value) != nullptr;
}

// The member's name; a number without a member is written as its decimal digits.
template <GameEnum E>
std::string EnumName(E value) {
    if (const auto* member = detail::FindMember(value)) {
        return std::string(member->name);
    }
    return std::to_string(ToInt(value));
}

// The member with exactly this name (case-sensitive), if any.
template <GameEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, E> map;
        for (const auto& member : EnumTraits<E>::Members) {
            map.emplace(member.name, member.value);
        }
        return map;
    }();
    const auto found = byName.find(name);
    if (found == byName.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The member a text denotes: its name, or a decimal number that is the value of
// a member. Any other text, a number without a member included, denotes none, so
// an undefined value never enters the game from a table or a file.
template <GameEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    if (auto byName = EnumFromName<E>(text)) {
        return byName;
    }
    std::int32_t number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, number);
    if (first == last || error != std::errc{} || end != last) {
        return std::nullopt;
    }
    const auto value = static_cast<E>(number);
    return IsDefined(value) ? std::optional<E>(value) : std::nullopt;
}

}  // namespace vt

// X-macro helpers: a list is a macro taking X and calling X(Name, value) per member.
#define VT_ENUM_VALUE(name, value) name = (value),
#define VT_ENUM_MEMBER_ENTRY(name, value) {Enum::name, #name},

// Declares the name table of `Enum` (a possibly qualified enumeration type) from
// its member list. Use at namespace scope in namespace vt.
#define VT_ENUM_TRAITS(EnumType, LIST)                                               \
    template <>                                                                      \
    struct EnumTraits<EnumType> {                                                    \
        using Enum = EnumType;                                                       \
        static constexpr std::string_view TypeName = #EnumType;                      \
        static constexpr auto Members =                                              \
            std::to_array<EnumMember<EnumType>>({LIST(VT_ENUM_MEMBER_ENTRY)});       \
        static_assert(::vt::detail::StrictlyAscending(Members),                      \
                      #EnumType " members must be listed in ascending value order"); \
    };
