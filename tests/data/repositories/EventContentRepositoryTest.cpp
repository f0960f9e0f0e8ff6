/*
 * Checks the stage data of an event: its title, where it begins and ends, the event that follows
 * and the characters who take part. SetUp loads the sample tables, and the tests then compare a
 * full row, a missing row and a row with bad fields.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "SampleDesignerTables.hpp"

namespace vt {
namespace {

class EventContentRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { _repository.SetData(testing::SampleMasterData()); }

    testing::DesignerTableRepositories _tables;
    EventContentRepository& _repository = _tables.eventContent;
};

TEST_F(EventContentRepositoryTest, ReadsWhereTheEventBeginsAndEnds) {
    constexpr EventKey key = EventKey::D_CHUSAN;
    EXPECT_EQ(_repository.Title(key), "昼餐");
    _tables.localize->ChangeLanguage(Language::English);
    EXPECT_EQ(_repository.Title(key), "Luncheon");

    EXPECT_EQ(_repository.FirstGameField(key), GameField(SceneName::Cafeteria));
    // These values have exact binary forms, so comparing floats for equality is sound here.
    EXPECT_EQ(_repository.FirstCoordinate(key), Coordinate(1.5f, -2.0f));
    EXPECT_EQ(_repository.FirstDirection(key), Direction::Front);
    EXPECT_EQ(_repository.LastGameField(key), GameField(SceneName::Deck));
    EXPECT_EQ(_repository.LastCoordinate(key), Coordinate(-3.0f, 4.25f));
    EXPECT_EQ(_repository.LastDirection(key), Direction::Left);
    EXPECT_TRUE(_repository.IsDarkening(key));
    EXPECT_EQ(_repository.NextEvent(key), EventKey::D_OKURIMONO);
    EXPECT_EQ(_repository.GetSubCharacters(key),
              (std::vector<CharacterEnum>{CharacterEnum::Ebisu, CharacterEnum::Hotei}));
}

TEST_F(EventContentRepositoryTest, AKeyWithoutARowHasNoTitleAndNoNextEventButNoStage) {
    constexpr EventKey key = EventKey::D_FUZAI;
    // Title and NextEvent can be asked about any key, because a missing row gives an empty answer.
    // The stage getters have no such fallback, so callers need a row before they use them.
    EXPECT_EQ(_repository.Title(key), "");
    EXPECT_EQ(_repository.NextEvent(key), EventKey::EMPTY);
    EXPECT_THROW(_repository.FirstGameField(key), std::out_of_range);
    EXPECT_THROW(_repository.LastDirection(key), std::out_of_range);
    EXPECT_THROW(_repository.GetSubCharacters(key), std::out_of_range);
}

TEST_F(EventContentRepositoryTest, ANextTextNamingNoEventIsEmptyAndABadPositionFails) {
    EXPECT_EQ(_repository.NextEvent(EventKey::D_GOCHISO), EventKey::EMPTY);
    // The position is judged when it is asked for, not at load, and the error type is the same as
    // for a missing row.
    EXPECT_THROW(_repository.FirstCoordinate(EventKey::D_GOCHISO), std::out_of_range);
    // Other fields of the same row still answer: one bad position does not spoil the rest.
    EXPECT_EQ(_repository.LastCoordinate(EventKey::D_GOCHISO), Coordinate(0, 0));
    EXPECT_EQ(_repository.FirstDirection(EventKey::D_GOCHISO), Direction::Empty);
}

}  // namespace
}  // namespace vt
