/*
 * Checks the value types that say where something is and which way it faces, and the data tables
 * that supply those values. Coordinate and Direction refuse bad axes by throwing from their
 * constructors. The lookup in InitialPositionData catches such bad rows instead, answering with a
 * default and a warning. Room names come from the process-wide text table, so the test that reads
 * them installs one first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "InstalledTextTable.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/FieldAreaData.hpp"
#include "domain/GameField.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/OverrideSceneInfo.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(Coordinate, RejectsAxesBelowTheFloorAndNonFiniteValues) {
    struct Case {
        float x, y;
        bool valid;
    };
    // The floor of -1000 belongs to the valid range and holds for each axis on its own. There is
    // no matching ceiling at 1000, as 1e6 passes. NaN and both infinities are refused, whichever
    // axis carries them.
    const Case cases[] = {
        {-1000, 5, true},     {1e6f, 0, true},      {0, -1000, true},
        {-1000.5f, 5, false}, {5, -1000.5f, false}, {NaN, 0, false},
        {0, NaN, false},      {Inf, 0, false},      {0, -Inf, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Coordinate::IsValid(c.x, c.y), c.valid) << c.x << ", " << c.y;
        if (c.valid) {
            EXPECT_NO_THROW(Coordinate(c.x, c.y));
        } else {
            EXPECT_THROW(Coordinate(c.x, c.y), std::out_of_range) << c.x << ", " << c.y;
        }
    }
    // Results of arithmetic are checked like any new coordinate: both operands are valid here, but
    // -600 + -600 = -1200 lies below the floor, and so does 0 - 1001 = -1001.
    EXPECT_THROW(Coordinate(-600, 0) + Coordinate(-600, 0), std::out_of_range);
    EXPECT_THROW(Coordinate(0, 0) - Coordinate(1001, 0), std::out_of_range);
}

TEST(Coordinate, EqualWithinATolerance) {
    // The tolerance lies between the two values tried: a gap of 0.000001 still counts as equal,
    // one of 0.00002 does not. A gap on either axis is enough to differ.
    EXPECT_EQ(Coordinate(0.000001f, 0), Coordinate(0, 0));
    EXPECT_NE(Coordinate(0.00002f, 0), Coordinate(0, 0));
    EXPECT_NE(Coordinate(0, 0.00002f), Coordinate(0, 0));
    EXPECT_EQ(Coordinate(1.5f, 2) + Coordinate(0.25f, -3), Coordinate(1.75f, -1));
    // Building from a three-part vector keeps x and y and drops z.
    EXPECT_EQ(Coordinate(engine::Vector3{1, 2, 3}), Coordinate(1, 2));
    EXPECT_EQ(Coordinate::InitPosition.ToVector2(), (engine::Vector2{3.25f, -0.25f}));
    EXPECT_EQ(Coordinate::InitPosition.ToString(), "(3.25, -0.25)");
    // Equal coordinates land in the same bucket, whatever the tolerance does.
    std::unordered_set<Coordinate> points{Coordinate(0, 0), Coordinate(0.000001f, 0)};
    // The two points are equal only through the tolerance. If their hashes differed, the set could
    // keep both and the size would be 2.
    EXPECT_EQ(points.size(), 1u);
}

TEST(Direction, RejectsAxesOutsideMinusOneToOne) {
    EXPECT_THROW(Direction(2, 0), std::out_of_range);
    EXPECT_THROW(Direction(0, -2), std::out_of_range);
    // The cast makes a Type outside the named ones, which the constructor must refuse just like an
    // axis of 2.
    EXPECT_THROW(Direction(static_cast<Direction::Type>(5)), std::out_of_range);
    EXPECT_NO_THROW(Direction(0, 1));
    // In range but not one of the named directions, so there is no type to find and ToString falls
    // back to the numbers.
    EXPECT_FALSE(Direction(0, 1).FindType().has_value());
    EXPECT_EQ(Direction(0, 1).ToString(), "(0, 1)");
}

TEST(Direction, NamesAreTheZeroVectorAndTheDiagonals) {
    struct Case {
        Direction::Type type;
        std::int32_t x, y;
    };
    const Case cases[] = {
        {Direction::Type::Empty, 0, 0},  {Direction::Type::Front, 1, 1},
        {Direction::Type::Right, 1, -1}, {Direction::Type::Back, -1, -1},
        {Direction::Type::Left, -1, 1},
    };
    // Goes both ways for every name: from type to axes, and from axes back to the type and its
    // text.
    for (const auto& c : cases) {
        const Direction direction(c.type);
        EXPECT_EQ(direction, Direction(c.x, c.y)) << EnumName(c.type);
        EXPECT_EQ(Direction(c.x, c.y).ToString(), EnumName(c.type));
        EXPECT_EQ(direction.FindType(), c.type);
    }
    EXPECT_EQ(Direction::DirectionNameMap().size(), 5u);
    EXPECT_EQ(Direction::DirectionNameMap().begin()->first, Direction::Type::Empty);
    // The key is built from axes and looked up through the named constant, so hashing must depend
    // on the axes and not on how the direction was made.
    std::unordered_map<Direction, int> seen{{Direction(1, -1), 1}};
    EXPECT_EQ(seen.at(Direction::Right), 1);
    EXPECT_EQ(ParseEnum<Direction::Type>("Back"), Direction::Type::Back);
}

TEST(GameField, NameComesFromTheRoomsTextKey) {
    // Has to live until the last ToString below, since the name is looked up in the installed
    // table when it is asked for. That table starts in Japanese, hence the expected text.
    testing::InstalledTextTable texts;
    EXPECT_EQ(GameField(SceneName::Deck).ToString(), "甲板");
    EXPECT_EQ(GameField(SceneName::Daily).ToString(), "");
    EXPECT_TRUE(GameField::IsRoom(SceneName::Corridor));
    EXPECT_TRUE(GameField::IsRoom(SceneName::Basement));
    EXPECT_FALSE(GameField::IsRoom(SceneName::Loading));
    EXPECT_EQ(GameField(SceneName::Deck), GameField(SceneName::Deck));
    EXPECT_NE(GameField(SceneName::Deck), GameField());
    EXPECT_EQ(std::unordered_set<GameField>({GameField(SceneName::Deck)})
                  .count(GameField(SceneName::Deck)),
              1u);
}

TEST(OverrideSceneInfo, EqualWhenBothFieldsAre) {
    const OverrideSceneInfo held(SceneName::Deck, OverrideSceneExpired::Day);
    EXPECT_EQ(held, OverrideSceneInfo(SceneName::Deck, OverrideSceneExpired::Day));
    EXPECT_NE(held, OverrideSceneInfo(SceneName::Deck, OverrideSceneExpired::EndOfEvent));
    EXPECT_NE(held, OverrideSceneInfo(SceneName::Archive, OverrideSceneExpired::Day));
    // The second object is rebuilt from the accessors, so equal fields and not object identity
    // must give the equal hash.
    EXPECT_EQ(std::hash<OverrideSceneInfo>{}(held),
              std::hash<OverrideSceneInfo>{}(OverrideSceneInfo(held.Scene(), held.Status())));
}

TEST(InitialPositionData, TheFirstMatchingRowWinsAndNoRowGivesTheOrigin) {
    InitialPositionData data;
    // A row reads from scene, to scene, x, y, direction. The first two rows share their pair of
    // scenes, so (9, 9) facing Left is never returned. The pair is ordered: Deck to Corridor is a
    // row of its own, not the reverse of the first.
    data.list = {
        {SceneName::Corridor, SceneName::Deck, 1.5f, 2, Direction::Type::Back},
        {SceneName::Corridor, SceneName::Deck, 9, 9, Direction::Type::Left},
        {SceneName::Deck, SceneName::Corridor, -1, 0.5f, Direction::Type::Front},
    };
    EXPECT_EQ(data.GetInitialCoordinate(SceneName::Corridor, SceneName::Deck), Coordinate(1.5f, 2));
    EXPECT_EQ(data.GetInitialDirection(SceneName::Corridor, SceneName::Deck), Direction::Back);
    EXPECT_EQ(data.GetInitialCoordinate(SceneName::Deck, SceneName::Corridor),
              Coordinate(-1, 0.5f));
    EXPECT_EQ(data.GetInitialCoordinate(SceneName::Archive, SceneName::Deck), Coordinate(0, 0));
    EXPECT_EQ(data.GetInitialDirection(SceneName::Archive, SceneName::Deck), Direction::Empty);
}

TEST(InitialPositionData, ABrokenRowGivesTheOriginWithAWarning) {
    InitialPositionData data;
    // Both axes and the direction of this row are invalid, so neither lookup can build its value
    // from it.
    data.list = {
        {SceneName::Corridor, SceneName::Deck, NaN, -5000, static_cast<Direction::Type>(9)}};
    log::Capture capture;
    EXPECT_EQ(data.GetInitialCoordinate(SceneName::Corridor, SceneName::Deck), Coordinate());
    EXPECT_EQ(data.GetInitialDirection(SceneName::Corridor, SceneName::Deck), Direction::Empty);
    // One warning per lookup, not per bad number: the coordinate has two bad axes but reports
    // once, and the direction adds the second.
    EXPECT_EQ(capture.Count(log::Severity::Warning), 2);
}

TEST(FieldAreaData, RoomCellsDoorsAndCentre) {
    FieldAreaData::FieldArea room{"Deck", SceneName::Deck, 3, 2, {{SceneName::Corridor, 0, 1}}};
    // A room 3 wide and 2 high has 3 * 2 = 6 cells, counted from (0, 0) to (2, 1).
    const auto cells = room.GetRoomSize();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells.front(), (FieldAreaData::FieldArea::Cell{0, 0}));
    EXPECT_EQ(cells.back(), (FieldAreaData::FieldArea::Cell{2, 1}));
    // Columns 0 to 2 have their middle at 1. Rows 0 to 1 have it at 0.5, which is taken down to 0.
    EXPECT_EQ(room.GetCenter(), (FieldAreaData::FieldArea::Cell{1, 0}));
    EXPECT_EQ(room.GetRoomName(), "Deck");
    ASSERT_EQ(room.GetDoors().size(), 1u);
    EXPECT_EQ(room.GetDoors().front().first, SceneName::Corridor);
    EXPECT_EQ(room.GetDoors().front().second, (FieldAreaData::FieldArea::Cell{0, 1}));
}

}  // namespace
}  // namespace vt
