// Free-play input: floor, prop, talk and door taps in and out of the guard
// after a notice-icon tap and the door throttle, every room lock, the door
// sounds, and the door sequence from the tap to the room change.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DailyWorld.hpp"
#include "domain/Coordinate.hpp"
#include "domain/PropKey.hpp"
#include "log/Log.hpp"
#include "usecases/daily/InputReceiver.hpp"

namespace vt {
namespace {

using testing::DailyWorld;

// Builds a whole DailyWorld with the receiver on top and keeps what leaves it in five lists, so a
// test taps through a subject and then reads what came out. The subscriptions hold `this`, so an
// Input must stay where it was built. None of the five streams may replay a value on subscription:
// the tests count from empty lists.
struct Input {
    explicit Input(SceneName room = SceneName::Corridor) : world(room) {
        receiver = std::make_shared<InputReceiver>(
            world.signalBus, world.audio, world.characters, world.chat, world.event, world.player,
            world.scene, world.time, world.weather, world.playerController, world.roomLock,
            world.triggers, world.fades, world.positions, world.scheduler);
        receiver->Initialize();
        subscriptions.push_back(world.player->PositionObservable().Subscribe(
            [this](const Coordinate& point) { walks.push_back(point); }));
        subscriptions.push_back(world.chat->InspectPropObservable().Subscribe(
            [this](const PropKey& prop) { props.push_back(prop); }));
        subscriptions.push_back(world.chat->ChatObservable().Subscribe(
            [this](const CharacterEnum& character) { talks.push_back(character); }));
        subscriptions.push_back(world.audio->PlaySeObservable().Subscribe(
            [this](const SeTitle& se) { sounds.push_back(se); }));
        // A room is noted when the player enters it, which is the last step of a door. The scene
        // entity already names the new room earlier, so the two can differ while the fade runs.
        subscriptions.push_back(world.player->GameFieldObservable().Subscribe(
            [this](const GameField& field) { rooms.push_back(field.SceneName()); }));
    }
    // Runs before the members are destroyed, so the receiver lets go of its streams while the
    // world behind them still exists.
    ~Input() { receiver->Dispose(); }

    // Declared first so that it is destroyed last: the receiver and the subscriptions below depend
    // on its entities.
    DailyWorld world;
    std::shared_ptr<InputReceiver> receiver;
    std::vector<rx::Subscription> subscriptions;
    std::vector<Coordinate> walks;
    std::vector<PropKey> props;
    std::vector<CharacterEnum> talks;
    std::vector<SeTitle> sounds;
    std::vector<SceneName> rooms;
};

// A tap of each kind some time after a tap on a notice icon.
struct GuardCase {
    const char* name;
    // Time between the notice tap and the tap under test. The guard lasts half a second, so 300
    // falls inside it and 600 outside.
    std::int64_t afterNoticeMs;
    enum class Tap { Floor, Door, Prop, Talk } tap;
    // Whether the tap should have its effect. A refused tap must leave its list empty.
    bool taken;
};

class NoticeGuard : public ::testing::TestWithParam<GuardCase> {};

// Starts the guard with a notice tap, lets the given time pass, then sends one tap of the given
// kind and looks only at the list that kind fills.
TEST_P(NoticeGuard, FloorAndDoorTapsWaitHalfASecondPropsAndTalksDoNot) {
    const GuardCase& c = GetParam();
    Input input;
    input.world.triggers->ClickedNoticeIconSubject.OnNext(rx::Unit{});
    input.world.Milliseconds(c.afterNoticeMs);

    bool taken = false;
    switch (c.tap) {
        case GuardCase::Tap::Floor:
            input.world.playerController->DestinationSubject.OnNext(Coordinate(3, 4));
            taken = input.walks.size() == 1;
            break;
        case GuardCase::Tap::Door:
            input.world.triggers->NextSceneSubject.OnNext(SceneName::Deck);
            // The room is noted only once the door's fade is over. The frames let an accepted door
            // finish, and give a wrongly accepted one the time to show up.
            input.world.Frames(2);
            // Comparing the whole list also rejects a door that was taken twice or led to another
            // room.
            taken = input.rooms == std::vector<SceneName>{SceneName::Deck};
            break;
        case GuardCase::Tap::Prop:
            // Props and talks pass the guard, so this tap counts even at 300 ms.
            input.world.triggers->TouchedPropSubject.OnNext(PropKey::Calendar);
            taken = input.props == std::vector<PropKey>{PropKey::Calendar};
            break;
        case GuardCase::Tap::Talk:
            input.world.triggers->ConversationPartnerSubject.OnNext(CharacterEnum::Hotei);
            taken = input.talks == std::vector<CharacterEnum>{CharacterEnum::Hotei};
            break;
    }
    EXPECT_EQ(taken, c.taken);
}

// Floor and door are tried on both sides of the half second. Prop and talk need only the 300 ms
// case, where the guard would refuse them if it applied to them. The last argument names each case
// after its `name`, which must be unique and hold only letters, digits or underscores for
// GoogleTest to accept it.
INSTANTIATE_TEST_SUITE_P(
    Taps, NoticeGuard,
    ::testing::Values(GuardCase{"FloorAt300", 300, GuardCase::Tap::Floor, false},
                      GuardCase{"FloorAt600", 600, GuardCase::Tap::Floor, true},
                      GuardCase{"DoorAt300", 300, GuardCase::Tap::Door, false},
                      GuardCase{"DoorAt600", 600, GuardCase::Tap::Door, true},
                      GuardCase{"PropAt300", 300, GuardCase::Tap::Prop, true},
                      GuardCase{"TalkAt300", 300, GuardCase::Tap::Talk, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The floor tap comes 600 ms after the first notice tap but only 300 ms after the second. It is
// taken, so the half second runs from the first tap; a guard restarted by the second would still
// hold until 800 ms.
TEST(InputReceiver, ASecondNoticeTapDoesNotLengthenTheGuard) {
    Input input;
    input.world.triggers->ClickedNoticeIconSubject.OnNext(rx::Unit{});
    input.world.Milliseconds(300);
    input.world.triggers->ClickedNoticeIconSubject.OnNext(rx::Unit{});
    input.world.Milliseconds(300);
    input.world.playerController->DestinationSubject.OnNext(Coordinate(1, 1));
    EXPECT_EQ(input.walks.size(), 1u);
}

// The position stream carries only the point. The length of the walk is read from the player, so a
// tap has to store both.
TEST(InputReceiver, AFloorTapWalksWithTheStoredLength) {
    Input input;
    input.world.playerController->DestinationSubject.OnNext(Coordinate(2, -1));
    ASSERT_EQ(input.walks.size(), 1u);
    EXPECT_EQ(input.walks[0], Coordinate(2, -1));
    EXPECT_FLOAT_EQ(input.world.player->Duration(), InputReceiver::WalkDuration);
}

// Sends all four kinds of tap during a pause, then one floor tap after the resume to show that the
// pause was what held them back.
TEST(InputReceiver, NothingIsTakenWhilePaused) {
    Input input;
    input.world.signalBus->Fire<PauseSignal>();
    input.world.playerController->DestinationSubject.OnNext(Coordinate(1, 1));
    input.world.triggers->TouchedPropSubject.OnNext(PropKey::Calendar);
    input.world.triggers->ConversationPartnerSubject.OnNext(CharacterEnum::Hotei);
    input.world.triggers->NextSceneSubject.OnNext(SceneName::Deck);
    // Gives a door sequence time to reach its end, so that the empty room list below means refused
    // and not merely unfinished.
    input.world.Frames(2);
    EXPECT_TRUE(input.walks.empty());
    EXPECT_TRUE(input.props.empty());
    EXPECT_TRUE(input.talks.empty());
    EXPECT_TRUE(input.rooms.empty());

    input.world.signalBus->Fire<ResumeSignal>();
    input.world.playerController->DestinationSubject.OnNext(Coordinate(1, 1));
    // One walk and not two: a tap made during the pause is dropped, not kept for the resume.
    EXPECT_EQ(input.walks.size(), 1u);
}

// The taps fall at 0, 400 and 1100 ms. The first opens the door, the second is inside its second
// and is refused, the third is accepted. The third comes only 700 ms after the refused tap, so a
// refused tap must not start the second anew.
TEST(InputReceiver, DoorsTakeOneTapPerSecond) {
    Input input;
    // Moves the clock, resumes play, then taps. An accepted door pauses play and a paused receiver
    // takes no taps, so without the resume the later taps would fail for the pause and tell
    // nothing about the throttle.
    const auto door = [&](std::int64_t afterMs) {
        input.world.Milliseconds(afterMs);
        // Each room change resumes play; here the test does it.
        input.world.signalBus->Fire<ResumeSignal>();
        input.world.triggers->NextSceneSubject.OnNext(SceneName::Deck);
    };
    door(0);
    door(400);
    EXPECT_EQ(input.rooms.size(), 1u);
    door(700);  // 1.1 s after the first accepted tap
    EXPECT_EQ(input.rooms.size(), 2u);
}

// Holds the fade open to see which steps come before it and which one waits for its end.
TEST(InputReceiver, TheDoorSequencePlaysThePausesChangesTheRoomAndFadesBeforeEntering) {
    Input input(SceneName::Corridor);
    // Keeps the fade pending until Complete is called. Without this it would end within the tap
    // and the order could not be seen.
    input.world.fades->TransitionAsyncCalls.CompleteLater();
    input.world.triggers->NextSceneSubject.OnNext(SceneName::Basement);

    // The sound, the pause and the new field scene are all there when the tap returns, with no
    // frame played.
    EXPECT_EQ(input.sounds, std::vector<SeTitle>{SeTitle::StairDown});
    EXPECT_EQ(input.world.pauseCount, 1);
    EXPECT_EQ(input.world.scene->FieldScene(), SceneName::Basement);
    ASSERT_EQ(input.world.fades->TransitionAsyncCalls.Count(), 1u);
    // Fade::In is the fade that covers the screen; the uncovering with Fade::Out is not the
    // receiver's part.
    EXPECT_EQ(input.world.fades->TransitionAsyncCalls.Last(), Fade::In);
    // The player must not enter yet: entering starts the room change, which would then be seen on
    // an uncovered screen.
    EXPECT_TRUE(input.rooms.empty());

    input.world.fades->TransitionAsyncCalls.Complete();
    EXPECT_EQ(input.rooms, std::vector<SceneName>{SceneName::Basement});
}

// SceneName::Common is no room a door can lead to. The tap must not be treated as a locked door
// either, which is why the prop list is checked: a locked door would put PropKey::Lock there.
TEST(InputReceiver, ATapOnNoRoomDoesNothing) {
    Input input;
    input.world.triggers->NextSceneSubject.OnNext(SceneName::Common);
    EXPECT_TRUE(input.sounds.empty());
    EXPECT_TRUE(input.props.empty());
    EXPECT_EQ(input.world.pauseCount, 0);
}

// Play is paused before the fade starts, and the resume comes with the room change. If a failed
// fade ended the sequence, the player would be left in a paused game.
TEST(InputReceiver, AFailedFadeStillChangesTheRoomSoPlayCanResume) {
    Input input;
    input.world.fades->TransitionAsyncCalls.CompleteLater();
    // Set up before the tap so that it is listening when the failure is logged.
    log::Capture capture;
    input.world.triggers->NextSceneSubject.OnNext(SceneName::Deck);
    input.world.fades->TransitionAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("no fade view")));
    EXPECT_EQ(input.rooms, std::vector<SceneName>{SceneName::Deck});
    // The failure is not swallowed: its own text reaches the log, once, as a warning.
    EXPECT_EQ(capture.Count(log::Severity::Warning, "no fade view"), 1);
}

// One door: the room the player stands in, what happened before, the clock,
// and whether the door opens.
struct DoorCase {
    const char* name;
    // Both the room the world starts in and the first argument to CanEnter, so the direct question
    // and the tap ask about the same door.
    SceneName from;
    SceneName to;
    // Events marked as done before the door is tried.
    std::vector<EventKey> done;
    GameDate month;
    GameTime time;
    bool open;
    // Further changes to the world, such as flags or positions. Left empty by the cases that need
    // none, and then not called.
    std::function<void(DailyWorld&)> setUp = {};
};

class Doors : public ::testing::TestWithParam<DoorCase> {};

// Puts the same question to each door twice: directly through CanEnter, then through a tap, whose
// visible results must agree with the answer.
TEST_P(Doors, OpenOrLockedByTheStoryTheFlagsTheMonthAndTheHour) {
    const DoorCase& c = GetParam();
    Input input(c.from);
    for (const EventKey key : c.done) {
        input.world.Done(key);
    }
    input.world.SetClock(c.month, c.time);
    // Calling an empty std::function throws, hence the check. It runs after the events and the
    // clock, so what it writes is what the door rules find.
    if (c.setUp) {
        c.setUp(input.world);
    }
    // Asking must change nothing: the exact lists and pause counts below would show it if CanEnter
    // itself played a sound, paused or moved the player.
    EXPECT_EQ(input.receiver->CanEnter(c.from, c.to), c.open);

    input.world.triggers->NextSceneSubject.OnNext(c.to);
    if (c.open) {
        // No frames are needed here, because the fade is not held back and ends within the tap.
        EXPECT_EQ(input.rooms, std::vector<SceneName>{c.to});
        EXPECT_TRUE(input.props.empty());
        EXPECT_EQ(input.world.pauseCount, 1);
    } else {
        // A locked door inspects the lock: no sound, no pause, no room.
        EXPECT_EQ(input.props, std::vector<PropKey>{PropKey::Lock});
        EXPECT_TRUE(input.sounds.empty());
        EXPECT_EQ(input.world.pauseCount, 0);
        EXPECT_TRUE(input.rooms.empty());
    }
}

using E = EventKey;
using S = SceneName;
const GameDate Mutsuki = GameDate::Mutsuki;
const GameDate Kisaragi = GameDate::Kisaragi;
const GameDate Yayoi = GameDate::Yayoi;
const GameDate Kannaduki = GameDate::Kannaduki;

// Places Benten through the position table, which the cockpit rule reads.
void BentenIn(DailyWorld& world, SceneName room) {
    world.positions->Scenes[CharacterEnum::Benten] = room;
}
// Sets the flag that locks the corridor. A missing flag counts as not set, as the case with
// cleared flags shows.
void Stolen(DailyWorld& world) {
    world.roomLock->Flags["V_SHINRAINOKUSARI_盗む"] = true;
}
// Stores the month of the festival as a plain number. In the table 2 locks the store room in Yayoi
// but not in Kisaragi, and 14 acts like 2, so the number wraps after twelve.
void FestivalDay(DailyWorld& world, std::int32_t day) {
    world.roomLock->IntParams["F_MATSURIWOHIKAE_日付"] = day;
}

// Many cases differ from a neighbour in one condition, to show which one decides. After
// B_AYATSURUMONO the cockpit, with Benten inside, opens in Yayoi from 10:00 to 20:00, both ends
// included: 9:59 and 20:01 are shut, and so is 20:00 in Kisaragi. B_KANOJONOSHINEN or
// B_MACHIBITOKITARERI lifts that limit, but B_SHOKUZAI shuts the door even so. The archive is open
// at 22:00 and shut at 22:01, unless J_CHIENOYAKATA is done; E_KANNADUKI_S01 shuts it in Kannaduki
// only.
INSTANTIATE_TEST_SUITE_P(
    Locks, Doors,
    ::testing::Values(
        DoorCase{"DeckAlwaysOpen", S::Corridor, S::Deck, {E::B_SHOKUZAI}, Mutsuki, {3, 0}, true},
        DoorCase{"BasementAlwaysOpen", S::Corridor, S::Basement, {}, Kannaduki, {23, 59}, true},
        DoorCase{"CorridorOpen", S::Deck, S::Corridor, {}, Mutsuki, {12, 0}, true},
        DoorCase{"CorridorAfterTheOpeningInMutsuki",
                 S::Deck,
                 S::Corridor,
                 {E::G_OPENING},
                 Mutsuki,
                 {12, 0},
                 false},
        DoorCase{"CorridorAfterTheOpeningInKisaragi",
                 S::Deck,
                 S::Corridor,
                 {E::G_OPENING},
                 Kisaragi,
                 {12, 0},
                 true},
        DoorCase{"CorridorLockedByTheStolenFlag",
                 S::Deck,
                 S::Corridor,
                 {},
                 Yayoi,
                 {12, 0},
                 false,
                 Stolen},
        DoorCase{"CorridorWithAnAbsentFlag",
                 S::Deck,
                 S::Corridor,
                 {},
                 Yayoi,
                 {12, 0},
                 true,
                 [](DailyWorld& world) { world.roomLock->Flags.clear(); }},
        DoorCase{"CorridorFromTheStoreRoomDuringTheFestival",
                 S::StoreRoom,
                 S::Corridor,
                 {E::F_MATSURIWOHIKAE},
                 Yayoi,
                 {12, 0},
                 false},
        DoorCase{"CorridorFromTheCafeteriaDuringTheFestival",
                 S::Cafeteria,
                 S::Corridor,
                 {E::F_MATSURIWOHIKAE},
                 Yayoi,
                 {12, 0},
                 true},
        DoorCase{"CorridorFromTheStoreRoomAfterTheFestival",
                 S::StoreRoom,
                 S::Corridor,
                 {E::F_MATSURIWOHIKAE, E::F_KURUSHIKUNAI},
                 Yayoi,
                 {12, 0},
                 true},
        DoorCase{"StoreRoomOnTheFestivalDay",
                 S::Corridor,
                 S::StoreRoom,
                 {E::F_MATSURIWOHIKAE_S01},
                 Yayoi,
                 {12, 0},
                 false,
                 [](DailyWorld& world) { FestivalDay(world, 2); }},
        DoorCase{"StoreRoomOnTheFestivalDayWrapped",
                 S::Corridor,
                 S::StoreRoom,
                 {E::F_MATSURIWOHIKAE_S01},
                 Yayoi,
                 {12, 0},
                 false,
                 [](DailyWorld& world) { FestivalDay(world, 14); }},
        DoorCase{"StoreRoomOnAnotherDay",
                 S::Corridor,
                 S::StoreRoom,
                 {E::F_MATSURIWOHIKAE_S01},
                 Kisaragi,
                 {12, 0},
                 true,
                 [](DailyWorld& world) { FestivalDay(world, 2); }},
        DoorCase{"StoreRoomAfterTheFestival",
                 S::Corridor,
                 S::StoreRoom,
                 {E::F_MATSURIWOHIKAE_S01, E::F_MATSURIWOHIKAE},
                 Yayoi,
                 {12, 0},
                 true,
                 [](DailyWorld& world) { FestivalDay(world, 2); }},
        DoorCase{
            "StoreRoomBeforeTheFestival", S::Corridor, S::StoreRoom, {}, Mutsuki, {12, 0}, true},
        DoorCase{"CockpitAfterTheAtonement",
                 S::Corridor,
                 S::Cockpit,
                 {E::B_SHOKUZAI, E::B_KANOJONOSHINEN},
                 Yayoi,
                 {12, 0},
                 false},
        DoorCase{"CockpitWithBentenThereEarly",
                 S::Corridor,
                 S::Cockpit,
                 {},
                 Mutsuki,
                 {3, 0},
                 true,
                 [](DailyWorld& world) { BentenIn(world, S::Cockpit); }},
        DoorCase{"CockpitWithBentenElsewhere", S::Corridor, S::Cockpit, {}, Yayoi, {12, 0}, false},
        DoorCase{"CockpitWithBentenForcedThere",
                 S::Corridor,
                 S::Cockpit,
                 {},
                 Mutsuki,
                 {3, 0},
                 true,
                 [](DailyWorld& world) {
                     // Moves her through the character's own override and leaves the position
                     // table alone, so the door rule has to ask where she really is and not just
                     // read the table.
                     world.Character(CharacterEnum::Benten)
                         ->OverrideField(S::Cockpit, OverrideSceneExpired::Day);
                 }},
        DoorCase{"CockpitAfterHerBelief",
                 S::Corridor,
                 S::Cockpit,
                 {E::B_AYATSURUMONO, E::B_KANOJONOSHINEN},
                 Mutsuki,
                 {3, 0},
                 true},
        DoorCase{"CockpitAfterTheAwaited",
                 S::Corridor,
                 S::Cockpit,
                 {E::B_AYATSURUMONO, E::B_MACHIBITOKITARERI},
                 Mutsuki,
                 {3, 0},
                 true},
        DoorCase{"CockpitAt2000InYayoi",
                 S::Corridor,
                 S::Cockpit,
                 {E::B_AYATSURUMONO},
                 Yayoi,
                 {20, 0},
                 true,
                 [](DailyWorld& world) { BentenIn(world, S::Cockpit); }},
        DoorCase{"CockpitAt1000InYayoi",
                 S::Corridor,
                 S::Cockpit,
                 {E::B_AYATSURUMONO},
                 Yayoi,
                 {10, 0},
                 true,
                 [](DailyWorld& world) { BentenIn(world, S::Cockpit); }},
        DoorCase{"CockpitAt2001InYayoi",
                 S::Corridor,
                 S::Cockpit,
                 {E::B_AYATSURUMONO},
                 Yayoi,
                 {20, 1},
                 false,
                 [](DailyWorld& world) { BentenIn(world, S::Cockpit); }},
        DoorCase{"CockpitAt0959InYayoi",
                 S::Corridor,
                 S::Cockpit,
                 {E::B_AYATSURUMONO},
                 Yayoi,
                 {9, 59},
                 false,
                 [](DailyWorld& world) { BentenIn(world, S::Cockpit); }},
        DoorCase{"CockpitAt2000InKisaragi",
                 S::Corridor,
                 S::Cockpit,
                 {E::B_AYATSURUMONO},
                 Kisaragi,
                 {20, 0},
                 false,
                 [](DailyWorld& world) { BentenIn(world, S::Cockpit); }},
        DoorCase{"ArchiveAt2200", S::Corridor, S::Archive, {}, Yayoi, {22, 0}, true},
        DoorCase{"ArchiveAt2201", S::Corridor, S::Archive, {}, Yayoi, {22, 1}, false},
        DoorCase{"ArchiveAfterTheMansionAtNight",
                 S::Corridor,
                 S::Archive,
                 {E::J_CHIENOYAKATA},
                 Yayoi,
                 {23, 30},
                 true},
        DoorCase{"ArchiveInKannadukiAfterItsSection",
                 S::Corridor,
                 S::Archive,
                 {E::J_CHIENOYAKATA, E::E_KANNADUKI_S01},
                 Kannaduki,
                 {12, 0},
                 false},
        DoorCase{"ArchiveInAnotherMonthAfterTheSection",
                 S::Corridor,
                 S::Archive,
                 {E::E_KANNADUKI_S01},
                 Yayoi,
                 {12, 0},
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// The event is recorded under Shiwasu, and ExecutedEvent, which is given no date, still finds it.
// The second check guards against an answer that is true for everything.
TEST(InputReceiver, ADoneEventCountsOnWhateverDayItWasDone) {
    Input input;
    input.world.Done(EventKey::J_CHIENOYAKATA, GameDate::Shiwasu);
    EXPECT_TRUE(input.receiver->ExecutedEvent(EventKey::J_CHIENOYAKATA));
    EXPECT_FALSE(input.receiver->ExecutedEvent(EventKey::G_OPENING));
}

// With no story event done, the cockpit depends on where Benten is. Her row is removed, so the
// question has no answer, and the door must then count as locked: the player gets the lock to
// inspect and the log says why.
TEST(InputReceiver, AScheduleThatCannotBeReadKeepsTheDoorShutWithAWarning) {
    Input input;
    input.world.positions->Scenes.erase(CharacterEnum::Benten);
    log::Capture capture;
    input.world.triggers->NextSceneSubject.OnNext(SceneName::Cockpit);
    EXPECT_EQ(input.props, std::vector<PropKey>{PropKey::Lock});
    EXPECT_EQ(capture.Count(log::Severity::Warning, "door stays shut"), 1);
}

// One way through a door and the sound it makes; the direction matters.
struct SoundCase {
    SceneName from;
    SceneName to;
    SeTitle se;
};

// Only the corridor's links to the deck and the basement sound like stairs, and the way back has
// the opposite sound: corridor to deck goes up, deck to corridor goes down. Deck to basement is a
// plain door, although each has stairs to the corridor.
TEST(InputReceiver, DoorSounds) {
    const std::vector<SoundCase> cases{
        {S::Corridor, S::Deck, SeTitle::StairUp},
        {S::Corridor, S::Basement, SeTitle::StairDown},
        {S::Deck, S::Corridor, SeTitle::StairDown},
        {S::Basement, S::Corridor, SeTitle::StairUp},
        {S::Corridor, S::Cafeteria, SeTitle::Door},
        {S::Deck, S::Basement, SeTitle::Door},
        {S::PlayersRoom, S::Corridor, SeTitle::Door},
    };
    for (const SoundCase& c : cases) {
        // GetDoorSe needs no receiver or world. The two room names are added to the message
        // because the cases of a loop have no names of their own.
        EXPECT_EQ(InputReceiver::GetDoorSe(c.from, c.to), c.se)
            << EnumName(c.from) << " to " << EnumName(c.to);
    }
}

}  // namespace
}  // namespace vt
