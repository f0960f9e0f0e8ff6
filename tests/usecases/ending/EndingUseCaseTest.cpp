// The endings in a whole world: candidates named by the scenario, the
// selection at the year's end, the credits and the ending screen after an
// ending event, the return to the title, and each of them failing part-way.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Interest.hpp"
#include "log/Log.hpp"
#include "support/playthrough/PlayWorld.hpp"
#include "usecases/ending/EndingUseCase.hpp"

namespace vt {
namespace {

using testing::PlayWorld;
using Names = std::vector<std::string>;
using Characters = std::vector<CharacterEnum>;
using CharacterSet = std::set<CharacterEnum>;

// These two scenes are what remains loaded once a playthrough's own scenes are gone, so the
// credits and the title are both checked against the same list.
const Names TitleScenes{"Common", "Scenario"};

// The ending event of a character opens on the first morning of the new year.
void OpenEnding(PlayWorld& world, EventKey key) {
    // Indexing creates the row when the key has none yet, so the helper works for keys the world
    // does not know.
    PlayWorld::ConditionRow& row = world.conditions->Rows[key];
    // The row goes back to its defaults first, so that no other condition it may have held can
    // keep the ending shut.
    row = PlayWorld::ConditionRow{};
    // Start and end are equal, which narrows the window to a single day, and the next line does
    // the same for the time. An ending opened this way can only start if the clock has really
    // reached the new year's first morning.
    row.StartGameDate = row.EndGameDate = GameDate::Mutsuki;
    row.StartGameTime = row.EndGameTime = GameTime::InitialTime;
    // The content row places the ending in the Deck. A test that finds Deck under the Event scene
    // therefore knows that the move away from the bedroom took place.
    world.contents->Rows[key] = PlayWorld::Content(SceneName::Deck, SceneName::Deck);
}

// The two records differ on purpose: the event side holds a set, so Benten named twice counts
// once, while the saved list gets an entry per call, three here. Code that narrows the saved list
// has to expect duplicates.
TEST(Ending, ARepeatedCandidateCountsOnceAndIsSavedEachTime) {
    PlayWorld world;
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Benten);
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Benten);
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Hotei);
    EXPECT_EQ(world.event->EndingCharacter(),
              (CharacterSet{CharacterEnum::Benten, CharacterEnum::Hotei}));
    EXPECT_EQ(world.saveData->EndingCharacterList,
              (Characters{CharacterEnum::Benten, CharacterEnum::Benten, CharacterEnum::Hotei}));
}

TEST(Ending, ThePickGoesToTheScenarioWithTheCharactersName) {
    log::Capture capture;
    PlayWorld world;
    world.characterInfo->Names[CharacterEnum::Ebisu] = "Ebisu";
    world.endingSelect->CharacterSubject.OnNext(CharacterEnum::Ebisu);
    // Without a row the scenario is still released, with no name.
    world.endingSelect->CharacterSubject.OnNext(CharacterEnum::Jurojin);
    // The number sent along with the name is the one the scenario later answers with: 2 stands for
    // Ebisu here and in the picks below. It has to be right even when the name is empty, as for
    // Jurojin with 7.
    EXPECT_EQ(world.advData->SetEndingCharacterNameCalls.All(),
              (std::vector<std::tuple<std::string, std::int32_t>>{{"Ebisu", 2}, {"", 7}}));
    EXPECT_EQ(capture.Count(log::Severity::Warning, "Jurojin"), 1);
}

// The selection at the year's end, by what the scenario answers.
struct Pick {
    // The name becomes the last part of the generated test's name, so it must be unique and made
    // of letters, digits or underscores only.
    const char* name;
    // The value of "ending_character" when the scenario ends; none: no value.
    std::optional<std::int32_t> answer;
    // The value may well be set, but reading it fails. Such a row must end like one without a
    // value.
    bool lookupFails;
    // The set of candidates left on the event side, without duplicates.
    CharacterSet remaining;
    // The saved list afterwards, which keeps duplicates of the picked character.
    Characters saved;
};

class EndingSelection : public ::testing::TestWithParam<Pick> {};

TEST_P(EndingSelection, NarrowsTheCandidatesAndTheSavedListToThePick) {
    const Pick& pick = GetParam();
    PlayWorld world;
    // HP starts well below the maximum, so the full HP checked at the end can only come from the
    // night's rest.
    world.SetHp(30);
    // Shiwasu is the last day of the year, so going to bed now leads over the year's end, which is
    // what brings up the selection.
    world.SetClock(GameDate::Shiwasu, GameTime(22, 0));
    // Daikoku is named twice so that the saved list reads Daikoku, Ebisu, Daikoku. Narrowing must
    // filter that list, not replace it by the single pick.
    for (const CharacterEnum candidate :
         {CharacterEnum::Daikoku, CharacterEnum::Ebisu, CharacterEnum::Daikoku}) {
        world.commandEndingSelect->AddEndingCharacter(candidate);
    }
    world.GoToBed();
    // Settling runs the night up to the point where it waits for the selection scenario, which
    // stays open until the test completes it.
    world.Settle();

    // The selection scenario plays on an event stage in the bedroom.
    ASSERT_EQ(world.eventPresenter->PlayFromLabelAsyncCalls.WaitingCount(), 1u);
    EXPECT_EQ(world.eventPresenter->PlayFromLabelAsyncCalls.Last(), "EndingSelect");
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "PlayersRoom", "Event"}));
    // Play has to stay paused while the scenario runs, or the clock could move on during the
    // selection.
    EXPECT_FALSE(world.IsPlayRunning());
    if (pick.answer) {
        // The answer must be in place before the scenario is completed below, since it is read
        // when the scenario ends. Rows without an answer leave the parameter absent, which is not
        // the same as a 0.
        world.advData->IntParams["ending_character"] = *pick.answer;
    }
    if (pick.lookupFails) {
        world.advData->FailingLookups.insert("ending_character");
    }
    world.eventPresenter->PlayFromLabelAsyncCalls.Complete();
    world.Settle();

    // With the answer 2 the set Daikoku, Ebisu shrinks to Ebisu, and the saved list of three
    // shrinks to its one Ebisu entry.
    EXPECT_EQ(world.event->EndingCharacter(), pick.remaining);
    EXPECT_EQ(world.saveData->EndingCharacterList, pick.saved);
    // The number is reset once whatever the answer was, also when the lookup failed, so that no
    // old pick stays behind in the scenario's data.
    EXPECT_EQ(world.advData->ResetEndingCharacterNumberCalls.Count(), 1u);
    // The night is over: the new year's first morning, full HP, play runs
    // (no ending event is open here).
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "PlayersRoom", "Daily"}));
    EXPECT_EQ(world.Today(), GameDate::Mutsuki);
    EXPECT_EQ(world.Now(), GameTime::InitialTime);
    EXPECT_EQ(world.hp->Value(), world.hp->MaxHp());
    EXPECT_TRUE(world.IsPlayRunning());
    // In darkens the screen and Out reveals it. One pair for the whole night means that the
    // morning is revealed once, with no second fade for the way back from the event stage.
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), (std::vector<Fade>{Fade::In, Fade::Out}));
}

// All rows start from the saved list Daikoku, Ebisu, Daikoku. The answer 1 leaves one Daikoku in
// the set but two in the list, and 2 leaves one Ebisu in both. The answers 0, 5 and 42 match no
// candidate, so both records end up empty, just as with a missing value or a failed lookup.
INSTANTIATE_TEST_SUITE_P(
    Picks, EndingSelection,
    ::testing::Values(
        Pick{"Ebisu", 2, false, CharacterSet{CharacterEnum::Ebisu}, Characters{CharacterEnum::Ebisu}},
        Pick{"DaikokuKeepsBothSavedEntries", 1, false, CharacterSet{CharacterEnum::Daikoku},
             Characters{CharacterEnum::Daikoku, CharacterEnum::Daikoku}},
        // No pick: only the ending for nobody can follow.
        Pick{"Nobody", 0, false, CharacterSet{}, Characters{}},
        Pick{"NoValue", std::nullopt, false, CharacterSet{}, Characters{}},
        Pick{"FailedLookup", 2, true, CharacterSet{}, Characters{}},
        // A number that names no character counts as no pick.
        Pick{"NoSuchCharacter", 42, false, CharacterSet{}, Characters{}},
        // A character who was never a candidate cannot be chosen either.
        Pick{"NotACandidate", 5, false, CharacterSet{}, Characters{}}),
    [](const ::testing::TestParamInfo<Pick>& info) { return info.param.name; });

// Three endings are open at the same moment, so only the pick can decide which one plays. The
// night must hand over to that ending without starting daily play in between.
TEST(EndingSelection, TheChosenEndingStartsAtTheNewTimeAndKeepsPlayPaused) {
    PlayWorld world;
    world.SetClock(GameDate::Shiwasu, GameTime(22, 0));
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Daikoku);
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Ebisu);
    OpenEnding(world, EventKey::D_KOWARERUKOTONONAI);
    OpenEnding(world, EventKey::E_HINOMIKO);
    OpenEnding(world, EventKey::G_HATSUYUME);
    world.GoToBed();
    world.Settle();
    // The pick arrives through the selection's own subject while the scenario is still waiting,
    // not by writing the parameter as above. It has to come before the completion, which is when
    // the candidates are narrowed.
    world.endingSelect->CharacterSubject.OnNext(CharacterEnum::Ebisu);
    world.eventPresenter->PlayFromLabelAsyncCalls.Complete();
    world.Settle();

    // Comparing the whole list of calls also proves that neither Daikoku's ending nor the third
    // open one was started besides Ebisu's.
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(), std::vector<EventKey>{EventKey::E_HINOMIKO});
    EXPECT_FALSE(world.IsPlayRunning());
    // The bedroom and the daily scene are both gone: the ending's own place, the Deck, is loaded
    // with the event stage on top.
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Deck", "Event"}));
}

// A failure is handled differently from an empty answer. No pick clears the candidates, but a
// scenario that broke down leaves them as they were, so the player can still get one of their
// endings.
TEST(EndingSelection, AFailedScenarioReleasesTheStageAndStillEndsTheNight) {
    log::Capture capture;
    PlayWorld world;
    world.SetClock(GameDate::Shiwasu, GameTime(22, 0));
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Daikoku);
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Ebisu);
    // Both candidates' endings are open, so the result shows a preference and not merely the only
    // ending possible.
    OpenEnding(world, EventKey::D_KOWARERUKOTONONAI);
    OpenEnding(world, EventKey::E_HINOMIKO);
    // Ebisu ranks first, so the judge prefers Ebisu's ending of the two left.
    world.relationship->Up(CharacterEnum::Ebisu, Interest(40));
    world.GoToBed();
    world.Settle();
    world.eventPresenter->PlayFromLabelAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("chapter missing")));
    world.Settle();

    // The stage must be released although the scenario never ended normally, or the next event
    // could not use it.
    EXPECT_EQ(world.eventPresenter->EndEventCalls.Count(), 1u);
    EXPECT_EQ(world.advData->ResetEndingCharacterNumberCalls.Count(), 1u);
    // Nothing was narrowed: the two candidates from before the night are both still there.
    EXPECT_EQ(world.event->EndingCharacter(),
              (CharacterSet{CharacterEnum::Daikoku, CharacterEnum::Ebisu}));
    EXPECT_EQ(world.Today(), GameDate::Mutsuki);
    EXPECT_EQ(world.Now(), GameTime::InitialTime);
    EXPECT_EQ(world.hp->Value(), world.hp->MaxHp());
    // An ending still starts: the one of the best-ranked candidate.
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(), std::vector<EventKey>{EventKey::E_HINOMIKO});
    // The failure is logged once as an error and goes no further, which is why the night can
    // finish.
    EXPECT_EQ(capture.Count(log::Severity::Error, "chapter missing"), 1);
}

// Here the night breaks off earlier than in the case above: the stage itself is missing, so no
// scenario starts and there is nothing to release.
TEST(EndingSelection, AStageThatFailsToLoadGoesBackToDailyPlay) {
    log::Capture capture;
    PlayWorld world;
    world.SetClock(GameDate::Shiwasu, GameTime(22, 0));
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Daikoku);
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Ebisu);
    // The failure has to be set up before going to bed, because the stage is loaded during the
    // night.
    world.scenes->FailingLoads.insert("Event");
    world.GoToBed();
    world.Settle();

    EXPECT_TRUE(world.eventPresenter->PlayFromLabelAsyncCalls.Empty());
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "PlayersRoom", "Daily"}));
    EXPECT_EQ(world.Today(), GameDate::Mutsuki);
    EXPECT_TRUE(world.IsPlayRunning());
    // A failed load must not leave the transit marked as busy after the night is over.
    EXPECT_FALSE(world.transit->IsBusy());
    // The screen was already dark when the load failed, so the closing Out is needed or the player
    // would be left in front of a black screen.
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), (std::vector<Fade>{Fade::In, Fade::Out}));
}

// The ending sequence after an ending event's scenario.
class EndingSequence : public ::testing::Test {
protected:
    // The world is declared below but is built before this body runs, so it can be used here. A
    // new fixture is made for every test, so changes to the tables do not carry over.
    EndingSequence() {
        world.SetClock(GameDate::Mutsuki, GameTime::InitialTime);
        world.characterInfo->Names[CharacterEnum::Daikoku] = "Daikoku";
        world.contents->Rows[EventKey::D_KOWARERUKOTONONAI].Title = "Unbreakable";
        world.contents->Rows[EventKey::D_GOCHISO].Title = "A Feast";
        world.contents->Rows[EventKey::E_TSURUMONO].Title = "The Catch";
        // An event with an empty title: it is done like the others but must be missing from the
        // list of the year.
        world.contents->Rows[EventKey::B_AYATSURUMONO].Title = "";
        world.endingInfo->Comments[EventKey::D_KOWARERUKOTONONAI] = "Stayed together";
        world.endingInfo->Figures[EventKey::D_KOWARERUKOTONONAI] = EndingFigure::Goddess;
        // The year's history covers three cases: titled events on Kisaragi and Yayoi, one without
        // a title on Kisaragi, and the ending itself on Mutsuki.
        world.event->AddToMap(GameDate::Kisaragi, EventKey::D_GOCHISO);
        world.event->AddToMap(GameDate::Kisaragi, EventKey::B_AYATSURUMONO);
        world.event->AddToMap(GameDate::Yayoi, EventKey::E_TSURUMONO);
        world.event->AddToMap(GameDate::Mutsuki, EventKey::D_KOWARERUKOTONONAI);
        // Two characters get different amounts and the other five none, so a rank in the wrong
        // place would show up.
        world.relationship->Up(CharacterEnum::Daikoku, Interest(75));
        world.relationship->Up(CharacterEnum::Hotei, Interest(12));
        world.localClock->Time = MakeLocalDateTime(2024, 3, 5, 9, 7, 30);
        // Play is paused beforehand, as it is while an event runs, because the tests complete the
        // ending's scenario without having started it.
        world.signalBus->Fire<PauseSignal>();
    }

    PlayWorld world{SceneName::Deck};
};

TEST_F(EndingSequence, RollsTheCreditsAndSumsTheYearUp) {
    std::vector<BgmTitle> music;
    // The list is declared before the subscription and so is destroyed after it. The lambda holds
    // a reference to the list and needs it alive that long.
    auto listening =
        world.audio->PlayBgmObservable().Subscribe([&music](BgmTitle bgm) { music.push_back(bgm); });
    // The credits are kept waiting so that the state in the middle of the sequence can be looked
    // at. Without this line they finish at once, as in the tests below.
    world.endingPresenter->PlayAsyncCalls.CompleteLater();
    world.event->CompleteScenario(EventKey::D_KOWARERUKOTONONAI);
    world.Settle();

    // The playthrough's scenes are gone and the screen shows the credits.
    EXPECT_EQ(world.scenes->Names(), TitleScenes);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), std::vector<Fade>{Fade::Out});
    EXPECT_EQ(music, std::vector<BgmTitle>{BgmTitle::EndCreditRoll});
    ASSERT_EQ(world.endingPresenter->PlayAsyncCalls.WaitingCount(), 1u);
    // The ending screen may not appear while the credits are still rolling.
    EXPECT_TRUE(world.endingPresenter->ShowAsyncCalls.Empty());
    // Five minutes pass during the credits. The time text below must still say 09:07 and not
    // 09:12, which shows that the time was taken at the start.
    world.localClock->Advance(std::chrono::minutes(5));
    world.endingPresenter->PlayAsyncCalls.Complete();

    ASSERT_EQ(world.endingPresenter->ShowAsyncCalls.Count(), 1u);
    // The names are bound by position, so their order must follow the arguments of the recorded
    // call. The tests below reach the same values by index, for example 5 for isNew.
    const auto& [name, title, comment, figure, timeText, isNew, eventMap, ranks] =
        world.endingPresenter->ShowAsyncCalls.Last();
    EXPECT_EQ(name, "Daikoku");
    EXPECT_EQ(title, "Unbreakable");
    EXPECT_EQ(comment, "Stayed together");
    EXPECT_EQ(figure, EndingFigure::Goddess);
    // The device's clock when the ending began, in the text language (Japanese).
    EXPECT_EQ(timeText, "2024年03月05日 09:07");
    // The list of endings did not hold this one when the sequence began. It does by the end of the
    // test, so newness must not be judged by the finished list.
    EXPECT_TRUE(isNew);
    // Every day, with the titles of its events that are no endings and have one.
    ASSERT_EQ(eventMap.size(), 12u);
    // Mutsuki had only the ending, which is left out, so the day is there but empty.
    EXPECT_TRUE(eventMap.at(GameDate::Mutsuki).empty());
    // Two events were done on Kisaragi, and the one without a title is dropped.
    EXPECT_EQ(eventMap.at(GameDate::Kisaragi), std::vector<std::string>{"A Feast"});
    EXPECT_EQ(eventMap.at(GameDate::Yayoi), std::vector<std::string>{"The Catch"});
    // The ranks come in the order of the characters' numbers. The first is Daikoku's, from an
    // interest of 75, the fifth is Hotei's, from 12, and those who gained nothing are Transparent.
    EXPECT_EQ(ranks, (std::vector<RelationshipRank>{
                         RelationshipRank::Red, RelationshipRank::Transparent,
                         RelationshipRank::Transparent, RelationshipRank::Transparent,
                         RelationshipRank::Purple, RelationshipRank::Transparent,
                         RelationshipRank::Transparent}));
    EXPECT_EQ(world.systemData->EndingList(), std::vector<EventKey>{EventKey::D_KOWARERUKOTONONAI});
}

TEST_F(EndingSequence, ASecondViewingIsNotNewAndTheScreenWaitsForTheEndingTable) {
    // The ending is put on the list before the sequence runs, which makes this the second viewing.
    world.systemData->UpdateEndingList(EventKey::G_HATSUYUME);
    world.contents->Rows[EventKey::G_HATSUYUME].Title = "First Dream";
    world.endingInfo->Comments[EventKey::G_HATSUYUME] = "A dream";
    world.endingInfo->Figures[EventKey::G_HATSUYUME] = EndingFigure::Human;
    // The table is marked as not loaded. The sequence has to wait for it, since the comment and
    // the figure come from there.
    world.endingInfo->Ready = false;
    world.event->CompleteScenario(EventKey::G_HATSUYUME);
    world.Settle();
    EXPECT_TRUE(world.endingPresenter->ShowAsyncCalls.Empty());

    world.endingInfo->Ready = true;
    // One frame is enough, so the wait checks the table frame by frame.
    world.Frames(1);
    ASSERT_EQ(world.endingPresenter->ShowAsyncCalls.Count(), 1u);
    const auto& shown = world.endingPresenter->ShowAsyncCalls.Last();
    // The player's own ending shows no character.
    EXPECT_EQ(std::get<0>(shown), "");
    EXPECT_EQ(std::get<1>(shown), "First Dream");
    EXPECT_FALSE(std::get<5>(shown));
    // Seeing the ending again adds no second entry.
    EXPECT_EQ(world.systemData->EndingList(), std::vector<EventKey>{EventKey::G_HATSUYUME});
}

TEST_F(EndingSequence, ClosingTheScreenReturnsToTheTitleWithTheWorldReset) {
    world.event->CompleteScenario(EventKey::D_KOWARERUKOTONONAI);
    world.Settle();
    // The screen must be up before it can be closed, which is why the world is settled first. The
    // second settling then carries the return to the title.
    world.endingPresenter->FinishSubject.OnNext({});
    world.Settle();
    EXPECT_EQ(world.scenes->Names(), TitleScenes);
    EXPECT_EQ(world.player->GameField().SceneName(), SceneName::Common);
    EXPECT_EQ(world.title->ShowTitleViewCalls.Count(), 1u);
    // A new game's world: no event done, no candidate, the first day at noon.
    EXPECT_TRUE(world.DoneOn(1).empty());
    EXPECT_TRUE(world.event->EndingCharacter().empty());
    EXPECT_EQ(world.Today(), GameDate::Mutsuki);
    // The fixture set the clock to the first morning, so noon proves a real reset and not just an
    // untouched clock.
    EXPECT_EQ(world.Now(), GameTime::Noon);
    // What persists across playthroughs stays.
    EXPECT_EQ(world.systemData->EndingList(), std::vector<EventKey>{EventKey::D_KOWARERUKOTONONAI});
}

TEST_F(EndingSequence, MissingRowsShowEmptyTexts) {
    log::Capture capture;
    world.characterInfo->Names.clear();
    world.endingInfo->Comments.clear();
    world.endingInfo->Figures.clear();
    world.event->CompleteScenario(EventKey::D_KOWARERUKOTONONAI);
    world.Settle();
    ASSERT_EQ(world.endingPresenter->ShowAsyncCalls.Count(), 1u);
    const auto& shown = world.endingPresenter->ShowAsyncCalls.Last();
    EXPECT_EQ(std::get<0>(shown), "");
    EXPECT_EQ(std::get<2>(shown), "");
    // Human is the figure shown when the table has none for the ending.
    EXPECT_EQ(std::get<3>(shown), EndingFigure::Human);
    // Three tables are empty but only two warnings are expected, so one of the misses adds none of
    // its own.
    EXPECT_EQ(capture.Count(log::Severity::Warning), 2);
}

TEST_F(EndingSequence, FailedCreditsStillCountTheEndingAndReturnToTheTitle) {
    log::Capture capture;
    world.endingPresenter->PlayAsyncCalls.CompleteLater();
    world.event->CompleteScenario(EventKey::D_KOWARERUKOTONONAI);
    world.Settle();
    world.endingPresenter->PlayAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("no credits")));
    world.Settle();
    // The ending counts as seen although its screen never appears: the player has finished it, and
    // broken credits must not take that away.
    EXPECT_EQ(world.systemData->EndingList(), std::vector<EventKey>{EventKey::D_KOWARERUKOTONONAI});
    EXPECT_TRUE(world.endingPresenter->ShowAsyncCalls.Empty());
    EXPECT_EQ(world.title->ShowTitleViewCalls.Count(), 1u);
    EXPECT_EQ(world.scenes->Names(), TitleScenes);
    EXPECT_EQ(capture.Count(log::Severity::Error, "no credits"), 1);
}

TEST_F(EndingSequence, AFailedRevealIsTriedAgainOnTheWayToTheTitle) {
    log::Capture capture;
    // The fades are held back so that the first can fail and the second succeed. Fades that
    // complete at once could not show the difference.
    world.fades->TransitionAsyncCalls.CompleteLater();
    world.event->CompleteScenario(EventKey::D_KOWARERUKOTONONAI);
    world.Settle();
    // The fade that should reveal the credits fails; the one of the way back works.
    world.fades->TransitionAsyncCalls.Fail(std::make_exception_ptr(std::runtime_error("no fade")));
    // The second fade is waiting right after the failure. This has to hold before the next line,
    // which completes it.
    ASSERT_EQ(world.fades->TransitionAsyncCalls.WaitingCount(), 1u);
    world.fades->TransitionAsyncCalls.Complete();
    world.Settle();
    // Out twice, with no In between: the screen was still dark after the failure, so the way back
    // only has to reveal it.
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), (std::vector<Fade>{Fade::Out, Fade::Out}));
    EXPECT_EQ(world.systemData->EndingList(), std::vector<EventKey>{EventKey::D_KOWARERUKOTONONAI});
    EXPECT_EQ(world.title->ShowTitleViewCalls.Count(), 1u);
}

TEST(Ending, TheTimeTextFollowsTheLanguage) {
    // With 59 seconds the result would be 09:08 if the time were rounded. The seconds are cut off,
    // and month, day and hour are filled up to two digits.
    const LocalDateTime time = MakeLocalDateTime(2024, 3, 5, 9, 7, 59);
    EXPECT_EQ(EndingUseCase::FormatTimeText(time, true), "2024年03月05日 09:07");
    EXPECT_EQ(EndingUseCase::FormatTimeText(time, false), "2024-03-05 09:07");
    EXPECT_EQ(EndingUseCase::FormatTimeText(MakeLocalDateTime(2031, 12, 31, 23, 59, 0), false),
              "2031-12-31 23:59");
}

}  // namespace
}  // namespace vt
