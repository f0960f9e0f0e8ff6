// The forced-room rules: every change of a character's forced room reaches the
// save record, day-long ones end at the next date change, and the ones set
// until the event's end end with the event.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EventWorld.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/OverrideSceneInfo.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/event/OverrideSceneUseCase.hpp"

namespace vt {
namespace {

using C = CharacterEnum;
using E = OverrideSceneExpired;

// Drives the forced-room rules through the entities they listen to and reads the outcome from the
// save record. A test forces a room on a character's position or reloads the shared clock, and the
// rules answer inside that call, so the fixture's tests never step the scheduler. The last test
// leaves the fixture for `EventWorld`, because a room held until the event's end needs an event
// that really runs and finishes.
class OverrideSceneUseCaseTest : public ::testing::Test {
protected:
    OverrideSceneUseCaseTest() {
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            // The list must stay without the player: `Character` finds an entry by its enum value
            // minus one.
            if (member.value != C::Player) {
                characters.push_back(CharacterPositionEntity::Create(member.value, scheduler));
            }
        }
        useCase = std::make_shared<OverrideSceneUseCase>(characters, saveData, time);
        useCase->Initialize();
    }
    ~OverrideSceneUseCaseTest() override { useCase->Dispose(); }

    // Daikoku sits at index 0 and Ebisu at index 1. The player has no entry, and `at` throws for
    // an index outside the list.
    CharacterPositionEntity& Character(CharacterEnum character) {
        return *characters.at(static_cast<std::size_t>(character) - 1);
    }
    // Reloads the shared clock from a temporary one, so the entity the rules were given stays the
    // same object and reports the change itself. Without a time given, the new date starts at
    // midnight.
    void SetDate(std::int32_t month, GameTime clock = GameTime(0, 0)) {
        const TimeEntity fresh(scheduler, GameDate(month), clock);
        time->Reload(&fresh);
    }
    OverrideSceneInfo Saved(CharacterEnum character) const {
        return saveData->CharactersOverride.at(character);
    }

    // Declared first because the positions and the clock are built on it, and so destroyed after
    // them.
    tasks::ManualFrameScheduler scheduler;
    std::vector<std::shared_ptr<CharacterPositionEntity>> characters;
    std::shared_ptr<SaveDataEntity> saveData = std::make_shared<SaveDataEntity>();
    std::shared_ptr<TimeEntity> time = std::make_shared<TimeEntity>(scheduler);
    std::shared_ptr<OverrideSceneUseCase> useCase;
};

TEST_F(OverrideSceneUseCaseTest, EveryChangeOfAForcedRoomReachesTheSaveRecord) {
    Character(C::Ebisu).OverrideField(SceneName::Deck, E::Day);
    EXPECT_EQ(Saved(C::Ebisu), OverrideSceneInfo(SceneName::Deck, E::Day));
    Character(C::Ebisu).OverrideField(SceneName::Scenario, E::None);
    EXPECT_EQ(Saved(C::Ebisu), OverrideSceneInfo(SceneName::Scenario, E::None));
    // A release keeps the last forced scene beside `Disabled`.
    Character(C::Ebisu).OverrideField(SceneName::Cockpit, E::Disabled);
    EXPECT_EQ(Saved(C::Ebisu), OverrideSceneInfo(SceneName::Scenario, E::Disabled));
    // Three changes to Ebisu leave another character's entry as it was.
    EXPECT_EQ(Saved(C::Benten), SaveDataEntity::FreshCharactersOverride().at(C::Benten));
}

// One forced room: the status it is set with, how many date changes follow, and the status
// expected after the last of them.
struct ExpiryCase {
    E status;
    int dateChanges;
    E after;
};

TEST_F(OverrideSceneUseCaseTest, OnlyDayLongForcedRoomsEndAtADateChange) {
    const ExpiryCase cases[] = {
        {E::Day, 1, E::Disabled},
        {E::None, 5, E::None},
        {E::EndOfEvent, 2, E::EndOfEvent},
        {E::Disabled, 1, E::Disabled},
    };
    // Carried from row to row, so each step is a new date: the rows start at 0, 1, 6 and 8, and
    // the last one ends at 9.
    std::int32_t month = 0;
    for (const ExpiryCase& row : cases) {
        SCOPED_TRACE(EnumName(row.status));
        // Set in the evening.
        SetDate(month, GameTime(21, 30));
        // All rows share Hotei; each one overwrites the status that the row before left behind.
        Character(C::Hotei).OverrideField(SceneName::Archive, row.status);
        for (int change = 0; change < row.dateChanges; ++change) {
            SetDate(++month);
        }
        EXPECT_EQ(Character(C::Hotei).OverrideStatus(), row.after);
        EXPECT_EQ(Saved(C::Hotei).Status(), row.after);
        // A release does not store the scene passed with it, so the `Disabled` row makes no claim
        // about the scene.
        if (row.status != E::Disabled) {
            EXPECT_EQ(Saved(C::Hotei).Scene(), SceneName::Archive) << "the scene stays";
        }
    }
}

// Relies on the fixture's clock starting on `GameDate(0)`: the reload then changes the time alone.
// On another date it would count as a date change and end the day-long room.
TEST_F(OverrideSceneUseCaseTest, ATimeChangeWithinTheDayEndsNothing) {
    Character(C::Jurojin).OverrideField(SceneName::Scenario, E::Day);
    const TimeEntity later(scheduler, GameDate(0), GameTime(23, 0));
    time->Reload(&later);
    EXPECT_EQ(Character(C::Jurojin).OverrideStatus(), E::Day);
}

TEST_F(OverrideSceneUseCaseTest, NothingIsMirroredOnceDisposed) {
    // The fixture's destructor disposes the rules again, so a second `Dispose` has to be harmless.
    useCase->Dispose();
    Character(C::Ebisu).OverrideField(SceneName::Deck, E::Day);
    SetDate(3);
    // The position still takes the forced room by itself; what stops is the copy to the record and
    // the expiry at the new date.
    EXPECT_EQ(Character(C::Ebisu).OverrideStatus(), E::Day);
    EXPECT_EQ(Saved(C::Ebisu), SaveDataEntity::FreshCharactersOverride().at(C::Ebisu));
}

TEST(OverrideSceneAtTheEventsEnd, RoomsForcedUntilTheEventsEndEndWithItAndTheSaveRecordFollows) {
    testing::EventWorld world;
    const auto useCase =
        std::make_shared<OverrideSceneUseCase>(world.characters, world.saveData, world.time);
    useCase->Initialize();
    world.contents->Rows[EventKey::D_GOCHISO] =
        testing::ContentRow(SceneName::Deck, SceneName::Deck);
    world.story->Ignite(EventKey::D_GOCHISO);
    // The ignition only sets the event going; the world has to settle before the event counts as
    // executing.
    world.Settle();
    ASSERT_TRUE(world.event->IsExecuting());

    // Inside the event: one character held off the ship until its end, one
    // for the day, then the date changes while the event runs.
    world.characters[0]->OverrideField(SceneName::Scenario, E::EndOfEvent);
    world.characters[1]->OverrideField(SceneName::Scenario, E::Day);
    world.SetClock(GameDate(1), GameTime(0, 0));
    EXPECT_EQ(world.characters[0]->OverrideStatus(), E::EndOfEvent) << "a date change keeps it";
    // Ebisu is `characters[1]`, the one held for the day: the date rule works during an event too.
    EXPECT_EQ(world.saveData->CharactersOverride.at(C::Ebisu).Status(), E::Disabled);

    // The scenario's pending play call is what keeps the event running. Completing it lets the
    // runner reach the event's end, where Daikoku, `characters[0]`, is released.
    world.eventPresenter->PlayAsyncCalls.Complete();
    world.Settle();
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_EQ(world.characters[0]->OverrideStatus(), E::Disabled);
    EXPECT_EQ(world.saveData->CharactersOverride.at(C::Daikoku),
              OverrideSceneInfo(SceneName::Scenario, E::Disabled));
    useCase->Dispose();
}

}  // namespace
}  // namespace vt
