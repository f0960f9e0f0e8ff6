#pragma once
// Facts read back from an `EventKey`: whose story it belongs to, whether it ends
// the game, whether it is a section played before a main event or a part played
// after one, and which main event a section or part belongs to. The event judge,
// the event end and the event lists ask these questions all the time, so the
// name-based answers come from a table built once from the fixed member list
// instead of from pattern matching at every call.
//
// Number facts (ending, character, list number) read the value; name facts
// (part, section, original, parts, sections) read the member's name, so a value
// without a member (whose name is its decimal digits) is no part and no section.
//
// `EventKeyComparer` orders keys for the event judge: keys of characters that are
// not ranked first (the shared `G_` story and `EMPTY`, whose `Player` is never
// ranked), then the ranked characters best first; within one character later
// keys before earlier ones; `G_HATSUYUME` last of all.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"

namespace vt {

class EventKeyExtend final {
public:
    EventKeyExtend() = delete;

    // True when the hundreds digit is 9: every character's c900, c910 and c920
    // keys, and `G_HATSUYUME`.
    static constexpr bool IsEnding(EventKey key) { return (ToInt(key) / 100) % 10 == 9; }

    // The character whose value is the thousands digit; `Player` for `EMPTY` and
    // every `G_` key.
    static constexpr CharacterEnum GetCharacter(EventKey key) {
        return static_cast<CharacterEnum>(ToInt(key) / 1000);
    }

    // The number an event is listed under: its value divided by 10, so a main
    // event, its sections and its parts share one number.
    static constexpr std::int32_t GetListNumber(EventKey key) { return ToInt(key) / 10; }

    // The member's name ends in "_P" and two digits.
    static bool IsPartEvent(EventKey key);
    // The member's name ends in "_S" and two digits.
    static bool IsSectionEvent(EventKey key);
    // The member's name ends in "_S01".
    static bool IsFirstSection(EventKey key);

    // The main event of a part (its name without the "_Pnn" ending); `EMPTY` for
    // a key that is no part or whose main name is no member.
    static EventKey GetOriginalFromPart(EventKey key);
    // The main event of a section (its name without the "_Snn" ending); `EMPTY`
    // for a key that is no section or whose main name is no member.
    static EventKey GetOriginalFromSection(EventKey key);

    // Every member whose name starts with the key's name followed by "_P", in
    // ascending value order; empty for a key without parts. The span views a
    // table that lives for the whole run.
    static std::span<const EventKey> GetParts(EventKey key);
    // The same with "_S": the sections of a main event.
    static std::span<const EventKey> GetSections(EventKey key);

    // Orders keys for the event judge. Built from the character ranking, best
    // first (the judge passes the relationship ranking of the moment). `Compare`
    // is negative when the left key goes first; the call operator is the
    // matching strict "less" for std::sort, std::map and std::set.
    class EventKeyComparer {
    public:
        explicit EventKeyComparer(std::span<const CharacterEnum> ranking);
        EventKeyComparer(std::initializer_list<CharacterEnum> ranking);

        // The ranking's length minus the character's index in it; a character
        // that is not ranked weighs the length plus one, more than any ranked one.
        std::int32_t GetCharacterWeight(std::int32_t characterNumber) const {
            if (characterNumber >= 0 && characterNumber < TabledCharacters) {
                return _weights[static_cast<std::size_t>(characterNumber)];
            }
            return WeightBySearch(characterNumber);
        }

        // (weight(right) - weight(left)) * 1000 + right mod 1000 - left mod 1000,
        // except that `G_HATSUYUME` goes after every key (even itself: 1).
        std::int32_t Compare(EventKey left, EventKey right) const;

        // Left goes strictly before right. Keys that `Compare` finds equal (only
        // possible when two characters are both unranked) are kept apart by
        // value, so no two distinct keys collapse into one map entry.
        bool operator()(EventKey left, EventKey right) const {
            const std::int64_t order = CompareWide(left, right);
            return order != 0 ? order < 0 : ToInt(left) < ToInt(right);
        }

        // The characters' numbers, best first.
        const std::vector<std::int32_t>& Ranking() const { return *_ranking; }

    private:
        // Character numbers whose weights are looked up in a table; the cast
        // takes 0 to 7, and any other number is searched for in the ranking.
        static constexpr std::int32_t TabledCharacters = 10;

        std::int64_t CompareWide(EventKey left, EventKey right) const {
            // The first dream of the year closes the story, so it is judged last.
            if (left == EventKey::G_HATSUYUME) {
                return 1;
            }
            if (right == EventKey::G_HATSUYUME) {
                return -1;
            }
            const std::int32_t l = ToInt(left);
            const std::int32_t r = ToInt(right);
            const std::int64_t weights = static_cast<std::int64_t>(GetCharacterWeight(r / 1000)) -
                                         GetCharacterWeight(l / 1000);
            return weights * 1000 + (r % 1000) - (l % 1000);
        }

        std::int32_t WeightBySearch(std::int32_t characterNumber) const;

        // Shared, so that copying the comparer (std::sort copies it at every
        // level of its recursion) allocates nothing.
        std::shared_ptr<const std::vector<std::int32_t>> _ranking;
        std::array<std::int32_t, TabledCharacters> _weights{};
    };
};

}  // namespace vt
