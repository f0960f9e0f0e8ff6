/*
 * Checks how rows of the EventCondition table become typed conditions: months, times, room,
 * weather, flags, target and the relationship ranks an event asks for. SetUp loads the sample
 * tables before each test, and a test that needs special rows replaces them with a table made by
 * WithConditions. Much of the checking concerns fallbacks, since a field left out gets a default
 * while a missing row throws.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "SampleDesignerTables.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

using log::Severity;

class EventConditionRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { _repository.SetData(testing::SampleMasterData()); }

    // Holds the one table this repository reads, so it suits `_repository.SetData` but not
    // `_tables.SetData`, which loads the other repositories too.
    static MasterData WithConditions(const std::string& json) {
        MasterData data;
        data.emplace("EventCondition", json);
        return data;
    }

    testing::DesignerTableRepositories _tables;
    EventConditionRepository& _repository = _tables.eventCondition;
};

TEST_F(EventConditionRepositoryTest, TableMonthsCountFromOne) {
    // MonthValue is an index from 0, so a table month of 1 gives 0 and 12 gives 11.
    EXPECT_EQ(_repository.StartGameDate(EventKey::D_CHUSAN).MonthValue(), 0);
    EXPECT_EQ(_repository.EndGameDate(EventKey::D_CHUSAN).MonthValue(), 11);
    // A month 0 wraps to the year's last; a row without `endMonth` ends in month
    // index 10, so it does not hold in the last month.
    EXPECT_EQ(_repository.StartGameDate(EventKey::D_GOCHISO).MonthValue(), 11);
    EXPECT_EQ(_repository.EndGameDate(EventKey::D_GOCHISO).MonthValue(), 10);
}

TEST_F(EventConditionRepositoryTest, ExtremeMonthsWrapWithoutOverflow) {
    _repository.SetData(WithConditions(
        R"([{"eventKey":"D_CHUSAN","startMonth":-2147483648,"endMonth":2147483647}])"));
    // The index is the month less one, modulo 12 and never negative. For -2147483648 that is
    // -2147483649, which lies 3 above a multiple of 12; for 2147483647 it is 2147483646, with
    // remainder 6. Subtracting one from the lowest value in 32 bits would overflow.
    EXPECT_EQ(_repository.StartGameDate(EventKey::D_CHUSAN).MonthValue(), 3);
    EXPECT_EQ(_repository.EndGameDate(EventKey::D_CHUSAN).MonthValue(), 6);
}

TEST_F(EventConditionRepositoryTest, ReadsTheRoomTimesWeatherAndFlags) {
    constexpr EventKey key = EventKey::D_CHUSAN;
    EXPECT_TRUE(_repository.ExistGameFieldCondition(key));
    EXPECT_EQ(_repository.GameFieldCondition(key), GameField(SceneName::Cafeteria));
    EXPECT_EQ(_repository.StartGameTime(key), GameTime(11, 30));
    EXPECT_EQ(_repository.EndGameTime(key), GameTime(13, 0));
    EXPECT_EQ(_repository.Weather(key), Weather(Weather::Type::Rainy));
    EXPECT_EQ(_repository.EventFlags(key), std::vector<std::string>{"lunch == true"});
    // Order, repeats and EMPTY entries are kept, so callers must not take this for a set of
    // distinct events.
    EXPECT_EQ(_repository.ExperiencedEvent(key),
              (std::vector<EventKey>{EventKey::D_GOCHISO, EventKey::EMPTY, EventKey::D_GOCHISO}));

    // A row that gives only its key has the whole day and any weather.
    constexpr EventKey bare = EventKey::D_KURIYA;
    EXPECT_FALSE(_repository.ExistGameFieldCondition(bare));
    // Common stands in when the row names no room; ExistGameFieldCondition is what tells that case
    // apart.
    EXPECT_EQ(_repository.GameFieldCondition(bare), GameField(SceneName::Common));
    EXPECT_EQ(_repository.StartGameTime(bare), GameTime(0, 0));
    EXPECT_EQ(_repository.EndGameTime(bare), GameTime(23, 59));
    EXPECT_EQ(_repository.Weather(bare), std::nullopt);
    EXPECT_TRUE(_repository.ExperiencedEvent(bare).empty());
    EXPECT_TRUE(_repository.EventFlags(bare).empty());
}

TEST_F(EventConditionRepositoryTest, TheTargetIsACharacterOrAProp) {
    // A target that is a character leaves the prop Empty, and a prop leaves the character at
    // Player. A row with no target gives both fallbacks, so Player alone does not prove that a
    // character was named.
    EXPECT_EQ(_repository.TargetCharacter(EventKey::D_CHUSAN), CharacterEnum::Daikoku);
    EXPECT_EQ(_repository.TargetProp(EventKey::D_CHUSAN), PropKey::Empty);
    EXPECT_EQ(_repository.TargetCharacter(EventKey::D_GOCHISO), CharacterEnum::Player);
    EXPECT_EQ(_repository.TargetProp(EventKey::D_GOCHISO), PropKey::Calendar);
    EXPECT_EQ(_repository.TargetCharacter(EventKey::D_KURIYA), CharacterEnum::Player);
    EXPECT_EQ(_repository.TargetProp(EventKey::D_KURIYA), PropKey::Empty);
}

TEST_F(EventConditionRepositoryTest, ATargetLookupWithoutARowIsLoggedAsAnErrorAndFails) {
    log::Capture captured;
    EXPECT_THROW(_repository.TargetCharacter(EventKey::D_OKURIMONO), std::out_of_range);
    ASSERT_EQ(captured.Messages(Severity::Error).size(), 1u);
    // With a start position of 0, rfind can match at index 0 or not at all, so this tests that the
    // message begins with the event key.
    EXPECT_EQ(captured.Messages(Severity::Error)[0].rfind("D_OKURIMONO:", 0), 0u)
        << captured.Messages(Severity::Error)[0];
    EXPECT_THROW(_repository.TargetProp(EventKey::D_OKURIMONO), std::out_of_range);
    EXPECT_THROW(_repository.StartGameDate(EventKey::D_OKURIMONO), std::out_of_range);
}

TEST_F(EventConditionRepositoryTest, InterestNamesEveryCharacterWithItsRequiredRank) {
    const auto ranks = _repository.TargetInterest(EventKey::D_CHUSAN);
    // Unknown characters read as Player, unknown ranks as Black; extra parts are ignored.
    const CharacterRanks expected{{{CharacterEnum::Player, RelationshipRank::Blue},
                                   {CharacterEnum::Daikoku, RelationshipRank::Green},
                                   {CharacterEnum::Ebisu, RelationshipRank::Red},
                                   {CharacterEnum::Benten, RelationshipRank::Black},
                                   {CharacterEnum::Vishamon, RelationshipRank::Transparent},
                                   {CharacterEnum::Hotei, RelationshipRank::Transparent},
                                   {CharacterEnum::Fukurokuju, RelationshipRank::Transparent},
                                   {CharacterEnum::Jurojin, RelationshipRank::Transparent}}};
    EXPECT_EQ(ranks, expected);

    const auto none = _repository.TargetInterest(EventKey::D_KURIYA);
    // Without any interest text the answer still has an entry for each of the eight characters, so
    // callers need not handle absent ones.
    ASSERT_EQ(none.size(), 8u);
    for (const auto& [character, rank] : none) {
        EXPECT_EQ(rank, RelationshipRank::Transparent) << EnumName(character);
    }
}

TEST_F(EventConditionRepositoryTest, InterestNamingACharacterTwiceOrLackingARankFails) {
    // SetUp loaded these rows without complaint: the interest text is checked at the lookup, and
    // its error type differs from the out_of_range of a missing row.
    EXPECT_THROW(_repository.TargetInterest(EventKey::D_FUZAI), std::invalid_argument);
    EXPECT_THROW(_repository.TargetInterest(EventKey::D_TENJIKU), std::invalid_argument);
}

}  // namespace
}  // namespace vt
