#include <gtest/gtest.h>

#include <stdexcept>

#include "SampleDesignerTables.hpp"

namespace vt {
namespace {

// Daikoku's schedule in the sample: month 0 at 6 Cafeteria/StoreRoom, at 7 Deck
// with no rainy room, a later second row for month 0 at 6, and month 1 at 6
// with no sunny room.
class PositionRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { _repository.SetData(testing::SampleMasterData()); }

    SceneName Find(Weather::Type weather, GameTime time, std::int32_t month,
                   CharacterEnum character = CharacterEnum::Daikoku) const {
        return _repository.FindCharactersScene(character, Weather(weather), time, month);
    }

    testing::DesignerTableRepositories _tables;
    PositionRepository& _repository = _tables.position;
};

TEST_F(PositionRepositoryTest, TheFirstRowForTheHourAndMonthGivesTheWeathersRoom) {
    // The minutes play no part; rain and snow both read the rainy column.
    EXPECT_EQ(Find(Weather::Type::Sunny, GameTime(6, 45), 0), SceneName::Cafeteria);
    EXPECT_EQ(Find(Weather::Type::Rainy, GameTime(6, 0), 0), SceneName::StoreRoom);
    EXPECT_EQ(Find(Weather::Type::Snowy, GameTime(6, 59), 0), SceneName::StoreRoom);
    EXPECT_EQ(Find(Weather::Type::Sunny, GameTime(7, 10), 0), SceneName::Deck);
    EXPECT_EQ(Find(Weather::Type::Rainy, GameTime(6, 0), 1), SceneName::Archive);
}

TEST_F(PositionRepositoryTest, WithoutARoomTheCharacterKeepsToItsFirstRowsSunnyRoom) {
    // No row for the hour or the month.
    EXPECT_EQ(Find(Weather::Type::Rainy, GameTime(9, 0), 0), SceneName::Cafeteria);
    EXPECT_EQ(Find(Weather::Type::Sunny, GameTime(6, 0), 5), SceneName::Cafeteria);
    // A row whose cell for the weather holds no room.
    EXPECT_EQ(Find(Weather::Type::Snowy, GameTime(7, 0), 0), SceneName::Cafeteria);
    EXPECT_EQ(Find(Weather::Type::Sunny, GameTime(6, 0), 1), SceneName::Cafeteria);
}

TEST_F(PositionRepositoryTest, ACharacterWithoutScheduleFails) {
    EXPECT_THROW(Find(Weather::Type::Sunny, GameTime(6, 0), 0, CharacterEnum::Ebisu),
                 std::out_of_range);
    EXPECT_THROW(Find(Weather::Type::Sunny, GameTime(6, 0), 0, CharacterEnum::Jurojin),
                 std::out_of_range);
}

}  // namespace
}  // namespace vt
