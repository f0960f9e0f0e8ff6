// The reactions of the event stage to the scenario's HP, weather, effect,
// fade, text-input, camera and forced-room commands: what each does to the
// game state and to the event snapshot, and that the text-input command is
// answered on every path.

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "StageWorld.hpp"
#include "domain/OverrideSceneInfo.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

using testing::StageWorld;

// The stage is built for every test, so its receivers are listening before the first command is
// sent. The world is declared last in the class but exists before the constructor's body runs.
class EventInputReceiverTest : public ::testing::Test {
protected:
    EventInputReceiverTest() { world.BuildStage(); }

    // The answer the waiting "_input" command would take: the holder's text.
    std::optional<std::string> Answer() const {
        // This is the last text the holder got, not a sign that a new one came. Tests that expect
        // an answer to replace an older one reset the holder first.
        return world.commandInput->InputValueReactiveProperty().Value();
    }

    StageWorld world;
};

// HP before and after one command, with a maximum of 100.
struct HpCase {
    const char* name;
    HpStatus status;
    std::int32_t amount;
    std::int32_t before;
    std::int32_t after;
};

TEST_F(EventInputReceiverTest, HpCommandRaisesOrLowersHpByItsDirection) {
    // Lowering 100 by 30 gives 70. Raising 50 by 80 would give 130 and stops at 100, and lowering
    // 40 by 500 stops at 1, so an event cannot bring HP to 0.
    const HpCase cases[] = {
        {"lower", HpStatus::Down, 30, 100, 70},
        {"raise", HpStatus::Up, 20, 50, 70},
        {"raise stops at the maximum", HpStatus::Up, 80, 50, 100},
        {"inside an event HP stops at 1", HpStatus::Down, 500, 40, 1},
        {"raise by nothing", HpStatus::Up, 0, 50, 50},
    };
    for (const HpCase& row : cases) {
        SCOPED_TRACE(row.name);
        const HpEntity start(Hp(row.before), Hp(100));
        // Reloading sets the start value without building a new stage. It comes before the
        // subscription, so the list below holds only what the command publishes.
        world.hp->Reload(&start);
        std::vector<std::int32_t> published;
        auto watch = world.hp->ChangeHpObservable().Subscribe(
            [&](const Hp& hp) { published.push_back(hp.GetIntValue()); });

        world.commandChangeHp->ChangeHp(row.status, Hp(row.amount));
        EXPECT_EQ(world.hp->Value().GetIntValue(), row.after);
        // Every command publishes the HP, a change by nothing included.
        EXPECT_EQ(published, std::vector<std::int32_t>{row.after});
    }
}

// The days are numbers from 0 to 11, and the expected weather is given for both days the game
// keeps.
struct WeatherCase {
    const char* name;
    std::int32_t today;
    std::int32_t date;
    Weather::Type expectedToday;
    Weather::Type expectedTomorrow;
};

TEST_F(EventInputReceiverTest, WeatherCommandSetsTodayOrTomorrowAndIgnoresOtherDays) {
    // With day 3 as today, 3 sets today and 4 sets tomorrow, while 2 and 6 change nothing. After
    // day 11 comes day 0, so tomorrow has to be worked out with a wrap and not by adding one.
    const WeatherCase cases[] = {
        {"today", 3, 3, Weather::Type::Rainy, Weather::Type::Sunny},
        {"tomorrow", 3, 4, Weather::Type::Sunny, Weather::Type::Rainy},
        {"tomorrow of the last month is the first", 11, 0, Weather::Type::Sunny,
         Weather::Type::Rainy},
        {"a stale day", 3, 6, Weather::Type::Sunny, Weather::Type::Sunny},
        {"yesterday", 3, 2, Weather::Type::Sunny, Weather::Type::Sunny},
    };
    for (const WeatherCase& row : cases) {
        SCOPED_TRACE(row.name);
        const TimeEntity clock(world.scheduler, GameDate(row.today), GameTime(10, 0));
        world.time->Reload(&clock);
        // Both days start sunny in every row, so a rainy one can only come from the command.
        const WeatherEntity sunny{Weather(Weather::Type::Sunny), Weather(Weather::Type::Sunny)};
        world.weather->Reload(&sunny);

        world.commandChangeWeather->SetWeather(Weather(Weather::Type::Rainy), GameDate(row.date));
        EXPECT_EQ(world.weather->TodayWeather(), Weather(row.expectedToday));
        EXPECT_EQ(world.weather->TomorrowWeather(), Weather(row.expectedTomorrow));
    }
}

TEST_F(EventInputReceiverTest, EffectsReachTheSnapshotOnlyOnceShownWithTheHoldersValuesThen) {
    // The three lists belong together by position: Bloom has 0.3 and no option, Blur has 0.7 and
    // "warm". The last value is not part of the snapshot.
    world.commandEffect->Activate({ImageEffect::Bloom, ImageEffect::Blur}, {0.3f, 0.7f},
                                  {"", "warm"}, 0.5f);
    ASSERT_EQ(world.effects->ActivateAsyncCalls.Count(), 1U);
    EXPECT_EQ(world.effects->ActivateAsyncCalls.Last(),
              std::make_tuple(std::vector<ImageEffect>{ImageEffect::Bloom, ImageEffect::Blur},
                              std::vector<float>{0.3f, 0.7f}, std::vector<std::string>{"", "warm"},
                              0.5f));
    EXPECT_TRUE(world.saveData->EventSaveData.ImageEffects.empty()) << "not shown yet";

    // The snapshot is written only now. A save made while the effects are still coming up would
    // not contain them.
    world.effects->ActivateAsyncCalls.Complete();
    const EventSaveData& snapshot = world.saveData->EventSaveData;
    EXPECT_EQ(snapshot.ImageEffects,
              (std::vector<ImageEffect>{ImageEffect::Bloom, ImageEffect::Blur}));
    EXPECT_EQ(snapshot.EffectIntensities, (std::vector<float>{0.3f, 0.7f}));
    EXPECT_EQ(snapshot.EffectOptions, (std::vector<std::string>{"", "warm"}));
}

TEST_F(EventInputReceiverTest, EffectThatFailsMirrorsNothingAndTheNextStillWorks) {
    log::Capture capture;
    world.commandEffect->Activate({ImageEffect::Bloom}, {0.5f}, {""}, 0.1f);
    // The failure is caught and logged inside the receiver. If it escaped, the reaction to later
    // effect commands could end with it.
    world.effects->ActivateAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("no shader")));
    EXPECT_TRUE(world.saveData->EventSaveData.ImageEffects.empty());
    EXPECT_EQ(capture.Count(log::Severity::Error, "no shader"), 1);

    world.effects->ActivateAsyncCalls.CompleteAtOnce();
    // None is recorded as an entry like any other effect, so the list has one element and is not
    // empty.
    world.commandEffect->Activate({ImageEffect::None}, {0.5f}, {""}, 0.1f);
    EXPECT_EQ(world.saveData->EventSaveData.ImageEffects,
              std::vector<ImageEffect>{ImageEffect::None});
}

TEST_F(EventInputReceiverTest, FadeDarkensOrRevealsAndTheSnapshotRemembersWhichOnceDone) {
    // Fades are held open so that the moment between the command and its end can be checked.
    world.fades->TransitionAsyncCalls.CompleteLater();
    world.commandFade->FadeIn();
    ASSERT_EQ(world.fades->TransitionAsyncCalls.Count(), 1U);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::In);
    EXPECT_FALSE(world.saveData->EventSaveData.IsFaded) << "only once the screen is dark";
    world.fades->TransitionAsyncCalls.Complete();
    // True means the screen is dark. In both directions the flag changes with the finished fade,
    // not with the command.
    EXPECT_TRUE(world.saveData->EventSaveData.IsFaded);

    world.commandFade->FadeOut();
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::Out);
    world.fades->TransitionAsyncCalls.Complete();
    EXPECT_FALSE(world.saveData->EventSaveData.IsFaded);
}

TEST_F(EventInputReceiverTest, EveryDecidedTextAnswersTheCommandAlsoOneEqualToTheLast) {
    // The dialog's "no text yet" reached the holder once, and was no answer.
    EXPECT_EQ(world.commandInput->SetValueCalls.All(),
              std::vector<std::optional<std::string>>{std::nullopt});
    std::vector<std::string> answers;
    // The property hands its current value to a new subscriber, and Skip leaves that one out. An
    // answer without text would show up as a question mark.
    auto watch = world.commandInput->InputValueReactiveProperty().AsObservable().Skip(1).Subscribe(
        [&](const std::optional<std::string>& text) { answers.push_back(text.value_or("?")); });

    world.commandInput->ShowInputField("tmp_string_01", "Your answer");
    ASSERT_EQ(world.inputField->ShowAsyncCalls.Count(), 1U);
    EXPECT_EQ(world.inputField->ShowAsyncCalls.Last(),
              std::make_tuple(std::string("tmp_string_01"), std::string("Your answer")));
    world.inputField->Decide("yes");
    world.commandInput->ShowInputField("tmp_string_01", "Your answer");
    // The same text is decided a second time. A holder that published only changes would stay
    // silent here, and the waiting command would never go on.
    world.inputField->Decide("yes");
    EXPECT_EQ(answers, (std::vector<std::string>{"yes", "yes"}));
}

// One way for a dialog to end without a decided text, and the answer the script must get all the
// same.
struct DialogEnd {
    const char* name;
    // 0: the dialog closes normally, 1: it fails, 2: it is cancelled.
    int how;
    const char* parameter;
    std::optional<std::string> answer;
};

TEST_F(EventInputReceiverTest, DialogThatEndsWithoutADecisionStillAnswersTheCommand) {
    // An ordinary parameter is answered with an empty text. For the player's name an empty answer
    // would leave the script without one, so the kept name is sent instead.
    const DialogEnd cases[] = {
        {"fails", 1, "tmp_string_01", ""},
        {"is cancelled", 2, "tmp_string_01", ""},
        {"name dialog fails: the kept name", 1, "player_name", "Aoi"},
        {"name dialog is cancelled: the kept name", 2, "player_name", "Aoi"},
    };
    for (const DialogEnd& row : cases) {
        SCOPED_TRACE(row.name);
        // A marker replaces the answer of the row before. The first two rows both expect an empty
        // text, so a left-over one could otherwise pass for an answer.
        world.commandInput->ResetValue("#####");
        log::Capture capture;
        world.commandInput->ShowInputField(row.parameter, "");
        if (row.how == 1) {
            world.inputField->ShowAsyncCalls.Fail(
                std::make_exception_ptr(std::runtime_error("no keyboard")));
        } else {
            world.inputField->ShowAsyncCalls.Cancel();
        }
        EXPECT_EQ(Answer(), row.answer);
        // None of these endings may change the name the game keeps.
        EXPECT_EQ(world.playerInformation->PlayersName().Name(), "Aoi");
    }
}

TEST_F(EventInputReceiverTest, DialogThatFailsAfterItsDecisionDoesNotAnswerTwice) {
    world.commandInput->ShowInputField("tmp_string_01", "");
    world.inputField->Decide("north");
    // Counted after the decision, so the comparison below shows whether the failure adds another
    // call.
    const std::size_t calls = world.commandInput->SetValueCalls.Count();
    log::Capture capture;
    world.inputField->ShowAsyncCalls.Fail(std::make_exception_ptr(std::runtime_error("closed")));
    EXPECT_EQ(world.commandInput->SetValueCalls.Count(), calls);
    EXPECT_EQ(Answer(), std::optional<std::string>("north"));

    // A dialog that simply closes after its decision adds nothing either.
    world.commandInput->ShowInputField("tmp_string_01", "");
    world.inputField->Decide("south");
    world.inputField->ShowAsyncCalls.Complete();
    // Exactly one more than before: the decision of "south". Neither the closing nor the new
    // dialog adds a call of its own.
    EXPECT_EQ(world.commandInput->SetValueCalls.Count(), calls + 1);
}

struct NameCase {
    const char* typed;
    const char* kept;
};

TEST_F(EventInputReceiverTest, TypedPlayerNameReachesTheScriptAndEveryRecordOfTheName) {
    // The table below points into this string, so it has to live as long as the table does.
    const std::string fallback = PlayersName::DefaultName();
    // Seven letters still pass, while the eleven of the last row are too many and give way to the
    // default name.
    const NameCase cases[] = {
        {"Mio", "Mio"},
        {"Sevenly", "Sevenly"},
        {"TooLongName", fallback.c_str()},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.typed);
        std::vector<SystemData> saves;
        // The subscription is made anew for each row, so one save is expected per typed name and
        // not a growing number.
        auto watch = world.systemData->SaveObservable().Subscribe(
            [&](const SystemData& data) { saves.push_back(data); });
        world.commandInput->ShowInputField("player_name", "");
        world.inputField->Decide(row.typed);

        // The script and the save data get the raw text, while the two records below go through
        // the name's own rules. For the last row they differ: the script says TooLongName and the
        // records hold the default.
        EXPECT_EQ(Answer(), std::optional<std::string>(row.typed)) << "as typed";
        EXPECT_EQ(world.saveData->PlayersNameString, row.typed) << "as typed";
        EXPECT_EQ(world.playerInformation->PlayersName().Name(), row.kept);
        // This has to stop the test when it fails, because the next line reads through the
        // optional.
        ASSERT_TRUE(world.systemData->PlayersName().has_value());
        EXPECT_EQ(world.systemData->PlayersName()->Name(), row.kept);
        EXPECT_EQ(saves.size(), 1U) << "the system record is saved";
    }
}

// An empty text is still a decision, so the command needs an answer, but it may not overwrite a
// name.
TEST_F(EventInputReceiverTest, EmptyPlayerNameIsNeverStoredButTheScriptGoesOnWithTheKeptName) {
    world.saveData->PlayersNameString = "Aoi";
    // The marker makes sure that the answer read below was really sent by this decision.
    world.commandInput->ResetValue("#####");
    world.commandInput->ShowInputField("player_name", "");
    world.inputField->Decide("");
    EXPECT_EQ(Answer(), std::optional<std::string>("Aoi"));
    EXPECT_EQ(world.saveData->PlayersNameString, "Aoi");
    EXPECT_EQ(world.playerInformation->PlayersName().Name(), "Aoi");
    // The system record is not touched at all: it had no name before, and the kept one is not
    // copied there either.
    EXPECT_FALSE(world.systemData->PlayersName().has_value());
}

// Two glides are under way at once, and starting the second does not cancel the first.
TEST_F(EventInputReceiverTest, CameraGlideStoresWhereItArrivedAndTheLastToArriveWins) {
    world.commandTarget->SetTarget(CharacterEnum::Benten, 1.5f);
    world.commandTarget->SetTarget(CharacterEnum::Hotei, 0.5f);
    ASSERT_EQ(world.camera->ChangeTargetAsyncCalls.Count(), 2U);
    EXPECT_EQ(world.camera->ChangeTargetAsyncCalls.At(0),
              std::make_tuple(CharacterEnum::Benten, 1.5f));
    EXPECT_EQ(world.camera->ChangeTargetAsyncCalls.At(1),
              std::make_tuple(CharacterEnum::Hotei, 0.5f));
    EXPECT_FALSE(world.saveData->EventSaveData.HasCameraPosition()) << "not arrived yet";

    // Each completion brings the place where the glide ended. The first is stored right away and
    // the second then replaces it.
    world.camera->ChangeTargetAsyncCalls.Complete(engine::Vector2{1, 2});
    EXPECT_EQ(world.saveData->EventSaveData.CameraPosition, (engine::Vector2{1, 2}));
    world.camera->ChangeTargetAsyncCalls.Complete(engine::Vector2{7, -3});
    EXPECT_EQ(world.saveData->EventSaveData.CameraPosition, (engine::Vector2{7, -3}));
}

TEST_F(EventInputReceiverTest, SavedCameraPositionIsPutBackWithoutTouchingTheSnapshot) {
    world.commandTarget->MoveCamera({4, 5});
    EXPECT_EQ(world.camera->SetCameraPositionCalls.All(), (std::vector<engine::Vector2>{{4, 5}}));
    // The position came from the snapshot, so moving the camera there must not count as a new one
    // to save.
    EXPECT_FALSE(world.saveData->EventSaveData.HasCameraPosition());
}

// The forced room before the command, the kind of command, and whether it takes effect.
struct OverrideCase {
    OverrideSceneExpired current;
    SceneName currentScene;
    OverrideSceneExpired command;
    bool applied;
};

TEST_F(EventInputReceiverTest, ForcedRoomCommandPassesItsTwoGuardsOrIsDropped) {
    using E = OverrideSceneExpired;
    // The result depends on the present status, the present room and the command together. Over a
    // Day room, None is dropped in Scenario but applied in Archive. Over EndOfEvent in Scenario,
    // another EndOfEvent is dropped while Day is applied. Where no room is forced, both commands
    // pass, and over None the EndOfEvent command is dropped in either room.
    const OverrideCase cases[] = {
        {E::Disabled, SceneName::Deck, E::EndOfEvent, true},
        {E::Disabled, SceneName::Scenario, E::Day, true},
        {E::None, SceneName::Scenario, E::EndOfEvent, false},
        {E::Day, SceneName::Scenario, E::None, false},
        {E::Day, SceneName::Scenario, E::Disabled, false},
        {E::None, SceneName::Archive, E::EndOfEvent, false},
        {E::Day, SceneName::Archive, E::None, true},
        {E::Day, SceneName::Archive, E::Disabled, true},
        {E::EndOfEvent, SceneName::Scenario, E::EndOfEvent, false},
        {E::EndOfEvent, SceneName::Scenario, E::Day, true},
        {E::EndOfEvent, SceneName::Archive, E::Disabled, true},
    };
    const auto hotei = world.Character(CharacterEnum::Hotei);
    for (const OverrideCase& row : cases) {
        SCOPED_TRACE(::testing::Message()
                     << EnumName(row.current) << " in " << EnumName(row.currentScene) << ", "
                     << EnumName(row.command));
        hotei->OverrideField(row.currentScene, row.current);
        // The command asks for Cockpit, a room no row starts with, so the name tells clearly
        // whether the command went through.
        world.commandOverrideScene->Override(CharacterEnum::Hotei, SceneName::Cockpit, row.command);
        if (row.applied) {
            EXPECT_EQ(hotei->OverrideStatus(), row.command);
            // After Disabled no room is forced, so there is no room name to compare.
            if (row.command != E::Disabled) {
                EXPECT_EQ(hotei->OverrideSceneName(), SceneName::Cockpit);
            }
        } else {
            // A dropped command leaves both the status and the room as they were, not just one of
            // them.
            EXPECT_EQ(hotei->OverrideStatus(), row.current);
            EXPECT_EQ(hotei->OverrideSceneName(), row.currentScene);
        }
        // Back to no forced room for the next row.
        hotei->OverrideField(SceneName::Common, E::Disabled);
    }
}

TEST_F(EventInputReceiverTest, NothingReactsOnceTheStageIsGone) {
    // The receivers end with the stage. The three commands that follow still go out, but with
    // nobody reacting the HP keeps its 100 and neither fade nor camera is called.
    world.DisposeStage();
    world.commandChangeHp->ChangeHp(HpStatus::Down, Hp(30));
    world.commandFade->FadeIn();
    world.commandTarget->SetTarget(CharacterEnum::Benten, 1);
    EXPECT_EQ(world.hp->Value().GetIntValue(), 100);
    EXPECT_TRUE(world.fades->TransitionAsyncCalls.Empty());
    EXPECT_TRUE(world.camera->ChangeTargetAsyncCalls.Empty());
}

}  // namespace
}  // namespace vt
