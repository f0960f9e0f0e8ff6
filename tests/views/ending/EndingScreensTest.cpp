// The year-end ending on its real screens: the ending choice, the credits roll
// and the ending screen, driven by the real ending rules and presenters, from
// the player's pick to the return to the title; then each screen's own rules.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "EndingWorld.hpp"
#include "domain/Interest.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/kit/GradientView.hpp"
#include "ui/kit/ImageOutline.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "views/ending/EndingSelectCharacterPrefab.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
using test::EndingWorld;
using Names = std::vector<std::string>;

// Ends in a slash so that the name of a child can be appended directly. The views themselves are
// looked up by the same path without the slash.
const std::string Credits = "Common/Canvas/Credits/";
const std::string Ending = "Common/Canvas/Ending/";

// Finds the object again on each call, so the text read is the one on screen after the latest
// frame.
std::string TextAt(EndingWorld& world, const std::string& path) {
    return world.harness.Find(path)->Get<ui::Text>()->GetText();
}
// The credit notes fade through their text's alpha, so this tells how far a note has faded in or
// out while TextAt still gives its words.
float AlphaAt(EndingWorld& world, const std::string& path) {
    return world.harness.Find(path)->Get<ui::Text>()->Alpha();
}
ui::UiView& ViewAt(EndingWorld& world, const std::string& path) {
    return *world.harness.Find(path)->Get<ui::UiView>();
}

// Every month of the year, with the titles done in each.
std::map<GameDate, std::vector<std::string>> Year(const std::map<int, std::vector<std::string>>& done = {}) {
    // Months count from 0, so a key of 1 means the second month. Months without titles are entered
    // with an empty list, because the ending screen builds a header for each month it is given.
    std::map<GameDate, std::vector<std::string>> year;
    for (int month = 0; month < 12; ++month) {
        const auto found = done.find(month);
        year[GameDate(month)] = found == done.end() ? std::vector<std::string>{} : found->second;
    }
    return year;
}
// Seven ranks, one for each outline of the crew.
std::vector<RelationshipRank> Ranks(RelationshipRank rank = RelationshipRank::Yellow) {
    return std::vector<RelationshipRank>(7, rank);
}

// Follows one path through all the rules: choice, event, credits, ending screen, title. Each part
// starts from the state the part before it left, so the steps can't be reordered. Where a fake
// stands at the edge, the test itself plays the outside world by completing a pending call or
// sending a signal.
TEST(EndingScreens, TheYearEndsFromThePlayersChoiceToTheTitle) {
    EndingWorld world;
    world.characterInfo->Names[CharacterEnum::Daikoku] = "Daikoku";
    world.characterInfo->Names[CharacterEnum::Ebisu] = "Ebisu";
    world.contents->Rows[EventKey::E_ANATANOSHIAWASE].Title = "Your Happiness";
    world.contents->Rows[EventKey::E_TSURUMONO].Title = "The Catch";
    world.contents->Rows[EventKey::D_GOCHISO].Title = "The Rainy-Day Pot";
    world.endingInfo->Comments[EventKey::E_ANATANOSHIAWASE] = "Side by side at the stern, one rod between you.";
    world.endingInfo->Figures[EventKey::E_ANATANOSHIAWASE] = EndingFigure::Goddess;
    // These two months decide where the titles appear among the rows checked further down.
    world.event->AddToMap(GameDate(2), EventKey::D_GOCHISO);
    world.event->AddToMap(GameDate(4), EventKey::E_TSURUMONO);
    world.relationship->Up(CharacterEnum::Ebisu, Interest(100));
    // The ending screen shows this time down to the minute, as "2026-12-29 18:05".
    world.localClock->Time = MakeLocalDateTime(2026, 12, 29, 18, 5, 0);
    world.systemData->UpdateBgmVolume(1);
    // Daily play, with its music.
    world.scene->ChangeBaseScene(SceneName::Daily);
    world.Run(100ms);
    ASSERT_EQ(world.Music(), Names{"Daily"});
    // Two candidates are offered before the choice opens, and the player later takes the second,
    // so a rule that simply took the first would be caught.
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Daikoku);
    world.commandEndingSelect->AddEndingCharacter(CharacterEnum::Ebisu);

    // The year's last night: the choice plays on an event stage in the bedroom.
    world.event->SelectEnding(GameTime(0, 0));
    world.Run(200ms);
    // The fake keeps the call waiting until the test completes it, so the event stage stays up for
    // as long as the player is choosing.
    ASSERT_EQ(world.eventPresenter->PlayFromLabelAsyncCalls.WaitingCount(), 1U);
    EXPECT_EQ(world.eventPresenter->PlayFromLabelAsyncCalls.Last(), "EndingSelect");
    // The Event scene has taken the place of Daily, while the other three stay loaded.
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "PlayersRoom", "Event"}));

    // The player picks Ebisu's button; the scenario hears the name and goes on.
    ASSERT_TRUE(world.harness.Tap("Scenario/Canvas/EndingSelectPanel/Ebisu"));
    ASSERT_EQ(world.advData->SetEndingCharacterNameCalls.Count(), 1U);
    EXPECT_EQ(world.advData->SetEndingCharacterNameCalls.Last(), std::make_tuple(std::string("Ebisu"), 2));
    // Ends the scenario's playback by hand. The rules then put Daily back and keep the picked
    // character as the ending's only one.
    world.eventPresenter->PlayFromLabelAsyncCalls.Complete();
    world.Run(200ms);
    EXPECT_EQ(world.event->EndingCharacter(), std::set<CharacterEnum>{CharacterEnum::Ebisu});
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "PlayersRoom", "Daily"}));
    EXPECT_EQ(world.Music(), Names{"Daily"});

    // Ebisu's ending event has played: the rooms go, the music changes over a
    // second and the credits roll.
    world.event->CompleteScenario(EventKey::E_ANATANOSHIAWASE);
    world.Run(600ms);
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario"}));
    EXPECT_EQ(ViewAt(world, "Common/Canvas/Credits").State(), ui::UiViewState::Visible);
    // The new track is checked a second later than the scenes, since the change of music takes
    // longer than the credits' fade-in.
    world.Run(1000ms);
    EXPECT_EQ(world.Music(), Names{"Endroll"});
    EXPECT_EQ(TextAt(world, Credits + "LeftTop"), "Story and Design");
    EXPECT_GT(AlphaAt(world, Credits + "LeftTop"), 0.5F);

    // The player skips the rest; the ending screen sums the year up.
    ASSERT_TRUE(world.harness.Tap(Credits + "Skip"));
    world.Run(1200ms);
    EXPECT_EQ(ViewAt(world, "Common/Canvas/Credits").State(), ui::UiViewState::NotVisible);
    // The skip came during the first pair's left note, before its right note was set, so this text
    // is still empty.
    EXPECT_EQ(TextAt(world, Credits + "RightBottom"), "");
    ASSERT_EQ(ViewAt(world, "Common/Canvas/Ending").State(), ui::UiViewState::Visible);
    EXPECT_EQ(TextAt(world, Ending + "Character"), "Ebisu");
    EXPECT_EQ(TextAt(world, Ending + "Title"), "「Your Happiness」");
    EXPECT_EQ(TextAt(world, Ending + "Comment"), "Side by side at the stern, one rod between you.");
    EXPECT_EQ(TextAt(world, Ending + "Date"), "2026-12-29 18:05");
    // The mark is up because this world has not reached the ending before. By the end of the test
    // the system data lists it once.
    EXPECT_TRUE(world.harness.Find(Ending + "Figure/New")->ActiveSelf());
    EXPECT_EQ(world.harness.Find(Ending + "Figure")->Get<ui::Image>()->SpriteKey(), "sprites/endings/goddess");
    const auto rows = test::LiveChildren(*world.harness.Find(Ending + "Events"));
    ASSERT_EQ(rows.size(), 14U);  // twelve months, two events
    // Each month's header is followed by its titles. Headers for months 0, 1 and 2 take rows 0 to
    // 2, so month 2's title is row 3. Headers for months 3 and 4 are rows 4 and 5, so month 4's
    // title is row 6.
    EXPECT_EQ(rows[3]->Get<ui::Text>()->GetText(), "The Rainy-Day Pot");
    EXPECT_EQ(rows[6]->Get<ui::Text>()->GetText(), "The Catch");
    // The expected colour is worked out from the same 100 points that were added at the start, so
    // the check does not depend on where the ranks are divided.
    EXPECT_EQ(world.harness.Find(Ending + "Crew/Ebisu")->Get<ui::ImageOutline>()->OutlineColor(),
              Interest::GetColorFromRelationship(Interest(100).GetRelationshipRank()));

    // Closing the screen returns to the title, whose opening brings its music.
    ASSERT_TRUE(world.harness.Tap(Ending + "Close"));
    world.Run(600ms);
    // The rules ask for the title screen once. The title here is a fake that does not open by
    // itself, so the next line sends the signal that it has opened, and the title's music follows
    // from that.
    EXPECT_EQ(world.title->ShowTitleViewCalls.Count(), 1U);
    world.title->OpenSubject.OnNext();
    world.Run(1200ms);
    EXPECT_EQ(ViewAt(world, "Common/Canvas/Ending").State(), ui::UiViewState::NotVisible);
    // Closing removes the rows as well as hiding the view, so a later ending starts with an empty
    // list.
    EXPECT_TRUE(test::LiveChildren(*world.harness.Find(Ending + "Events")).empty());
    EXPECT_EQ(world.Music(), Names{"Title"});
    EXPECT_EQ(world.systemData->EndingList(), std::vector<EventKey>{EventKey::E_ANATANOSHIAWASE});
}

// The notes come 3.5 seconds apart, left and right in turn, and each text stays in place until its
// own side gets the next one. The sampling times lie the same 3.5 seconds apart, so each row of
// the table differs from the one before it on one side.
TEST(EndingScreens, TheCreditsShowThreePairsOfNotesOneAfterTheOther) {
    EndingWorld world;
    auto roll = world.credits->PlayMovieAsync();
    world.Run(500ms);  // the view fades in
    const struct {
        std::chrono::milliseconds at;  // after the view is shown
        const char* leftTop;
        const char* rightBottom;
    } moments[] = {
        {1500ms, "Story and Design", ""},
        {5000ms, "Story and Design", "The Vantorel crew"},
        {8500ms, "Pictures and Sound", "The Vantorel crew"},
        {12000ms, "Pictures and Sound", "The harbour workshop"},
        {15500ms, "And", "The harbour workshop"},
        {19000ms, "And", "You"},
    };
    auto shown = 0ms;
    for (const auto& moment : moments) {
        // The times count from the moment the view is shown, so each run covers just the
        // difference: 1500 ms first, then 3500 ms for each later row.
        world.Run(moment.at - shown);
        shown = moment.at;
        EXPECT_EQ(TextAt(world, Credits + "LeftTop"), moment.leftTop) << moment.at.count();
        EXPECT_EQ(TextAt(world, Credits + "RightBottom"), moment.rightBottom) << moment.at.count();
    }
    // The last note is up and the roll can still be skipped. The button is switched off once the
    // roll is over.
    EXPECT_TRUE(world.harness.Find(Credits + "Skip")->Get<ui::Button>()->Interactable());
    world.Run(3000ms);  // the last note fades out, then the view
    ASSERT_TRUE(roll.IsCompleted());
    // Result throws if the task failed, so calling it checks that the roll ended well.
    roll.Result();
    EXPECT_EQ(ViewAt(world, "Common/Canvas/Credits").State(), ui::UiViewState::NotVisible);
    EXPECT_FALSE(world.harness.Find(Credits + "Skip")->Get<ui::Button>()->Interactable());
    EXPECT_FLOAT_EQ(AlphaAt(world, Credits + "RightBottom"), 0);
}

// A skip leaves the left note half faded, with its text still set. The second half of the test
// makes sure that this remainder does not flash up when the credits roll again.
TEST(EndingScreens, ASkipDuringTheFirstNoteEndsTheRollAndTheNextStartsUnseen) {
    EndingWorld world;
    auto roll = world.credits->PlayMovieAsync();
    // Half a second for the view to fade in, then one second into the first note.
    world.Run(500ms + 1000ms);
    ASSERT_TRUE(world.harness.Tap(Credits + "Skip"));
    world.Run(600ms);
    ASSERT_TRUE(roll.IsCompleted());
    roll.Result();  // a skip is no failure
    EXPECT_EQ(TextAt(world, Credits + "RightBottom"), "");
    const float left = AlphaAt(world, Credits + "LeftTop");
    EXPECT_GT(left, 0);  // the fade stopped where it stood
    // Three more seconds change nothing, so the fade that was cut short no longer runs behind the
    // closed view.
    world.Run(3000ms);
    EXPECT_FLOAT_EQ(AlphaAt(world, Credits + "LeftTop"), left);

    // Both alphas are read before any frame has passed, so the roll must clear them as it starts
    // and not at its first update.
    auto again = world.credits->PlayMovieAsync();
    EXPECT_FLOAT_EQ(AlphaAt(world, Credits + "LeftTop"), 0);
    EXPECT_FLOAT_EQ(AlphaAt(world, Credits + "RightBottom"), 0);
    world.Run(500ms);
    // The earlier skip is used up: the new roll is still going after the view has faded in.
    EXPECT_FALSE(again.IsCompleted());
}

TEST(EndingScreens, ASkipBeforeTheCreditsAreShownDoesNothing) {
    EndingWorld world;
    auto roll = world.credits->PlayMovieAsync();
    world.Run(100ms);  // the view is still fading in
    // Clicks the button directly and not through a tap on the screen, so the click does not depend
    // on what a tap would hit while the view fades.
    world.harness.Find(Credits + "Skip")->Get<ui::Button>()->Click();
    // This brings the roll to 4.6 seconds, about 4.1 after the view is in. The second note is up
    // by then, so the early click neither ended the roll nor jumped over a note.
    world.Run(4500ms);
    EXPECT_FALSE(roll.IsCompleted());
    EXPECT_EQ(TextAt(world, Credits + "RightBottom"), "The Vantorel crew");
}

// Shows the screen twice in one world. The first year has no events and the second has two, so
// rows left over from the first showing would spoil the second count.
TEST(EndingScreens, TheEndingScreenBuildsAHeaderPerMonthAndFreshRowsEachTime) {
    EndingWorld world;
    int finished = 0;
    auto subscription = world.endingPresenter->FinishObservable().Subscribe([&] { ++finished; });
    auto show = world.endingPresenter->ShowAsync("", "Dream", "", EndingFigure::Human, "2026-12-29 18:05", false,
                                                 Year(), Ranks());
    world.Run(600ms);
    ASSERT_TRUE(show.IsCompleted());
    show.Result();
    EXPECT_EQ(world.endingView->MonthRowCount(), 12U);
    EXPECT_EQ(world.endingView->EventRowCount(), 0U);
    EXPECT_FALSE(world.harness.Find(Ending + "Figure/New")->ActiveSelf());
    // Kept to compare with the second showing, which asks for the same figure and must get the
    // very same sprite.
    const engine::SpriteRef figure = world.harness.Find(Ending + "Figure")->Get<ui::Image>()->Sprite();
    EXPECT_EQ(figure->name, "sprites/endings/human");
    const auto months = test::LiveChildren(*world.harness.Find(Ending + "Events"));
    EXPECT_EQ(months[0]->Get<ui::Image>()->SpriteKey(), "sprites/months/en-01");
    EXPECT_EQ(months[11]->Get<ui::Image>()->SpriteKey(), "sprites/months/en-12");
    EXPECT_EQ(finished, 0);  // shown, not closed

    // Each close is reported, even the second one in a row. The presenter does not filter repeats,
    // so whoever listens must expect them.
    world.endingView->OnClose();
    world.endingView->OnClose();
    EXPECT_EQ(finished, 2);
    // A single frame is enough for the old rows to be gone.
    world.Run(20ms);
    EXPECT_TRUE(test::LiveChildren(*world.harness.Find(Ending + "Events")).empty());

    auto again = world.endingPresenter->ShowAsync("Hotei", "Scales", "", EndingFigure::Human, "", true,
                                                  Year({{0, {"A", "B"}}}), Ranks());
    world.Run(600ms);
    ASSERT_TRUE(again.IsCompleted());
    // Still three after two showings: one for each figure, with nothing loaded a second time.
    EXPECT_EQ(world.endingView->LoadedFigureCount(), 3U);
    EXPECT_EQ(world.harness.Find(Ending + "Figure")->Get<ui::Image>()->Sprite(), figure);
    // Twelve headers and the two titles of month 0. Had the first twelve headers stayed, there
    // would be 26.
    EXPECT_EQ(test::LiveChildren(*world.harness.Find(Ending + "Events")).size(), 14U);
    EXPECT_TRUE(world.harness.Find(Ending + "Figure/New")->ActiveSelf());
}

// Seven different ranks are passed, one for each crew member, so two outlines that were swapped
// would show up as wrong colours.
TEST(EndingScreens, TheOutlinesTakeTheColourOfEachRank) {
    EndingWorld world;
    const std::vector<RelationshipRank> ranks{RelationshipRank::Black, RelationshipRank::Red,
                                              RelationshipRank::Orange, RelationshipRank::Yellow,
                                              RelationshipRank::Green, RelationshipRank::Blue,
                                              RelationshipRank::Transparent};
    auto show = world.endingPresenter->ShowAsync("", "", "", EndingFigure::Evil, "", false, Year(), ranks);
    world.Run(600ms);
    // Listed in the order in which the screen takes its ranks: the name at place i belongs to
    // ranks[i]. Changing either list alone breaks the pairs.
    const char* crew[] = {"Daikoku", "Ebisu", "Benten", "Vishamon", "Hotei", "Fukurokuju", "Jurojin"};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(world.harness.Find(Ending + "Crew/" + crew[i])->Get<ui::ImageOutline>()->OutlineColor(),
                  Interest::GetColorFromRelationship(ranks[i]))
            << crew[i];
    }
}

// Each case is valid but for one argument. The screen has to check all of them before it builds a
// row, or a failed showing would leave half a screen behind.
TEST(EndingScreens, ArgumentsTheScreenHasNoPlaceForFailItBeforeAnythingIsBuilt) {
    const struct {
        const char* what;
        EndingFigure figure;
        std::vector<RelationshipRank> ranks;
    } cases[] = {
        {"a picture beyond the three", static_cast<EndingFigure>(3), Ranks()},
        {"fewer ranks than outlines", EndingFigure::Human, std::vector<RelationshipRank>(6, RelationshipRank::Red)},
        {"a rank beyond the ten", EndingFigure::Human, Ranks(static_cast<RelationshipRank>(10))},
    };
    for (const auto& row : cases) {
        // A new world for each case, so the row count starts at zero and the view starts hidden.
        EndingWorld world;
        auto show = world.endingPresenter->ShowAsync("", "", "", row.figure, "", true, Year({{1, {"x"}}}), row.ranks);
        world.Run(600ms);
        ASSERT_TRUE(show.IsCompleted()) << row.what;
        // The call itself returns normally. The exception waits in the task and comes out when the
        // result is asked for.
        EXPECT_THROW(show.Result(), std::out_of_range) << row.what;
        // The year passed in has twelve months and one title, so zero headers means that building
        // never began.
        EXPECT_EQ(world.endingView->MonthRowCount(), 0U) << row.what;
        EXPECT_EQ(ViewAt(world, "Common/Canvas/Ending").State(), ui::UiViewState::NotVisible) << row.what;
    }
}

// Every 100 ms the rotation grows by 1 and the offset moves by 0.02. The offset turns back at 1
// while the rotation keeps going the same way, so the two are checked apart.
TEST(EndingScreens, TheBackgroundSweepsWhileTheScreenIsOpen) {
    EndingWorld world;
    auto show = world.endingPresenter->ShowAsync("", "", "", EndingFigure::Human, "", false, Year(), Ranks());
    auto* gradient = world.harness.Find("Common/Canvas/Ending")->Get<ui::GradientView>();
    world.Run(100ms);
    EXPECT_FLOAT_EQ(gradient->Rotation(), -180);
    EXPECT_FLOAT_EQ(gradient->Offset(), -1);
    world.Run(5000ms);  // 50 steps more
    // Fifty steps take the rotation from -180 to -130 and the offset from -1 to 0, since 50 times
    // 0.02 is 1.
    EXPECT_FLOAT_EQ(gradient->Rotation(), -130);
    EXPECT_FLOAT_EQ(gradient->Offset(), 0);
    world.Run(5000ms);
    EXPECT_FLOAT_EQ(gradient->Offset(), 1);
    world.Run(5000ms);
    // The offset has reached 1 and come back, which needs another 50 steps for each half.
    EXPECT_FLOAT_EQ(gradient->Offset(), 0);
    world.endingView->OnClose();
    world.Run(1000ms);
    EXPECT_FLOAT_EQ(gradient->Offset(), 0);
    // 150 steps from -180 give -30. The second that ran after the close added none, so closing
    // stops the sweep.
    EXPECT_FLOAT_EQ(gradient->Rotation(), -30);
}

// Both buttons end up with a picture key of the same form, so the key alone can't tell where the
// picture came from. The colour does: a button that loads its own picture is set to plain white,
// while Benten, which got one from the scene, keeps the scene's colour.
TEST(EndingScreens, TheChoiceButtonsLoadTheirPicturesUnlessTheSceneGaveThemOne) {
    EndingWorld world;
    const std::string panel = "Scenario/Canvas/EndingSelectPanel/";
    auto* ebisu = world.harness.Find(panel + "Ebisu")->Get<ui::Image>();
    EXPECT_EQ(ebisu->SpriteKey(), "sprites/icons/ebisu");
    EXPECT_EQ(ebisu->GetColor(), (engine::Color{1, 1, 1, 1}));
    auto* benten = world.harness.Find(panel + "Benten")->Get<ui::Image>();
    EXPECT_EQ(benten->SpriteKey(), "sprites/icons/benten");
    EXPECT_NE(benten->GetColor(), (engine::Color{1, 1, 1, 1}));

    std::vector<CharacterEnum> picked;
    auto subscription =
        world.endingSelectPresenter->CharacterObservable().Subscribe([&](CharacterEnum c) { picked.push_back(c); });
    // Picks from all the buttons arrive in one stream, in the order of the taps. The repeated pick
    // of Benten comes through again.
    ASSERT_TRUE(world.harness.Tap(panel + "Benten"));
    ASSERT_TRUE(world.harness.Tap(panel + "Daikoku"));
    ASSERT_TRUE(world.harness.Tap(panel + "Benten"));
    EXPECT_EQ(picked, (std::vector<CharacterEnum>{CharacterEnum::Benten, CharacterEnum::Daikoku,
                                                  CharacterEnum::Benten}));
}

}  // namespace
}  // namespace vt
