#include "domain/EventKeyExtend.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

namespace vt {
namespace {

// The keys are fixed at build time, so every name fact is worked out by the
// compiler from the member list: one row per member, found by value through a
// dense index.

constexpr auto& kMembers = EnumTraits<EventKey>::Members;
constexpr std::size_t kCount = kMembers.size();
constexpr std::int32_t kMinValue = ToInt(kMembers.front().value);
constexpr std::int32_t kMaxValue = ToInt(kMembers.back().value);
constexpr std::uint8_t kNoMember = 0xFF;

static_assert(kMinValue >= 0, "the dense index starts at 0");
static_assert(kCount < kNoMember, "member indices must fit the dense index");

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
    for (const auto& member : kMembers) {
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
// '_' and the marker letter.
constexpr bool InFamily(std::string_view name, std::string_view other, char marker) {
    return other.size() >= name.size() + 2 && other.substr(0, name.size()) == name &&
           other[name.size()] == '_' && other[name.size() + 1] == marker;
}

constexpr std::size_t FamilyTotal(char marker) {
    std::size_t total = 0;
    for (const auto& member : kMembers) {
        for (const auto& other : kMembers) {
            total += InFamily(member.name, other.name, marker) ? 1 : 0;
        }
    }
    return total;
}

constexpr std::size_t kPartTotal = FamilyTotal('P');
constexpr std::size_t kSectionTotal = FamilyTotal('S');

// Every family, member after member, each in ascending value order (the member
// list is in that order).
template <std::size_t Total>
constexpr std::array<EventKey, Total> FamilyList(char marker) {
    std::array<EventKey, Total> list{};
    std::size_t next = 0;
    for (const auto& member : kMembers) {
        for (const auto& other : kMembers) {
            if (InFamily(member.name, other.name, marker)) {
                list[next++] = other.value;
            }
        }
    }
    return list;
}

constexpr auto kPartList = FamilyList<kPartTotal>('P');
constexpr auto kSectionList = FamilyList<kSectionTotal>('S');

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

constexpr std::array<KeyFacts, kCount> BuildFacts() {
    std::array<KeyFacts, kCount> facts{};
    std::size_t partsAt = 0;
    std::size_t sectionsAt = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        const std::string_view name = kMembers[i].name;
        KeyFacts& row = facts[i];
        row.isPart = EndsWithMarkerAndTwoDigits(name, 'P');
        row.isSection = EndsWithMarkerAndTwoDigits(name, 'S');
        row.isFirstSection = name.ends_with("_S01");
        row.originalFromPart = OriginalOf(name, 'P');
        row.originalFromSection = OriginalOf(name, 'S');
        std::size_t parts = 0;
        std::size_t sections = 0;
        for (const auto& other : kMembers) {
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

constexpr auto kFacts = BuildFacts();

constexpr std::array<std::uint8_t, kMaxValue + 1> BuildIndexByValue() {
    std::array<std::uint8_t, kMaxValue + 1> index{};
    for (auto& slot : index) {
        slot = kNoMember;
    }
    for (std::size_t i = 0; i < kCount; ++i) {
        index[static_cast<std::size_t>(ToInt(kMembers[i].value))] = static_cast<std::uint8_t>(i);
    }
    return index;
}

constexpr auto kIndexByValue = BuildIndexByValue();

// The row of the key's member; null for a value without a member, whose name
// (its digits) matches none of the name tests.
const KeyFacts* FactsOf(EventKey key) {
    const std::int32_t value = ToInt(key);
    if (value < 0 || value > kMaxValue) {
        return nullptr;
    }
    const std::uint8_t index = kIndexByValue[static_cast<std::size_t>(value)];
    return index == kNoMember ? nullptr : &kFacts[index];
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
    return std::span<const EventKey>(kPartList).subspan(facts->partsBegin, facts->partsCount);
}

std::span<const EventKey> EventKeyExtend::GetSections(EventKey key) {
    const auto* facts = FactsOf(key);
    if (facts == nullptr) {
        return {};
    }
    return std::span<const EventKey>(kSectionList)
        .subspan(facts->sectionsBegin, facts->sectionsCount);
}

EventKeyExtend::EventKeyComparer::EventKeyComparer(std::span<const CharacterEnum> ranking) {
    _ranking.reserve(ranking.size());
    for (const CharacterEnum character : ranking) {
        _ranking.push_back(ToInt(character));
    }
    const auto length = static_cast<std::int32_t>(_ranking.size());
    for (std::int32_t number = 0; number < 10; ++number) {
        const auto found = std::find(_ranking.begin(), _ranking.end(), number);
        _weights[number] = found == _ranking.end()
                               ? length + 1
                               : length - static_cast<std::int32_t>(found - _ranking.begin());
    }
}

EventKeyExtend::EventKeyComparer::EventKeyComparer(std::initializer_list<CharacterEnum> ranking)
    : EventKeyComparer(std::span<const CharacterEnum>(ranking.begin(), ranking.size())) {}

std::int32_t EventKeyExtend::EventKeyComparer::GetCharacterWeight(
    std::int32_t characterNumber) const {
    if (characterNumber >= 0 && characterNumber < 10) {
        return _weights[characterNumber];
    }
    const auto length = static_cast<std::int32_t>(_ranking.size());
    const auto found = std::find(_ranking.begin(), _ranking.end(), characterNumber);
    return found == _ranking.end() ? length + 1
                                   : length - static_cast<std::int32_t>(found - _ranking.begin());
}

std::int64_t EventKeyExtend::EventKeyComparer::CompareWide(EventKey left, EventKey right) const {
    // The first dream of the year closes the story, so it is judged after all.
    if (left == EventKey::G_HATSUYUME) {
        return 1;
    }
    if (right == EventKey::G_HATSUYUME) {
        return -1;
    }
    const std::int32_t l = ToInt(left);
    const std::int32_t r = ToInt(right);
    const std::int64_t weights =
        static_cast<std::int64_t>(GetCharacterWeight(r / 1000)) - GetCharacterWeight(l / 1000);
    return weights * 1000 + (r % 1000) - (l % 1000);
}

std::int32_t EventKeyExtend::EventKeyComparer::Compare(EventKey left, EventKey right) const {
    // Only keys with far-out values could leave the 32-bit range; keep the sign.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(CompareWide(left, right), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

bool EventKeyExtend::EventKeyComparer::operator()(EventKey left, EventKey right) const {
    const std::int64_t order = CompareWide(left, right);
    if (order != 0) {
        return order < 0;
    }
    return ToInt(left) < ToInt(right);
}

}  // namespace vt
