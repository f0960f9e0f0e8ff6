#pragma once
// The events' condition table ("EventCondition"): when, where and for whom each
// story event may start. A designer-table repository (see
// `ICharacterInfoRepository`); the readers fail for a key without a row.

#include <array>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameField.hpp"
#include "domain/GameTime.hpp"
#include "domain/PropKey.hpp"
#include "domain/Weather.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

// A relationship rank for every `CharacterEnum` member, in member order: flat,
// because the judge walks it for every event on every tick.
using CharacterRanks =
    std::array<std::pair<CharacterEnum, RelationshipRank>, EnumMembers<CharacterEnum>().size()>;

// Every character with `Transparent`, the rank every interest reaches.
constexpr CharacterRanks NoRequiredRanks() {
    CharacterRanks ranks{};
    std::size_t index = 0;
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        ranks[index++] = {member.value, RelationshipRank::Transparent};
    }
    return ranks;
}

class IEventConditionRepository {
public:
    virtual ~IEventConditionRepository() = default;
    virtual bool IsReady() const = 0;
    virtual void SetData(const MasterData& data) = 0;
    // True when the event starts on entering a room, false when it starts on a
    // change of the clock.
    virtual bool ExistGameFieldCondition(EventKey key) const = 0;
    // The events that must be done first (`EMPTY` for a text that names no key).
    // The lists and the ranks below are answered by reference, as the judge reads
    // them for every event on every tick: they stay valid until the next
    // `SetData` (or, for a fake, the next call for the same key).
    virtual const std::vector<EventKey>& ExperiencedEvent(EventKey key) const = 0;
    // The event's room; `Common` means any room.
    virtual GameField GameFieldCondition(EventKey key) const = 0;
    // First and last day of the event's window (the table counts months from 1).
    virtual GameDate StartGameDate(EventKey key) const = 0;
    virtual GameDate EndGameDate(EventKey key) const = 0;
    // Start and end of the time window.
    virtual GameTime StartGameTime(EventKey key) const = 0;
    virtual GameTime EndGameTime(EventKey key) const = 0;
    // The weather required, none when any weather will do.
    virtual std::optional<vt::Weather> Weather(EventKey key) const = 0;
    // The character to talk to; `Player` when none.
    virtual CharacterEnum TargetCharacter(EventKey key) const = 0;
    // The prop to inspect; `Empty` when none.
    virtual PropKey TargetProp(EventKey key) const = 0;
    // One entry for every `CharacterEnum` member; `Transparent` for a character
    // without a requirement.
    virtual const CharacterRanks& TargetInterest(EventKey key) const = 0;
    // The event's flag texts, unchanged.
    virtual const std::vector<std::string>& EventFlags(EventKey key) const = 0;
};

}  // namespace vt
