#pragma once
// The events' condition table ("EventCondition") for the event judge: the room,
// the month and time windows, the weather, the events that must come first, the
// character or prop to talk to or inspect, the relationship ranks and the
// scenario flags each event requires.
//
// The table counts months from 1, the game from 0, so the readers subtract one;
// a row without `endMonth` keeps its record's default 11 and so ends in month
// index 10, one month before the year's last. Texts that name enumeration
// members read as the member with value 0 when they name none.
//
// Every reader fails (out of range) for a key without a row. Built once for the
// run with an empty table; the master-data fetch hands it every new set of
// tables. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/repositories/DesignerTable.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/EventCondition.hpp"
#include "domain/PropKey.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"

namespace vt {

class IEventConditionDataStore;

class EventConditionRepository final : public IEventConditionRepository {
public:
    static constexpr std::string_view DataKey = "EventCondition";

    explicit EventConditionRepository(std::shared_ptr<IEventConditionDataStore> dataStore);

    bool IsReady() const override { return _table.IsReady(); }
    void SetData(const MasterData& data) override;

    bool ExistGameFieldCondition(EventKey key) const override;
    // The row's `events` texts in order; `EMPTY` for a text that names no event.
    const std::vector<EventKey>& ExperiencedEvent(EventKey key) const override;
    GameField GameFieldCondition(EventKey key) const override;
    // `startMonth` - 1 and `endMonth` - 1, wrapped into the year.
    GameDate StartGameDate(EventKey key) const override;
    GameDate EndGameDate(EventKey key) const override;
    GameTime StartGameTime(EventKey key) const override;
    GameTime EndGameTime(EventKey key) const override;
    std::optional<vt::Weather> Weather(EventKey key) const override;
    // `target` as a character, `Player` when it names none. A key without a row
    // is logged as an error ("<key>:<error>") before the failure is passed on.
    CharacterEnum TargetCharacter(EventKey key) const override;
    // `target` as a prop, `Empty` when it names none.
    PropKey TargetProp(EventKey key) const override;
    // Every `CharacterEnum` member with its required rank, `Transparent` where
    // the row requires none. Each `interest` text is "<character>:<rank>" (an
    // unknown character reads as `Player`, an unknown rank as `Black`, further
    // ":" parts are ignored). A text without ':' or a character named twice
    // fails (invalid argument).
    const CharacterRanks& TargetInterest(EventKey key) const override;
    const std::vector<std::string>& EventFlags(EventKey key) const override;

private:
    // A row with what the judge reads of it on every tick parsed once per
    // table: the target, the events required and the ranks, or why the ranks
    // cannot be read.
    struct ParsedRow {
        const EventCondition* row = nullptr;
        CharacterEnum targetCharacter = CharacterEnum::Player;
        PropKey targetProp = PropKey::Empty;
        std::vector<EventKey> experienced;
        CharacterRanks interest = NoRequiredRanks();
        std::string interestError;
    };
    static ParsedRow Parse(EventKey key, const EventCondition& row);
    const EventCondition& Row(EventKey key) const { return *Parsed(key).row; }
    // Fails (out of range) naming the table and the key for a key without a row.
    const ParsedRow& Parsed(EventKey key) const {
        const auto number = static_cast<std::size_t>(ToInt(key));
        if (ToInt(key) >= 0 && number < _index.size() && _index[number] != nullptr) {
            return *_index[number];
        }
        return Missing(key);
    }
    [[noreturn]] const ParsedRow& Missing(EventKey key) const;

    std::shared_ptr<IEventConditionDataStore> _dataStore;
    DesignerTable<std::map<EventKey, EventCondition>> _table{DataKey};
    std::map<EventKey, ParsedRow> _parsed;
    // The parsed rows by key number: every reader runs for every event on
    // every tick of the clock.
    std::vector<const ParsedRow*> _index;
};

}  // namespace vt
