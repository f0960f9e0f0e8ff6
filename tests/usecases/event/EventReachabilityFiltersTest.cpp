/*
 * Checks which events may start, by running EventReachabilityFilters against a small world whose
 * rows and state each test edits. A table drives most of it: an event is opened so that it passes,
 * one thing is changed, and the first filter to fail is compared, first read live and then inside
 * a pass. The remaining tests cover the stop at the first failure, rows or schedules that are
 * absent, and where a character counts as being. They also cover passes, where BeginPass takes the
 * state of the world, Retake renews it and EndPass returns to live reading once the outermost pass
 * is closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "JudgeWorld.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/Interest.hpp"
#include "domain/entities/EventEntity.hpp"
#include "usecases/event/EventReachabilityFilters.hpp"

namespace vt {
namespace {

using testing::JudgeWorld;
using Filter = ReachabilityFilter;

// The arrange step runs after the event has been opened, so it can edit rows that already exist,
// and before the filters are made.
struct FilterCase {
    std::string name;
    EventKey key;
    std::function<void(JudgeWorld&)> arrange;
    std::optional<Filter> firstFailing;  // none: every filter holds
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages. It has
// to stay in the same namespace as FilterCase to be found.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state: each row builds its own world in the test body, so no row can affect another.
class FilterTable : public ::testing::TestWithParam<FilterCase> {};

// Runs each row twice, live and within a pass, because both ways of reading the world must give
// the same answer.
TEST_P(FilterTable, StopsAtTheFirstFilterThatFails) {
    const FilterCase& c = GetParam();
    JudgeWorld world;
    world.Open(c.key);
    c.arrange(world);
    const EventReachabilityFilters filters = world.MakeFilters();

    const std::optional<Filter> failing = filters.FirstFailingFilter(c.key);

    // An assertion that stops the test, so that below the expected filter has a value whenever the
    // actual one does.
    ASSERT_EQ(failing.has_value(), c.firstFailing.has_value())
        << (failing ? EnumName(*failing) : std::string("none"));
    if (failing) {
        // Names are compared instead of the enum values so that a mismatch prints readable text.
        EXPECT_EQ(EnumName(*failing), EnumName(*c.firstFailing));
    }
    EXPECT_EQ(filters.IsReachable(c.key), !c.firstFailing.has_value());

    // A judging pass takes the world once for every event; the answers are the
    // same.
    const EventReachabilityFilters::PassScope pass(filters);
    const std::optional<Filter> failingInPass = filters.FirstFailingFilter(c.key);
    EXPECT_EQ(failingInPass, failing) << "in a pass";
    EXPECT_EQ(filters.IsReachable(c.key), !c.firstFailing.has_value()) << "in a pass";
}

// The arrange step for rows that need the event just as it was opened.
void Nothing(JudgeWorld&) {}

// The world starts on Satsuki (month index 4) at 12:00, sunny, in the Deck.
const FilterCase Cases[] = {
    {"AnOpenEventPassesEveryFilter", EventKey::D_GOCHISO, Nothing, std::nullopt},

    {"OnlyThePermanentScenesLoaded", EventKey::D_GOCHISO,
     [](JudgeWorld& w) { w.loadedScenes->SceneCount = fakes::FakeLoadedScenes::Title; },
     Filter::PlayInRoom},
    {"AnEventIsPlaying", EventKey::D_GOCHISO,
     [](JudgeWorld& w) { w.scene->ChangeBaseScene(SceneName::Event); }, Filter::NotInEvent},
    {"DoneOnAnotherDay", EventKey::D_GOCHISO,
     [](JudgeWorld& w) { w.event->AddToMap(GameDate::Mutsuki, EventKey::D_GOCHISO); },
     Filter::NotDone},

    {"MonthWindowOfOneMonthOnThatMonth", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // Start and end are the same month and the event still opens, so both bounds are
         // inclusive.
         w.conditions->Rows[EventKey::D_GOCHISO].StartGameDate = GameDate::Satsuki;
         w.conditions->Rows[EventKey::D_GOCHISO].EndGameDate = GameDate::Satsuki;
     },
     std::nullopt},
    {"MonthWindowOfOneMonthTheMonthAfter", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // Uduki is the month before Satsuki, so the window closed one month ago.
         w.conditions->Rows[EventKey::D_GOCHISO].StartGameDate = GameDate::Uduki;
         w.conditions->Rows[EventKey::D_GOCHISO].EndGameDate = GameDate::Uduki;
     },
     Filter::MonthWindow},
    {"MonthWindowOverTheYearsEndNeverOpens", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // One step and then six more take the month index from 4 to 11.
         w.time->DateIncrement();
         for (int i = 0; i < 6; ++i) {
             w.time->DateIncrement();  // Shiwasu
         }
         // The bounds are compared as they stand, without wrapping. Month 11 meets the start of 11
         // but lies past the end of 0, and no month can satisfy both.
         w.conditions->Rows[EventKey::D_GOCHISO].StartGameDate = GameDate::Shiwasu;
         w.conditions->Rows[EventKey::D_GOCHISO].EndGameDate = GameDate::Mutsuki;
     },
     Filter::MonthWindow},

    {"TimeWindowOfOneMinuteAtThatMinute", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // 12:00 plus 360 minutes is exactly 18:00. As with months, both ends of the window count
         // as inside.
         w.time->TimeIncrement(6 * 60);  // 18:00
         w.conditions->Rows[EventKey::D_GOCHISO].StartGameTime = GameTime(18, 0);
         w.conditions->Rows[EventKey::D_GOCHISO].EndGameTime = GameTime(18, 0);
     },
     std::nullopt},
    {"TimeWindowOfOneMinuteAMinuteLate", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // 361 minutes lead to 18:01, one minute past the inclusive end.
         w.time->TimeIncrement(6 * 60 + 1);
         w.conditions->Rows[EventKey::D_GOCHISO].StartGameTime = GameTime(18, 0);
         w.conditions->Rows[EventKey::D_GOCHISO].EndGameTime = GameTime(18, 0);
     },
     Filter::TimeWindow},
    {"TimeWindowOverMidnightNeverOpens", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // 12:00 plus 690 minutes. 23:30 is after the start of 23:00 but also after the end of
         // 01:00, since times do not wrap over midnight either.
         w.time->TimeIncrement(11 * 60 + 30);  // 23:30
         w.conditions->Rows[EventKey::D_GOCHISO].StartGameTime = GameTime(23, 0);
         w.conditions->Rows[EventKey::D_GOCHISO].EndGameTime = GameTime(1, 0);
     },
     Filter::TimeWindow},

    {"OwnCharacterHeldInTheScenario", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // Daikoku is not listed in any row here: the event's own character is checked as well as
         // the sub characters.
         w.Character(CharacterEnum::Daikoku)
             .OverrideField(SceneName::Scenario, OverrideSceneExpired::Day);
     },
     Filter::NobodyHeldInScenario},
    {"SubCharacterHeldInTheScenario", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // The player is listed ahead of Benten, so the check has to get past an entry that has no
         // scene of its own and still find the held character.
         w.contents->Rows[EventKey::D_GOCHISO].SubCharacters = {CharacterEnum::Player,
                                                                CharacterEnum::Benten};
         w.Character(CharacterEnum::Benten)
             .OverrideField(SceneName::Scenario, OverrideSceneExpired::EndOfEvent);
     },
     Filter::NobodyHeldInScenario},
    {"SubCharacterPinnedElsewhere", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // Only a hold in Scenario blocks the event. A pin to any other room, even one lasting the
         // day, does not.
         w.contents->Rows[EventKey::D_GOCHISO].SubCharacters = {CharacterEnum::Benten};
         w.Character(CharacterEnum::Benten)
             .OverrideField(SceneName::Deck, OverrideSceneExpired::Day);
     },
     std::nullopt},
    {"AnEndingGathersEvenTheHeld", EventKey::D_KOWARERUKOTONONAI,
     [](JudgeWorld& w) {
         // Daikoku has to be a candidate or the ending would fail a different filter. With that
         // met, the same hold that blocks an ordinary event is ignored.
         w.event->AddEndingCharacter(CharacterEnum::Daikoku);
         w.Character(CharacterEnum::Daikoku)
             .OverrideField(SceneName::Scenario, OverrideSceneExpired::Day);
     },
     std::nullopt},

    {"TargetStandsInTheEventsRoom", EventKey::H_GOKU,
     [](JudgeWorld& w) {
         w.conditions->Rows[EventKey::H_GOKU].TargetCharacter = CharacterEnum::Hotei;
         w.conditions->Rows[EventKey::H_GOKU].GameFieldCondition = GameField(SceneName::Deck);
         w.positions->Scenes[CharacterEnum::Hotei] = SceneName::Deck;
     },
     std::nullopt},
    {"TargetScheduledElsewhere", EventKey::H_GOKU,
     [](JudgeWorld& w) {
         // No schedule entry is set for Hotei here, and the room he gets by default is not the
         // Deck.
         w.conditions->Rows[EventKey::H_GOKU].TargetCharacter = CharacterEnum::Hotei;
         w.conditions->Rows[EventKey::H_GOKU].GameFieldCondition = GameField(SceneName::Deck);
     },
     Filter::TargetInEventRoom},
    {"TargetPinnedToTheEventsRoom", EventKey::H_GOKU,
     [](JudgeWorld& w) {
         w.conditions->Rows[EventKey::H_GOKU].TargetCharacter = CharacterEnum::Hotei;
         w.conditions->Rows[EventKey::H_GOKU].GameFieldCondition = GameField(SceneName::Deck);
         // The pin takes precedence over the schedule, which on its own would put him elsewhere,
         // as in the row above.
         w.Character(CharacterEnum::Hotei)
             .OverrideField(SceneName::Deck, OverrideSceneExpired::Day);
     },
     std::nullopt},
    {"TargetWithoutARoomIsMetOnlyWhenPlacedNowhere", EventKey::H_GOKU,
     [](JudgeWorld& w) {
         // The row names a target but no room. The target's scene is still compared with the unset
         // condition, so standing in an actual room is a mismatch rather than a pass.
         w.conditions->Rows[EventKey::H_GOKU].TargetCharacter = CharacterEnum::Hotei;
     },
     Filter::TargetInEventRoom},

    {"PrerequisiteDone", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         w.conditions->Rows[EventKey::D_GOCHISO].ExperiencedEvent = {EventKey::D_FURUMAUMONO};
         // Recorded in an earlier month than the current one: a prerequisite counts whichever day
         // it was done.
         w.event->AddToMap(GameDate::Mutsuki, EventKey::D_FURUMAUMONO);
     },
     std::nullopt},
    {"PrerequisiteNotDone", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         w.conditions->Rows[EventKey::D_GOCHISO].ExperiencedEvent = {EventKey::D_FURUMAUMONO};
     },
     Filter::Prerequisites},
    {"PrerequisiteNamingNoEventIsNeverDone", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // An EMPTY entry is not skipped as if there were no prerequisite. It is looked up like
         // any other key, and as it was never done the event stays closed.
         w.conditions->Rows[EventKey::D_GOCHISO].ExperiencedEvent = {EventKey::EMPTY};
     },
     Filter::Prerequisites},

    {"AFlagThatDoesNotHold", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         w.conditions->Rows[EventKey::D_GOCHISO].EventFlags = {"gochiso_ready"};
         w.adv->BoolParams["gochiso_ready"] = false;
     },
     Filter::Flags},

    {"WeatherOfTheDay", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         w.conditions->Rows[EventKey::D_GOCHISO].Weather = Weather(Weather::Type::Rainy);
         w.weather->ChangeWeather(Weather(Weather::Type::Rainy));
     },
     std::nullopt},
    {"WeatherOfAnotherDay", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         // The weather is left as it was, sunny, so a row that asks for rain does not match.
         w.conditions->Rows[EventKey::D_GOCHISO].Weather = Weather(Weather::Type::Rainy);
     },
     Filter::Weather},

    {"RankReached", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         w.conditions->Rows[EventKey::D_GOCHISO].TargetInterest = {
             {CharacterEnum::Benten, RelationshipRank::Orange}};
         // A raise of 60 is just enough for Orange; the next row, with 59, falls short of it.
         w.relationship->Up(CharacterEnum::Benten, Interest(60));
     },
     std::nullopt},
    {"RankMissedByOne", EventKey::D_GOCHISO,
     [](JudgeWorld& w) {
         w.conditions->Rows[EventKey::D_GOCHISO].TargetInterest = {
             {CharacterEnum::Benten, RelationshipRank::Orange}};
         w.relationship->Up(CharacterEnum::Benten, Interest(59));
     },
     Filter::Relationship},

    {"EndingOfACandidate", EventKey::D_KOWARERUKOTONONAI,
     [](JudgeWorld& w) { w.event->AddEndingCharacter(CharacterEnum::Daikoku); }, std::nullopt},
    {"EndingOfAnotherCandidate", EventKey::D_KOWARERUKOTONONAI,
     [](JudgeWorld& w) { w.event->AddEndingCharacter(CharacterEnum::Ebisu); },
     Filter::EndingCandidate},
    {"TheFirstDreamNeedsNoCandidate", EventKey::G_HATSUYUME, Nothing, std::nullopt},

    {"TheNextEventOfTheStory", EventKey::B_SOSURU,
     [](JudgeWorld& w) { w.story->SetNext(EventKey::B_SOSURU); }, std::nullopt},
    {"APendingNextEventBlocksOthers", EventKey::D_GOCHISO,
     [](JudgeWorld& w) { w.story->SetNext(EventKey::B_SOSURU); }, Filter::StoryOrder},
    {"VishamonsSecretMayInterrupt", EventKey::V_KAKUSHIGOTO_P01,
     [](JudgeWorld& w) { w.story->SetNext(EventKey::B_SOSURU); }, std::nullopt},
    {"FirstSectionsAndPartsDoNotCountForTheDay", EventKey::E_TSURUMONO,
     [](JudgeWorld& w) {
         // Four events are done today, but the S01 and P01 entries do not count and D_KURIYA
         // belongs to another character. That leaves one, E_KICHIJOKEKA, which is below the limit
         // of two.
         for (const EventKey done : {EventKey::E_KANNADUKI_S01, EventKey::E_KICHIJOKEKA,
                                     EventKey::E_KICHIJOKEKA_P01, EventKey::D_KURIYA}) {
             w.event->AddToMap(GameDate::Satsuki, done);
         }
     },
     std::nullopt},
    {"TwoEventsOfTheCharacterToday", EventKey::E_TSURUMONO,
     [](JudgeWorld& w) {
         // Here S02 takes the place of D_KURIYA. A second section does count, so together with
         // E_KICHIJOKEKA the character has two events today and a third is refused.
         for (const EventKey done : {EventKey::E_KANNADUKI_S01, EventKey::E_KICHIJOKEKA,
                                     EventKey::E_KICHIJOKEKA_P01, EventKey::E_KANNADUKI_S02}) {
             w.event->AddToMap(GameDate::Satsuki, done);
         }
     },
     Filter::StoryOrder},
    {"TwoEventsOfTheCharacterOnAnotherDay", EventKey::E_TSURUMONO,
     [](JudgeWorld& w) {
         // The same two events that block when done today, now recorded a month earlier: the count
         // covers the current day only.
         w.event->AddToMap(GameDate::Uduki, EventKey::E_KICHIJOKEKA);
         w.event->AddToMap(GameDate::Uduki, EventKey::E_KANNADUKI_S02);
     },
     std::nullopt},
};

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(EventReachabilityFilters, FilterTable, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

// The order of the filters also saves work: the month window fails first, so the scenario engine
// must not be asked about flags at all.
TEST(EventReachabilityFilters, LaterFiltersAreNotEvaluatedOnceOneFails) {
    JudgeWorld world;
    JudgeWorld::Row& row = world.Open(EventKey::D_GOCHISO);
    // A window of Mutsuki alone, while the world stands in Satsuki.
    row.StartGameDate = row.EndGameDate = GameDate::Mutsuki;
    // One plain name and one expression, so that either way of asking the engine would leave a
    // recorded call.
    row.EventFlags = {"gochiso_ready", "affection >= 3"};
    const EventReachabilityFilters filters = world.MakeFilters();

    EXPECT_FALSE(filters.IsReachable(EventKey::D_GOCHISO));
    EXPECT_TRUE(world.adv->TryGetAdvParamCalls.Empty());
    EXPECT_TRUE(world.adv->EvaluateExpressionCalls.Empty());
}

// A missing row is reported as an exception, not as an unreachable event. The filters stay usable
// afterwards, so a caller that goes through many events can catch it key by key.
TEST(EventReachabilityFilters, AMissingConditionRowThrowsForThatKeyOnly) {
    JudgeWorld world;
    world.Open(EventKey::D_GOCHISO);
    world.conditions->Rows.erase(EventKey::D_KURIYA);
    const EventReachabilityFilters filters = world.MakeFilters();

    EXPECT_THROW((void)filters.IsReachable(EventKey::D_KURIYA), std::out_of_range);
    EXPECT_TRUE(filters.IsReachable(EventKey::D_GOCHISO));
}

// The schedule is asked with the current weather and time but with month 0, although the world is
// in month 4. Code that passed the current month would fail here.
TEST(EventReachabilityFilters, SceneOfACharacterIsTheScheduleOfMonthZeroUnlessPinned) {
    JudgeWorld world;
    world.weather->ChangeWeather(Weather(Weather::Type::Snowy));
    world.positions->Scenes[CharacterEnum::Jurojin] = SceneName::Archive;
    const EventReachabilityFilters filters = world.MakeFilters();

    EXPECT_EQ(filters.GetSceneOfCharacter(CharacterEnum::Jurojin), SceneName::Archive);
    const auto& [character, weather, time, month] =
        world.positions->FindCharactersSceneCalls.Last();
    EXPECT_EQ(character, CharacterEnum::Jurojin);
    EXPECT_EQ(weather, Weather(Weather::Type::Snowy));
    EXPECT_EQ(time, GameTime::Noon);
    EXPECT_EQ(month, 0);

    world.Character(CharacterEnum::Jurojin)
        .OverrideField(SceneName::Cockpit, OverrideSceneExpired::Day);
    // The schedule still says Archive; the pin wins over it.
    EXPECT_EQ(filters.GetSceneOfCharacter(CharacterEnum::Jurojin), SceneName::Cockpit);
    // The player has no scheduled scene, so the lookup throws instead of returning a default.
    EXPECT_THROW((void)filters.GetSceneOfCharacter(CharacterEnum::Player), std::out_of_range);
}

// Within a pass, changes to the world stay unseen until it is taken again. The steps build on one
// another, so their order matters.
TEST(EventReachabilityFilters, APassSeesTheWorldAsItWasTakenUntilItIsTakenAgain) {
    JudgeWorld world;
    world.Open(EventKey::D_GOCHISO);
    world.positions->Scenes[CharacterEnum::Jurojin] = SceneName::Archive;
    const EventReachabilityFilters filters = world.MakeFilters();

    filters.BeginPass();
    EXPECT_TRUE(filters.IsReachable(EventKey::D_GOCHISO));
    // The schedule is asked once per pass and character.
    EXPECT_EQ(filters.GetSceneOfCharacter(CharacterEnum::Jurojin), SceneName::Archive);
    // The second question is answered from what the pass remembers, so the fake's call count stays
    // at 1.
    EXPECT_EQ(filters.GetSceneOfCharacter(CharacterEnum::Jurojin), SceneName::Archive);
    EXPECT_EQ(world.positions->FindCharactersSceneCalls.Count(), 1U);

    // An ignition inside the pass: the judge takes the world again.
    world.scene->ChangeBaseScene(SceneName::Event);
    world.event->AddToMap(GameDate::Satsuki, EventKey::D_GOCHISO);
    // An event is now playing and this one is already done, yet the answer is still the one from
    // the start of the pass.
    EXPECT_TRUE(filters.IsReachable(EventKey::D_GOCHISO));
    filters.Retake();
    // After the retake both NotInEvent and NotDone would fail. NotInEvent is reported because it
    // comes earlier in the order.
    EXPECT_EQ(filters.FirstFailingFilter(EventKey::D_GOCHISO), Filter::NotInEvent);

    // A nested pass ends with the world taken again for the outer one.
    filters.BeginPass();
    world.scene->ChangeBaseScene(SceneName::Daily);
    filters.EndPass();
    // Closing the inner pass renewed the state: the base scene is Daily again, so NotInEvent holds
    // and NotDone is the first to fail. The outer pass is still open here.
    EXPECT_EQ(filters.FirstFailingFilter(EventKey::D_GOCHISO), Filter::NotDone);
    filters.EndPass();

    // Outside a pass everything is read live again.
    world.event->Reload(std::make_unique<EventEntity>().get());
    // Reloading from an empty entity removed the done event, and the change shows at once without
    // a retake.
    EXPECT_TRUE(filters.IsReachable(EventKey::D_GOCHISO));
    filters.EndPass();  // one end too many does nothing
    EXPECT_TRUE(filters.IsReachable(EventKey::D_GOCHISO));
}

// A failed lookup must not be remembered as an answer. The second event that needs the same
// character has to throw too, while an event without a target is unaffected.
TEST(EventReachabilityFilters, AScheduleThatFailsInAPassFailsEveryEventThatAsks) {
    JudgeWorld world;
    world.Open(EventKey::D_GOCHISO).TargetCharacter = CharacterEnum::Jurojin;
    world.Open(EventKey::D_KURIYA).TargetCharacter = CharacterEnum::Jurojin;
    world.Open(EventKey::D_FURUMAUMONO);
    world.positions->Scenes.erase(CharacterEnum::Jurojin);  // the schedule lacks him
    const EventReachabilityFilters filters = world.MakeFilters();

    const EventReachabilityFilters::PassScope pass(filters);
    EXPECT_THROW((void)filters.IsReachable(EventKey::D_GOCHISO), std::out_of_range);
    EXPECT_THROW((void)filters.IsReachable(EventKey::D_KURIYA), std::out_of_range);
    EXPECT_TRUE(filters.IsReachable(EventKey::D_FURUMAUMONO));
}

// The event's own character comes first, followed by the sub characters in the order of the row.
TEST(EventReachabilityFilters, EventCharactersAreItsOwnThenTheOthers) {
    JudgeWorld world;
    world.contents->Rows[EventKey::F_MANTEN].SubCharacters = {CharacterEnum::Hotei,
                                                              CharacterEnum::Ebisu};
    const EventReachabilityFilters filters = world.MakeFilters();

    EXPECT_EQ(filters.GetEventCharacters(EventKey::F_MANTEN),
              (std::vector{CharacterEnum::Fukurokuju, CharacterEnum::Hotei, CharacterEnum::Ebisu}));
}

// The row and the player's room are both changed after the filters are made. Outside a pass each
// call reads them afresh, so the answer goes from true to false and back to true.
TEST(EventReachabilityFilters, RoomTestTakesAnyRoomOrTheRoomThePlayerIsIn) {
    JudgeWorld world;
    JudgeWorld::Row& row = world.Open(EventKey::D_GOCHISO);
    const EventReachabilityFilters filters = world.MakeFilters();

    // The opened row sets no room, which here means that any room will do.
    EXPECT_TRUE(filters.IsInEventRoom(EventKey::D_GOCHISO));
    row.GameFieldCondition = GameField(SceneName::Cafeteria);
    EXPECT_FALSE(filters.IsInEventRoom(EventKey::D_GOCHISO));
    world.scene->ChangeFieldScene(SceneName::Cafeteria);
    EXPECT_TRUE(filters.IsInEventRoom(EventKey::D_GOCHISO));
}

}  // namespace
}  // namespace vt
