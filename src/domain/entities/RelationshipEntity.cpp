/*
 * Holds one interest value per character and works out ranks and orderings from it on request, so
 * no derived value can go stale. Every change goes through the map's Set, including those of the
 * constructors and Reload. Both ranking queries share one sort and differ only in which characters
 * they let in.
 */
#include "domain/entities/RelationshipEntity.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vt {
namespace {

// The characters that start with an entry at zero. Player is not among them.
constexpr CharacterEnum Characters[] = {CharacterEnum::Daikoku, CharacterEnum::Ebisu,
                                        CharacterEnum::Benten,  CharacterEnum::Vishamon,
                                        CharacterEnum::Hotei,   CharacterEnum::Fukurokuju,
                                        CharacterEnum::Jurojin};

// The keys of the entries that `include` accepts, highest interest first; a
// stable sort keeps the map's order among equal interests.
template <typename Include>
std::vector<CharacterEnum> RankedAmong(const RelationshipEntity::InterestMap& map,
                                       Include include) {
    std::vector<std::pair<CharacterEnum, Interest>> entries;
    for (const auto& [character, interest] : map) {
        if (include(character)) {
            entries.emplace_back(character, interest);
        }
    }
    // Interests of 30, 50 and 30 in map order come out as the 50 first, then the two 30s in the
    // order they had.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<CharacterEnum> ranked;
    ranked.reserve(entries.size());
    for (const auto& entry : entries) {
        ranked.push_back(entry.first);
    }
    return ranked;
}

}  // namespace

RelationshipEntity::RelationshipEntity() {
    for (const CharacterEnum character : Characters) {
        _map.Set(character, Interest(0));
    }
}

RelationshipEntity::RelationshipEntity(const std::map<CharacterEnum, std::int32_t>& interests)
    : RelationshipEntity() {
    // Laid over the zeros set by the default constructor, so a character the argument lacks keeps
    // interest 0.
    for (const auto& [character, value] : interests) {
        _map.Set(character, Interest(value));
    }
}

bool RelationshipEntity::IsOverRank(CharacterEnum character, RelationshipRank rankColor) const {
    // A smaller rank number counts as higher, and the given rank itself passes. An equal rank
    // therefore satisfies both this test and IsWithinRank.
    return ToInt(RankOf(character)) <= ToInt(rankColor);
}

bool RelationshipEntity::IsWithinRank(CharacterEnum character, RelationshipRank rankColor) const {
    return ToInt(RankOf(character)) >= ToInt(rankColor);
}

bool RelationshipEntity::IsEqualRank(CharacterEnum character, RelationshipRank rankColor) const {
    return RankOf(character) == rankColor;
}

void RelationshipEntity::Up(CharacterEnum character, Interest interest) {
    _map.Set(character, _map.Get(character) + interest);
}

void RelationshipEntity::Down(CharacterEnum character, Interest interest) {
    _map.Set(character, _map.Get(character) - interest);
}

CharacterEnum RelationshipEntity::GetRankedCharacter(const std::vector<CharacterEnum>& targets,
                                                     std::int32_t rank) const {
    // Walks the map's entries rather than `targets`, so a character listed twice in `targets` is
    // still ranked once.
    const std::vector<CharacterEnum> ranked = RankedAmong(_map, [&](CharacterEnum character) {
        return std::find(targets.begin(), targets.end(), character) != targets.end();
    });
    // Places count from 0: with three matching characters, 0 to 2 are valid and 3 throws. An empty
    // `targets` throws for every place.
    if (rank < 0 || static_cast<std::size_t>(rank) >= ranked.size()) {
        throw std::out_of_range("Relationship ranking: no character at place " +
                                std::to_string(rank) + " among " + std::to_string(ranked.size()));
    }
    return ranked[static_cast<std::size_t>(rank)];
}

std::vector<CharacterEnum> RelationshipEntity::GetCharacterRanks() const {
    // Player can still gain an entry through the interests constructor or Up and Down, so it is
    // filtered out here.
    return RankedAmong(_map,
                       [](CharacterEnum character) { return character != CharacterEnum::Player; });
}

void RelationshipEntity::Reload(const IReloadable* instance) {
    const RelationshipEntity* source = SourceAs<RelationshipEntity>(instance);
    if (source == nullptr) {
        return;
    }
    // Copied out first: the notifications run rules that may change either map.
    const std::vector<InterestMap::Entry> entries(source->_map.begin(), source->_map.end());
    // Entries are set one by one, so a rule run by an early notification may still read old values
    // for later characters. Characters the source has no entry for keep their present interest.
    for (const auto& [character, interest] : entries) {
        _map.Set(character, interest);
    }
}

RelationshipRank RelationshipEntity::RankOf(CharacterEnum character) const {
    return _map.Get(character).GetRelationshipRank();
}

}  // namespace vt
