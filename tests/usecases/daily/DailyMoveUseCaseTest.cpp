// Free-play movement: the seven characters placed for the month and the hour,
// forced rooms, the player's walks and their cancellation at a pause, the
// quick placement, the facing stored in the save mirror, and the scenario's
// position command.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DailyWorld.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "log/Log.hpp"
#include "usecases/daily/DailyMoveUseCase.hpp"

namespace vt {
namespace {

using testing::DailyWorld;
using C = CharacterEnum;
using S = SceneName;

// Holds the world and the movement rule under test. The rule is not built by the constructor, so a
// test can first set the clock, force rooms or mark the repository as not ready. The destructor
// disposes the rule only if Start was called.
struct Move {
    explicit Move(SceneName room = SceneName::Corridor) : world(room) {}
    ~Move() {
        if (rules) {
            rules->Dispose();
        }
    }
    void Start() {
        // The rule receives the world's own entities and fakes, so a test drives it through
        // world.player, world.signalBus or the command and reads the effect from the presenter and
        // the save data.
        rules = std::make_shared<DailyMoveUseCase>(
            world.signalBus, world.characters, world.player, world.saveData, world.scene,
            world.time, world.weather, world.commandChangePosition, world.positionPresenter,
            world.positions, world.scheduler);
        // Initialize stores the room and begins the placement. With the repository ready, as
        // DailyWorld leaves it, the seven placements are already recorded when this returns.
        rules->Initialize();
    }

    // Declared before rules, so it is destroyed after them: the rule never outlives the scheduler
    // and entities it was given.
    DailyWorld world;
    std::shared_ptr<DailyMoveUseCase> rules;
};

using Placement = std::tuple<CharacterEnum, bool, SceneName>;

// One placement scenario. Each expected entry is character, shown or hidden, and room; the flag is
// true exactly when the room is the Corridor, where the test's player stands. The entries follow
// the enum's order, which is the order the presenter is called in.
struct PlacementCase {
    const char* name;
    GameDate month;
    GameTime time;
    // The schedule's rooms at the hour of month 0; the rest are in the Cafeteria.
    std::map<CharacterEnum, SceneName> scheduled;
    // Forced rooms.
    std::map<CharacterEnum, SceneName> forced;
    std::vector<Placement> expected;
};

class CharacterPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Runs one scenario from clock to presenter. Everything is set before Start because the placement
// happens inside it, and no frame is advanced before the check.
TEST_P(CharacterPlacement, EachCharacterIsShownInItsRoomOrHidden) {
    const PlacementCase& c = GetParam();
    Move move(S::Corridor);
    move.world.SetClock(c.month, c.time);
    for (const auto& [character, room] : c.scheduled) {
        // The key is character, hour, month. For Ebisu at 19:00 in Yayoi this writes the Corridor
        // under month 0, and the next statement writes the Basement under Yayoi's own month, so
        // reading the wrong row would give a hidden Ebisu in the Basement. When the month's value
        // is 0 both writes hit the same key, which is why the second one then repeats the room.
        move.world.positions->ScenesByHour[{character, c.time.HourValue(), 0}] = room;
        // A row of the current month is never read: only month 0 counts.
        move.world.positions->ScenesByHour[{character, c.time.HourValue(), c.month.MonthValue()}] =
            c.month.MonthValue() == 0 ? room : S::Basement;
    }
    for (const auto& [character, room] : c.forced) {
        // A forced room replaces the scheduled one in both directions: Vishamon, scheduled in the
        // Corridor, is hidden on the Deck, while Daikoku, who would be in the Cafeteria, is shown
        // in the Corridor.
        move.world.Character(character)->OverrideField(room, OverrideSceneExpired::Day);
    }
    move.Start();
    // Comparing the whole list also checks the order and that nobody is placed twice.
    EXPECT_EQ(move.world.positionPresenter->TransitCalls.All(), c.expected);
}

// The last argument turns the case name into the test name, so names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    MonthAndTime, CharacterPlacement,
    ::testing::Values(PlacementCase{"MutsukiMorning",
                                    GameDate::Mutsuki,
                                    {8, 30},
                                    {{C::Daikoku, S::Corridor},
                                     {C::Benten, S::Cockpit},
                                     {C::Jurojin, S::Corridor}},
                                    {},
                                    {{C::Daikoku, true, S::Corridor},
                                     {C::Ebisu, false, S::Cafeteria},
                                     {C::Benten, false, S::Cockpit},
                                     {C::Vishamon, false, S::Cafeteria},
                                     {C::Hotei, false, S::Cafeteria},
                                     {C::Fukurokuju, false, S::Cafeteria},
                                     {C::Jurojin, true, S::Corridor}}},
                      PlacementCase{"YayoiEveningReadsMonthZero",
                                    GameDate::Yayoi,
                                    {19, 0},
                                    {{C::Ebisu, S::Corridor}, {C::Hotei, S::Deck}},
                                    {},
                                    {{C::Daikoku, false, S::Cafeteria},
                                     {C::Ebisu, true, S::Corridor},
                                     {C::Benten, false, S::Cafeteria},
                                     {C::Vishamon, false, S::Cafeteria},
                                     {C::Hotei, false, S::Deck},
                                     {C::Fukurokuju, false, S::Cafeteria},
                                     {C::Jurojin, false, S::Cafeteria}}},
                      PlacementCase{"ForcedRoomsWinOverTheSchedule",
                                    GameDate::Kannaduki,
                                    {12, 0},
                                    {{C::Vishamon, S::Corridor}, {C::Fukurokuju, S::Corridor}},
                                    {{C::Vishamon, S::Deck}, {C::Daikoku, S::Corridor}},
                                    {{C::Daikoku, true, S::Corridor},
                                     {C::Ebisu, false, S::Cafeteria},
                                     {C::Benten, false, S::Cafeteria},
                                     {C::Vishamon, false, S::Deck},
                                     {C::Hotei, false, S::Cafeteria},
                                     {C::Fukurokuju, true, S::Corridor},
                                     {C::Jurojin, false, S::Cafeteria}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyMoveUseCase, TheRoomIsStoredAndTheCharactersWaitForTheSchedule) {
    Move move(S::Deck);
    // The schedule counts as still loading, so Start cannot place anyone yet.
    move.world.positions->Ready = false;
    move.Start();
    // The room is stored by Start itself and does not wait for the schedule.
    EXPECT_EQ(move.world.saveData->GameFieldEnum, S::Deck);
    move.world.Frames(3);
    EXPECT_TRUE(move.world.positionPresenter->TransitCalls.Empty());

    // The player is handled meanwhile.
    move.world.positionPresenter->ArriveAtOnce = true;
    // With ArriveAtOnce the walk ends inside this call, so the saved coordinate can be read
    // straight away.
    move.world.player->Move(Coordinate(2, 3), 0.5f, Direction::Empty);
    EXPECT_EQ(Coordinate(move.world.saveData->Coordinate), Coordinate(2, 3));

    move.world.positions->Ready = true;
    move.world.Frames(2);
    // Seven is every character but the player. The wait notices the loaded schedule within two
    // frames.
    EXPECT_EQ(move.world.positionPresenter->TransitCalls.Count(), 7u);
    // Once per room load: the clock going on places nobody again.
    move.world.Frames(100);
    EXPECT_EQ(move.world.positionPresenter->TransitCalls.Count(), 7u);
}

TEST(DailyMoveUseCase, ACharacterWithoutAScheduleRowIsHiddenWithAWarningAndTheOthersArePlaced) {
    Move move;
    // Removes Hotei's default room, and no hourly row exists either, so the lookup for this
    // character has nothing to return.
    move.world.positions->Scenes.erase(C::Hotei);
    // The capture must exist before Start, since the warning is logged during it.
    log::Capture capture;
    move.Start();
    const auto& calls = move.world.positionPresenter->TransitCalls;
    ASSERT_EQ(calls.Count(), 7u);
    // Index 4 is Hotei's turn in the enum's order, after Daikoku, Ebisu, Benten and Vishamon. A
    // character that cannot be placed is still sent to the presenter, hidden and with the Common
    // scene as its room; index 6 then shows that the loop went on to the end.
    EXPECT_EQ(calls.At(4), (Placement{C::Hotei, false, S::Common}));
    EXPECT_EQ(calls.At(6), (Placement{C::Jurojin, false, S::Cafeteria}));
    EXPECT_EQ(capture.Count(log::Severity::Warning, "Hotei could not be placed"), 1);
}

TEST(DailyMoveUseCase, AWalkStoresWhereItEnded) {
    Move move;
    move.Start();
    move.world.player->Move(Coordinate(5, 1), 0.5f, Direction::Empty);
    // ArriveAtOnce is not set here, so the walk must still be under way for the next step to stop
    // it.
    ASSERT_EQ(move.world.positionPresenter->WalkingCount(), 1u);
    // The walk aimed at (5, 1) but ends one step short. Both the save data and the player entity
    // must take the reached point, not the target.
    move.world.positionPresenter->StopWalkAt(Coordinate(4, 1));
    EXPECT_EQ(Coordinate(move.world.saveData->Coordinate), Coordinate(4, 1));
    EXPECT_EQ(move.world.player->Position(), Coordinate(4, 1));
}

TEST(DailyMoveUseCase, APauseCancelsTheWalkAndAWalkAfterTheResumeRuns) {
    Move move;
    move.Start();
    move.world.player->Move(Coordinate(5, 1), 0.5f, Direction::Empty);
    // The second element of the recorded call is the walk's token. It is kept in a local so that
    // it can be examined after the pause.
    const tasks::CancellationToken first =
        std::get<1>(move.world.positionPresenter->MovePlayerAsyncCalls.Last());
    // Set before the pause, because the cancelled walk stores the presenter's position while the
    // signal is being fired. (1, 1) differs from the target (5, 1), so the check below can tell
    // the two apart.
    move.world.positionPresenter->PlayerPosition = Coordinate(1, 1);
    move.world.signalBus->Fire<PauseSignal>();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_EQ(move.world.positionPresenter->WalkingCount(), 0u);
    EXPECT_EQ(Coordinate(move.world.saveData->Coordinate), Coordinate(1, 1));

    move.world.signalBus->Fire<ResumeSignal>();
    move.world.player->Move(Coordinate(7, 2), 0.5f, Direction::Empty);
    // The later walk needs a token of its own; sharing the one cancelled by the pause would end it
    // before it began.
    const tasks::CancellationToken second =
        std::get<1>(move.world.positionPresenter->MovePlayerAsyncCalls.Last());
    EXPECT_FALSE(second.IsCancellationRequested());
    move.world.positionPresenter->ArriveWalk();
    EXPECT_EQ(Coordinate(move.world.saveData->Coordinate), Coordinate(7, 2));
}

TEST(DailyMoveUseCase, AQuickPlacementStoresAndTeleports) {
    Move move;
    move.Start();
    // SetPosition goes through the teleport instead of a walk, and the coordinate is saved in the
    // same call.
    move.world.player->SetPosition(Coordinate(-3, 2), Direction::Back);
    EXPECT_EQ(move.world.positionPresenter->TeleportPlayerCalls.All(),
              std::vector<Coordinate>{Coordinate(-3, 2)});
    EXPECT_EQ(Coordinate(move.world.saveData->Coordinate), Coordinate(-3, 2));
}

// Four moves give three turns: the repeated (1, 1) does not reach the presenter again. The save
// data holds a named direction, so (1, 1) is stored as Front and (-1, 1) as Left, while (1, 0) is
// stored as Empty even though the presenter does receive that turn.
TEST(DailyMoveUseCase, TheFacingTurnsOnceAndIsStoredByItsName) {
    Move move;
    move.world.positionPresenter->ArriveAtOnce = true;
    move.Start();
    struct FacingCase {
        Direction facing;
        Direction::Type stored;
    };
    const std::vector<FacingCase> cases{{Direction(1, 1), Direction::Type::Front},
                                        {Direction(1, 1), Direction::Type::Front},
                                        {Direction(1, 0), Direction::Type::Empty},
                                        {Direction(-1, 1), Direction::Type::Left}};
    for (const FacingCase& c : cases) {
        // The target stays the same throughout, so the facing is what varies between the moves.
        move.world.player->Move(Coordinate(0, 0), 0.5f, c.facing);
        EXPECT_EQ(move.world.saveData->Direction, c.stored);
    }
    EXPECT_EQ(move.world.positionPresenter->ChangePlayerDirectionCalls.All(),
              (std::vector<Direction>{Direction(1, 1), Direction(1, 0), Direction(-1, 1)}));
}

// One duration for the scenario's command, and whether the player should be teleported for it.
struct CommandCase {
    const char* name;
    float duration;
    bool placedAtOnce;
};

class PositionCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(PositionCommand, AQuickCommandPlacesThePlayerAtOnceALongerOneWalks) {
    const CommandCase& c = GetParam();
    Move move;
    move.world.positionPresenter->ArriveAtOnce = true;
    move.Start();
    move.world.commandChangePosition->ChangePosition(C::Player, Coordinate(6, -2),
                                                     Direction::Type::Right, S::Common, c.duration);
    // Quick or not, the command makes one walk request with the target; a quick one adds a
    // teleport and a turn to it.
    ASSERT_EQ(move.world.positionPresenter->MovePlayerAsyncCalls.Count(), 1u);
    EXPECT_EQ(std::get<0>(move.world.positionPresenter->MovePlayerAsyncCalls.Last()),
              Coordinate(6, -2));
    // The command's duration must reach the player entity, since the choice between walking and
    // placing depends on it.
    EXPECT_FLOAT_EQ(move.world.player->Duration(), move.world.commandChangePosition->Duration());
    if (c.placedAtOnce) {
        EXPECT_EQ(move.world.positionPresenter->TeleportPlayerCalls.All(),
                  std::vector<Coordinate>{Coordinate(6, -2)});
        EXPECT_EQ(move.world.positionPresenter->ChangePlayerDirectionCalls.Last(),
                  Direction::Right);
    } else {
        EXPECT_TRUE(move.world.positionPresenter->TeleportPlayerCalls.Empty());
    }
}

// The cases put the limit somewhere from 0.10005 up to, but not including, 0.2. A value a rounding
// error above 0.1 therefore still counts as quick, and so does zero.
INSTANTIATE_TEST_SUITE_P(Durations, PositionCommand,
                         ::testing::Values(CommandCase{"Quick", 0.1f, true},
                                           CommandCase{"AlmostQuick", 0.10005f, true},
                                           CommandCase{"ShorterThanQuick", 0.0f, true},
                                           CommandCase{"Walk", 0.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DailyMoveUseCase, AfterDisposalNothingMoves) {
    Move move;
    move.world.positions->Ready = false;
    move.Start();
    // Disposed while the placement is still waiting for the schedule, so the pending wait has to
    // end as well as the listening to the player. The destructor of Move disposes again, so a
    // second Dispose must be harmless.
    move.rules->Dispose();
    move.world.positions->Ready = true;
    // Enough frames for a wait that was still alive to notice the schedule and place the
    // characters.
    move.world.Frames(3);
    move.world.player->Move(Coordinate(5, 1), 0.5f, Direction::Empty);
    EXPECT_TRUE(move.world.positionPresenter->TransitCalls.Empty());
    EXPECT_TRUE(move.world.positionPresenter->MovePlayerAsyncCalls.Empty());
}

}  // namespace
}  // namespace vt
