#include "domain/EventKeyExtend.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace vt {
namespace {

// The keys are fixed at build time, so every name fact is worked out by the
// compiler from the member list: one row per member, found by value through a
// dense index.

constexpr auto& Members = EnumTraits<EventKey>::Members;
constexpr std::size_t MemberCount = Members.size();
constexpr std::int32_t MinValue = ToInt(Members.front().value);
constexpr std::int32_t MaxValue = ToInt(Members.back().value);
constexpr std::uint8_t NoMember = 0xFF;

static_assert(MinValue >= 0, "the dense index starts at 0");
static_assert(MemberCount < NoMember, "member indices must fit the dense index");

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The name ends in '_', the marker letter and two digits: ".*_P\d\d$" for parts,
// ".*_S\d\d$" for sections. Member names hold no line breaks, so "$" is simply
// the end of the name.
constexpr bool EndsWithMarkerAndTwoDigits(std::string_view name, char marker) {
    const std::size_t n = name.size();
    return n >= 4 && name[n - 4] == '_' && name[n - 3] == marker && IsDigit(name[n - 2]) &&
           IsDigit(name[n - 1]);
}

constexpr std::optional<EventKey> MemberNamed(std::string_view name) {
    for (const auto& member : Members) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

// The main event named by the name without its four-character ending, or
// `EMPTY` when the name has no such ending or the rest names no member.
constexpr EventKey OriginalOf(std::string_view name, char marker) {
    if (!EndsWithMarkerAndTwoDigits(name, marker)) {
        return EventKey::EMPTY;
    }
    return MemberNamed(name.substr(0, name.size() - 4)).value_or(EventKey::EMPTY);
}

// `other` belongs to the family of `name`: it starts with the name followed by
// '_' and the marker letter. The two characters are tested before the names are
// compared, so that the compiler's work over every pair of members stays within
// clang's limit on the steps of a constant expression.
constexpr bool InFamily(std::string_view name, std::string_view other, char marker) {
    return other.size() >= name.size() + 2 && other[name.size()] == '_' &&
           other[name.size() + 1] == marker && other.substr(0, name.size()) == name;
}

constexpr std::size_t FamilyTotal(char marker) {
    std::size_t total = 0;
    for (const auto& member : Members) {
        for (const auto& other : Members) {
            total += InFamily(member.name, other.name, marker) ? 1 : 0;
        }
    }
    return total;
}

constexpr std::size_t PartTotal = FamilyTotal('P');
constexpr std::size_t SectionTotal = FamilyTotal('S');

// Every family, member after member, each in ascending value order (the member
// list is in that order).
template <std::size_t Total>
constexpr std::array<EventKey, Total> FamilyList(char marker) {
    std::array<EventKey, Total> list{};
    std::size_t next = 0;
    for (const auto& member : Members) {
        for (const auto& other : Members) {
            if (InFamily(member.name, other.name, marker)) {
                list[next++] = other.value;
            }
        }
    }
    return list;
}

constexpr auto PartList = FamilyList<PartTotal>('P');
constexpr auto SectionList = FamilyList<SectionTotal>('S');

struct KeyFacts {
    bool isPart = false;
    bool isSection = false;
    bool isFirstSection = false;
    EventKey originalFromPart = EventKey::EMPTY;
    EventKey originalFromSection = EventKey::EMPTY;
    std::uint16_t partsBegin = 0;
    std::uint16_t partsCount = 0;
    std::uint16_t sectionsBegin = 0;
    std::uint16_t sectionsCount = 0;
};

constexpr std::array<KeyFacts, MemberCount> BuildFacts() {
    std::array<KeyFacts, MemberCount> facts{};
    std::size_t partsAt = 0;
    std::size_t sectionsAt = 0;
    for (std::size_t i = 0; i < MemberCount; ++i) {
        const std::string_view name = Members[i].name;
        KeyFacts& row = facts[i];
        row.isPart = EndsWithMarkerAndTwoDigits(name, 'P');
        row.isSection = EndsWithMarkerAndTwoDigits(name, 'S');
        row.isFirstSection = name.ends_with("_S01");
        row.originalFromPart = OriginalOf(name, 'P');
        row.originalFromSection = OriginalOf(name, 'S');
        std::size_t parts = 0;
        std::size_t sections = 0;
        for (const auto& other : Members) {
            parts += InFamily(name, other.name, 'P') ? 1 : 0;
            sections += InFamily(name, other.name, 'S') ? 1 : 0;
        }
        row.partsBegin = static_cast<std::uint16_t>(partsAt);
        row.partsCount = static_cast<std::uint16_t>(parts);
        row.sectionsBegin = static_cast<std::uint16_t>(sectionsAt);
        row.sectionsCount = static_cast<std::uint16_t>(sections);
        partsAt += parts;
        sectionsAt += sections;
    }
    return facts;
}

constexpr auto Facts = BuildFacts();

constexpr std::array<std::uint8_t, MaxValue + 1> BuildIndexByValue() {
    std::array<std::uint8_t, MaxValue + 1> index{};
    for (auto& slot : index) {
        slot = NoMember;
    }
    for (std::size_t i = 0; i < MemberCount; ++i) {
        index[static_cast<std::size_t>(ToInt(Members[i].value))] = static_cast<std::uint8_t>(i);
    }
    return index;
}

constexpr auto IndexByValue = BuildIndexByValue();

// The row of the key's member; null for a value without a member, whose name
// (its digits) matches none of the name tests.
const KeyFacts* FactsOf(EventKey key) {
    const std::int32_t value = ToInt(key);
    if (value < 0 || value > MaxValue) {
        return nullptr;
    }
    const std::uint8_t index = IndexByValue[static_cast<std::size_t>(value)];
    return index == NoMember ? nullptr : &Facts[index];
}

}  // namespace

bool EventKeyExtend::IsPartEvent(EventKey key) {
    const auto* facts = FactsOf(key);
    return facts != nullptr && facts->isPart;
}

bool EventKeyExtend::IsSectionEvent(EventKey key) {
    const auto* facts = FactsOf(key);
    return facts != nullptr && facts->isSection;
}

bool EventKeyExtend::IsFirstSection(EventKey key) {
    const auto* facts = FactsOf(key);
    return facts != nullptr && facts->isFirstSection;
}

EventKey EventKeyExtend::GetOriginalFromPart(EventKey key) {
    const auto* facts = FactsOf(key);
    return facts != nullptr ? facts->originalFromPart : EventKey::EMPTY;
}

EventKey EventKeyExtend::GetOriginalFromSection(EventKey key) {
    const auto* facts = FactsOf(key);
    return facts != nullptr ? facts->originalFromSection : EventKey::EMPTY;
}

std::span<const EventKey> EventKeyExtend::GetParts(EventKey key) {
    const auto* facts = FactsOf(key);
    if (facts == nullptr) {
        return {};
    }
    return std::span<const EventKey>(PartList).subspan(facts->partsBegin, facts->partsCount);
}

std::span<const EventKey> EventKeyExtend::GetSections(EventKey key) {
    const auto* facts = FactsOf(key);
    if (facts == nullptr) {
        return {};
    }
    return std::span<const EventKey>(SectionList)
        .subspan(facts->sectionsBegin, facts->sectionsCount);
}

EventKeyExtend::EventKeyComparer::EventKeyComparer(std::span<const CharacterEnum> ranking) {
    auto numbers = std::make_shared<std::vector<std::int32_t>>();
    numbers->reserve(ranking.size());
    for (const CharacterEnum character : ranking) {
        numbers->push_back(ToInt(character));
    }
    _ranking = std::move(numbers);
    for (std::int32_t number = 0; number < TabledCharacters; ++number) {
        _weights[static_cast<std::size_t>(number)] = WeightBySearch(number);
    }
}

EventKeyExtend::EventKeyComparer::EventKeyComparer(std::initializer_list<CharacterEnum> ranking)
    : EventKeyComparer(std::span<const CharacterEnum>(ranking.begin(), ranking.size())) {}

std::int32_t EventKeyExtend::EventKeyComparer::WeightBySearch(std::int32_t characterNumber) const {
    const std::vector<std::int32_t>& ranking = *_ranking;
    const auto length = static_cast<std::int32_t>(ranking.size());
    const auto found = std::find(ranking.begin(), ranking.end(), characterNumber);
    return found == ranking.end() ? length + 1
                                  : length - static_cast<std::int32_t>(found - ranking.begin());
}

std::int32_t EventKeyExtend::EventKeyComparer::Compare(EventKey left, EventKey right) const {
    // Only keys with far-out values could leave the 32-bit range; keep the sign.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(CompareWide(left, right), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

}  // namespace vt
