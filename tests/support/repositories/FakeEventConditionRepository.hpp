#pragma once
// A recording fake of the events' condition table: one row per key, filled in
// by the test. A key without a row fails every reader, as in the real table.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/FakeTables.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"

namespace vt::fakes {

class FakeEventConditionRepository final : public IEventConditionRepository,
                                           public FakeDesignerTable {
public:
    // One event's conditions; the defaults are an event that may start on any
    // day, at any time, in any room, in any weather, without requirements.
    struct Row {
        bool ExistGameFieldCondition = false;
        std::vector<EventKey> ExperiencedEvent;
        GameField GameFieldCondition;
        GameDate StartGameDate = GameDate::Mutsuki;
        GameDate EndGameDate = GameDate::Shiwasu;
        GameTime StartGameTime{0, 0};
        GameTime EndGameTime = GameTime::MidNight;
        std::optional<vt::Weather> Weather;
        CharacterEnum TargetCharacter = CharacterEnum::Player;
        PropKey TargetProp = PropKey::Empty;
        // Missing characters read as `Transparent` (no requirement).
        std::map<CharacterEnum, RelationshipRank> TargetInterest;
        std::vector<std::string> EventFlags;
    };

    std::map<EventKey, Row> Rows;

    bool IsReady() const override { return Ready; }
    void SetData(const MasterData& data) override { LoadTable(data); }
    bool ExistGameFieldCondition(EventKey key) const override {
        return RowOf(Rows, key, Table).ExistGameFieldCondition;
    }
    const std::vector<EventKey>& ExperiencedEvent(EventKey key) const override {
        return RowOf(Rows, key, Table).ExperiencedEvent;
    }
    GameField GameFieldCondition(EventKey key) const override {
        return RowOf(Rows, key, Table).GameFieldCondition;
    }
    GameDate StartGameDate(EventKey key) const override {
        return RowOf(Rows, key, Table).StartGameDate;
    }
    GameDate EndGameDate(EventKey key) const override {
        return RowOf(Rows, key, Table).EndGameDate;
    }
    GameTime StartGameTime(EventKey key) const override {
        return RowOf(Rows, key, Table).StartGameTime;
    }
    GameTime EndGameTime(EventKey key) const override {
        return RowOf(Rows, key, Table).EndGameTime;
    }
    std::optional<vt::Weather> Weather(EventKey key) const override {
        return RowOf(Rows, key, Table).Weather;
    }
    CharacterEnum TargetCharacter(EventKey key) const override {
        return RowOf(Rows, key, Table).TargetCharacter;
    }
    PropKey TargetProp(EventKey key) const override { return RowOf(Rows, key, Table).TargetProp; }
    // Filled in afresh at every call, since the test may have changed the row.
    const CharacterRanks& TargetInterest(EventKey key) const override {
        const Row& row = RowOf(Rows, key, Table);
        CharacterRanks& ranks = _filledInterests[key];
        ranks = NoRequiredRanks();
        for (auto& [character, rank] : ranks) {
            const auto found = row.TargetInterest.find(character);
            if (found != row.TargetInterest.end()) {
                rank = found->second;
            }
        }
        return ranks;
    }
    const std::vector<std::string>& EventFlags(EventKey key) const override {
        return RowOf(Rows, key, Table).EventFlags;
    }

private:
    static constexpr std::string_view Table = "EventCondition";
    mutable std::map<EventKey, CharacterRanks> _filledInterests;
};

}  // namespace vt::fakes
