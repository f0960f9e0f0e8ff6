#pragma once
// The player's relationship with each of the seven characters: an interest of
// 0 to 100, banded into relationship ranks. Event conditions test the ranks,
// the event order and the ending candidates follow the ranking, and scenario
// commands raise and lower interests or ask who stands at a place in the
// ranking. One shared instance lives for the whole run.
//
// `Map` keeps the characters in the order they were first added (Daikoku to
// Jurojin), and that order breaks ties in the ranking. Every set of a character
// publishes a replace notification (key, old, new), also when the interest did
// not change, because the relationship rules mirror every set into the save
// record; a key new to the map publishes an add notification instead.
//
// A character missing from the map is a programming error: the rank tests and
// Up and Down throw std::out_of_range for it. Main thread only.

#include <cstdint>
#include <map>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/IReloadable.hpp"
#include "domain/Interest.hpp"
#include "rx/ReactiveDictionary.hpp"

namespace vt {

class RelationshipEntity final : public IReloadable {
public:
    using InterestMap = rx::ReactiveDictionary<CharacterEnum, Interest>;

    // The seven characters, each at 0, Daikoku first.
    RelationshipEntity();
    // The interests of a save slot: the seven at 0 first, then each entry set
    // (clamped to 0..100). A character the slot lacks keeps 0; a key other than
    // the seven (such as Player) is added after them and never ranked.
    explicit RelationshipEntity(const std::map<CharacterEnum, std::int32_t>& interests);
    RelationshipEntity(const RelationshipEntity&) = delete;
    RelationshipEntity& operator=(const RelationshipEntity&) = delete;

    // Read and observe; only this entity sets it.
    const InterestMap& Map() const { return _map; }

    // Whether the character's rank is `rankColor` or better (closer).
    bool IsOverRank(CharacterEnum character, RelationshipRank rankColor) const;
    // Whether the character's rank is `rankColor` or worse.
    bool IsWithinRank(CharacterEnum character, RelationshipRank rankColor) const;
    bool IsEqualRank(CharacterEnum character, RelationshipRank rankColor) const;

    // Adds to, or subtracts from, the character's interest (clamped to 0..100).
    void Up(CharacterEnum character, Interest interest);
    void Down(CharacterEnum character, Interest interest);

    // The character at zero-based place `rank` among `targets`, best first, ties
    // in map order. A rank outside the matching characters (an empty `targets`
    // always) is std::out_of_range.
    CharacterEnum GetRankedCharacter(const std::vector<CharacterEnum>& targets,
                                     std::int32_t rank) const;
    // Every character in the map except Player, best first, ties in map order.
    std::vector<CharacterEnum> GetCharacterRanks() const;

    // Sets every entry of another RelationshipEntity, in its order, into this
    // map (a replace notification each); entries only this map has keep theirs.
    void Reload(const IReloadable* instance) override;

private:
    RelationshipRank RankOf(CharacterEnum character) const;

    InterestMap _map;
};

}  // namespace vt
