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
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

namespace detail {

// A hash of a name from its length and four of its characters (the first, the
// last but one, the middle and the last), mixed. Hashing every byte would cost
// more than the lookup it serves; names that share these are told apart by the
// comparison that follows.
constexpr std::uint32_t NameHash(std::string_view name) {
    const std::size_t length = name.size();
    const auto at = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i]));
    };
    std::uint32_t hash = static_cast<std::uint32_t>(length) * 0x9E3779B1u;
    if (length > 0) {
        hash ^= at(0) | (at(length - 1) << 8) | (at(length / 2) << 16) |
                (at(length > 1 ? length - 2 : 0) << 24);
    }
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    hash ^= hash >> 12;
    return hash;
}

// The member names as an open-addressing hash table, built at compile time:
// each slot holds a member's index + 1, or 0 when empty. There are more than
// twice as many slots as members, so a lookup ends after a probe or two. Save
// files and designer tables name members by the hundred, so this lookup is on
// the path of every load.
template <GameEnum E>
struct EnumNameIndex {
    static constexpr std::size_t Count = EnumTraits<E>::Members.size();
    static constexpr std::size_t Slots = std::bit_ceil(Count * 2 + 1);
    static_assert(Count < 0xFFFF);
    static constexpr auto Table = [] {
        std::array<std::uint16_t, Slots> table{};
        for (std::size_t i = 0; i < Count; ++i) {
            std::size_t slot = NameHash(EnumTraits<E>::Members[i].name) & (Slots - 1);
            while (table[slot] != 0) {
                slot = (slot + 1) & (Slots - 1);
            }
            table[slot] = static_cast<std::uint16_t>(i + 1);
        }
        return table;
    }();
};

// Whether two texts of the same length are equal. Names of 8 to 16 bytes (most
// event names) compare as two overlapping 8-byte words, without a call.
inline bool SameNameOfLength(std::string_view a, std::string_view b) {
    const std::size_t length = a.size();
    if (length >= 8 && length <= 16) {
        const auto word = [](std::string_view text, std::size_t at) {
            std::uint64_t value = 0;
            std::memcpy(&value, text.data() + at, sizeof value);
            return value;
        };
        return word(a, 0) == word(b, 0) && word(a, length - 8) == word(b, length - 8);
    }
    return a == b;
}

}  // namespace detail

namespace detail {

// The index of the member with exactly this name, or the member count when none
// has it.
template <GameEnum E>
std::size_t FindName(std::string_view name) {
    using Index = EnumNameIndex<E>;
    constexpr auto& members = EnumTraits<E>::Members;
    constexpr std::size_t mask = Index::Slots - 1;
    for (std::size_t slot = NameHash(name) & mask;; slot = (slot + 1) & mask) {
        const std::uint16_t entry = Index::Table[slot];
        if (entry == 0) {
            return Index::Count;
        }
        const std::string_view candidate = members[entry - 1].name;
        if (candidate.size() == name.size() && SameNameOfLength(candidate, name)) {
            return entry - 1;
        }
    }
}

// The member whose value a decimal text gives, if any.
template <GameEnum E>
std::optional<E> EnumFromNumberText(std::string_view text) {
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

}  // namespace detail

// As `ParseEnum`, for the readers of files and tables, which parse members by
// the hundred: the member goes to `member`, and the answer says whether the text
// denotes one. (An optional answer costs a stall on the way back.)
template <GameEnum E>
bool TryParseEnum(std::string_view text, E& member) {
    const std::size_t index = detail::FindName<E>(text);
    if (index < EnumTraits<E>::Members.size()) {
        member = EnumTraits<E>::Members[index].value;
        return true;
    }
    const std::optional<E> byNumber = detail::EnumFromNumberText<E>(text);
    if (byNumber) {
        member = *byNumber;
    }
    return byNumber.has_value();
}

// The member with exactly this name (case-sensitive), if any.
template <GameEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::size_t index = detail::FindName<E>(name);
    if (index == EnumTraits<E>::Members.size()) {
        return std::nullopt;
    }
    return EnumTraits<E>::Members[index].value;
}

// The member a text denotes: its name, or a decimal number that is the value of
// a member. Any other text, a number without a member included, denotes none, so
// an undefined value never enters the game from a table or a file.
template <GameEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    E member{};
    return TryParseEnum(text, member) ? std::optional<E>(member) : std::nullopt;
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
