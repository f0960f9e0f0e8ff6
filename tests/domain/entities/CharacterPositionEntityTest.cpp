/*
 * Checks where a character is, which way it faces and in which room it is shown. Moves and
 * transits store new values and publish them on separate streams; the recorders note what came
 * out, and the manual scheduler moves time. A pin overrides the room that is published but not the
 * one that is stored. Pausing makes moves end at once, and an entity starts out paused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "StreamRecorder.hpp"
#include "domain/IReloadable.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {
namespace {

using tasks::ManualFrameScheduler;
using testing::StreamRecorder;

// The order of the members matters: the entity needs the scheduler, and the recorders subscribe to
// the entity's streams. Subscribing records nothing by itself, so the lists hold just what a test
// causes.
class CharacterPositionEntityTest : public ::testing::Test {
protected:
    ManualFrameScheduler scheduler;
    std::shared_ptr<CharacterPositionEntity> ebisu =
        CharacterPositionEntity::Create(CharacterEnum::Ebisu, scheduler);
    StreamRecorder<Coordinate> points{ebisu->PositionObservable()};
    StreamRecorder<GameField> rooms{ebisu->GameFieldObservable()};
    StreamRecorder<Direction> facings{ebisu->DirectionObservable()};
    StreamRecorder<OverrideSceneExpired> pins{ebisu->OverrideSceneExpiredObservable()};
};

// A transit keeps its entity alive while it waits, so an entity that is not shared
// would fail its first transit: there is no way to make one.
TEST(CharacterPositionEntity, IsOnlyEverMadeShared) {
    // The extra parentheses keep the commas of the template arguments from splitting the macro's
    // argument.
    EXPECT_FALSE((std::is_constructible_v<CharacterPositionEntity, CharacterEnum,
                                          tasks::FrameScheduler&>));
    ManualFrameScheduler scheduler;
    const auto entity = CharacterPositionEntity::Create(CharacterEnum::Ebisu, scheduler);
    entity->Resume(ResumeSignal{});
    auto transit = entity->TransitAsync(SceneName::Deck, Coordinate(1, 2), Direction::Empty, true);
    // Well past the delay of an awaited transit.
    scheduler.AdvanceMilliseconds(200);
    ASSERT_TRUE(transit.IsCompleted());
    EXPECT_NO_THROW(transit.Result());
}

TEST_F(CharacterPositionEntityTest, StartsInNoRoomUnpinnedAndPaused) {
    EXPECT_EQ(ebisu->CharacterType(), CharacterEnum::Ebisu);
    EXPECT_EQ(ebisu->Position(), Coordinate(0, 0));
    EXPECT_EQ(ebisu->GameField(), GameField(SceneName::Common));
    EXPECT_EQ(ebisu->OverrideStatus(), OverrideSceneExpired::Disabled);
    EXPECT_EQ(ebisu->Direction(), Direction::Empty);
    auto move = ebisu->MoveAsync(Coordinate(1, 1), 2.0f, Direction::Empty);
    // Done without a frame, despite a duration of two seconds, because the entity is still paused.
    EXPECT_TRUE(move.IsCompleted());
}

TEST_F(CharacterPositionEntityTest, AMoveWhilePausedPublishesAndEndsAtOnce) {
    auto move = ebisu->MoveAsync(Coordinate(2, 3), 1.5f, Direction::Left);
    ASSERT_TRUE(move.IsCompleted());
    // Empty means no turn: the character keeps facing Left.
    auto turnless = ebisu->MoveAsync(Coordinate(4, 3), 1.5f, Direction::Empty);
    ASSERT_TRUE(turnless.IsCompleted());
    EXPECT_EQ(points.items, (std::vector<Coordinate>{Coordinate(2, 3), Coordinate(4, 3)}));
    // The facing is published with every move, unchanged by an Empty one.
    EXPECT_EQ(facings.items, (std::vector<Direction>{Direction::Left, Direction::Left}));
    // The duration is kept even though the paused move did not wait for it.
    EXPECT_FLOAT_EQ(ebisu->Duration(), 1.5f);
}

TEST_F(CharacterPositionEntityTest, AMoveWhileRunningTakesItsDuration) {
    ebisu->Pause(PauseSignal{});
    ebisu->Pause(PauseSignal{});
    // A single Resume ends both pauses; if they were counted, the move below would finish at once.
    ebisu->Resume(ResumeSignal{});  // signals are not counted
    auto move = ebisu->MoveAsync(Coordinate(2, 3), 0.5f, Direction::Front);
    // The target is published when the move starts, not when it ends.
    EXPECT_EQ(points.items, std::vector<Coordinate>{Coordinate(2, 3)});
    // 480 ms is just short of the 0.5 s asked for, and the next 20 ms complete it.
    scheduler.AdvanceMilliseconds(480);
    EXPECT_FALSE(move.IsCompleted());
    scheduler.AdvanceMilliseconds(20);
    EXPECT_TRUE(move.IsCompleted());

    // A broken duration from a script does not wait.
    auto broken = ebisu->MoveAsync(Coordinate(1, 1), std::numeric_limits<float>::quiet_NaN(),
                                   Direction::Empty);
    // A negative duration and NaN are treated alike; one frame is allowed before both must be
    // done.
    auto backwards = ebisu->MoveAsync(Coordinate(1, 1), -3.0f, Direction::Empty);
    scheduler.StepFrame();
    EXPECT_TRUE(broken.IsCompleted());
    EXPECT_TRUE(backwards.IsCompleted());
}

TEST_F(CharacterPositionEntityTest, APinnedCharacterIsShownInThePinnedRoom) {
    ebisu->OverrideField(SceneName::Archive, OverrideSceneExpired::Day);
    // Pinning publishes the pinned room straight away, without waiting for a transit.
    EXPECT_EQ(rooms.items, std::vector<GameField>{GameField(SceneName::Archive)});
    EXPECT_EQ(pins.items, std::vector<OverrideSceneExpired>{OverrideSceneExpired::Day});

    auto transit = ebisu->TransitAsync(SceneName::Deck, Coordinate(3, 4), Direction::Back, false);
    ASSERT_TRUE(transit.IsCompleted());
    // The stored room changes to Deck while the stream still reports Archive. Code that needs the
    // room on display has to follow the stream, not this getter.
    EXPECT_EQ(ebisu->GameField(), GameField(SceneName::Deck));
    EXPECT_EQ(rooms.items.back(), GameField(SceneName::Archive));
    EXPECT_EQ(points.items.back(), Coordinate(3, 4));
    EXPECT_EQ(facings.items, std::vector<Direction>{Direction::Back});
    // A transit that is not awaited leaves the duration at zero.
    EXPECT_FLOAT_EQ(ebisu->Duration(), 0.0f);

    // Ending the pin leaves the stored room alone; the next transit publishes its own room again.
    ebisu->ExpiredOverrideField();
    EXPECT_EQ(pins.items.back(), OverrideSceneExpired::Disabled);
    EXPECT_EQ(ebisu->GameField(), GameField(SceneName::Deck));
    auto after = ebisu->TransitAsync(SceneName::Cockpit, Coordinate(1, 1), Direction::Front, false);
    EXPECT_EQ(rooms.items.back(), GameField(SceneName::Cockpit));
}

TEST_F(CharacterPositionEntityTest, AnAwaitedTransitShowsTheRoomAfterADelay) {
    // The entity was never resumed, yet this transit waits: a pause cuts moves short but not the
    // delay of a transit.
    auto transit = ebisu->TransitAsync(SceneName::Deck, Coordinate(3, 4), Direction::Right, true);
    // The position goes out first, and the room follows after the delay.
    EXPECT_EQ(points.items, std::vector<Coordinate>{Coordinate(3, 4)});
    EXPECT_TRUE(rooms.items.empty());
    scheduler.AdvanceMilliseconds(96);
    EXPECT_TRUE(rooms.items.empty());
    EXPECT_FALSE(transit.IsCompleted());
    // The delay ends after 96 ms and by 100 ms, and the room is out by the time the task
    // completes.
    scheduler.AdvanceMilliseconds(4);
    ASSERT_TRUE(transit.IsCompleted());
    EXPECT_EQ(rooms.items, std::vector<GameField>{GameField(SceneName::Deck)});
    EXPECT_EQ(facings.items, std::vector<Direction>{Direction::Right});
}

TEST_F(CharacterPositionEntityTest, ADisabledPinOnlyAnnouncesItself) {
    auto placed = ebisu->TransitAsync(SceneName::Deck, Coordinate(0, 0), Direction::Empty, false);
    // Drops the room published by the transit, so that the check below sees just what the pin
    // does.
    rooms.items.clear();
    ebisu->OverrideField(SceneName::Cockpit, OverrideSceneExpired::Disabled);
    EXPECT_EQ(pins.items, std::vector<OverrideSceneExpired>{OverrideSceneExpired::Disabled});
    EXPECT_TRUE(rooms.items.empty());
    EXPECT_EQ(ebisu->GameField(), GameField(SceneName::Deck));
    // Cockpit is not even stored; the pinned scene keeps its initial value.
    EXPECT_EQ(ebisu->OverrideSceneName(), SceneName::Common);
}

TEST_F(CharacterPositionEntityTest, ReloadCopiesOnlyThePin) {
    auto placed = ebisu->TransitAsync(SceneName::Deck, Coordinate(5, 5), Direction::Left, false);
    const auto source = CharacterPositionEntity::Create(CharacterEnum::Ebisu, scheduler);
    source->OverrideField(SceneName::Basement, OverrideSceneExpired::EndOfEvent);
    auto moved =
        source->TransitAsync(SceneName::Cafeteria, Coordinate(9, 9), Direction::Back, false);
    // Taken just before the reload; an equal sum afterwards shows that the pin is copied without
    // publishing anything.
    const std::size_t published = rooms.items.size() + pins.items.size() + points.items.size();

    ebisu->Reload(source.get());
    EXPECT_EQ(ebisu->OverrideSceneName(), SceneName::Basement);
    EXPECT_EQ(ebisu->OverrideStatus(), OverrideSceneExpired::EndOfEvent);
    // The source has moved to Cafeteria at (9, 9), but room, position and facing stay those of the
    // target.
    EXPECT_EQ(ebisu->GameField(), GameField(SceneName::Deck));
    EXPECT_EQ(ebisu->Position(), Coordinate(5, 5));
    EXPECT_EQ(ebisu->Direction(), Direction::Left);
    EXPECT_EQ(rooms.items.size() + pins.items.size() + points.items.size(), published);

    // Null and the entity itself are both accepted and leave the pin as it was.
    ebisu->Reload(nullptr);
    ebisu->Reload(ebisu.get());
    EXPECT_EQ(ebisu->OverrideStatus(), OverrideSceneExpired::EndOfEvent);
}

}  // namespace
}  // namespace vt
