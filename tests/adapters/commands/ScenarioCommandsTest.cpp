// Every game command of the scripts, run from a fixture chapter through the
// real scenario engine: each row of the table plays one label (a command with
// a valid row, a missing cell or a bad cell) and checks what reached the
// holders the rules subscribe to, whether the row was reported in the log, and
// that the script went on past the command (and its custom wait) in the time
// the command takes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandWorld.hpp"
#include "log/Log.hpp"

namespace vt::testing {
namespace {

struct CommandCase {
    const char* label;
    std::vector<std::string> published;
    bool logged;                  // a parse error or a failure was logged
    std::optional<double> waits;  // seconds until the script goes on (asynchronous commands)
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.label;
}

class ScenarioCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ScenarioCommands, ReachTheHoldersAndLetTheScriptGoOn) {
    const CommandCase& c = GetParam();
    CommandWorld world;
    ASSERT_TRUE(world.Boot("params.tsv", {"commands.tsv"}));
    log::Capture capture;

    const auto took = world.PlayToEnd(c.label);

    ASSERT_TRUE(took.has_value()) << "the script never ended";
    EXPECT_TRUE(world.Params().Get<bool>("went_on")) << "the script stopped at the command";
    EXPECT_EQ(world.published, c.published);
    const int logged = capture.Count(log::Severity::Warning) + capture.Count(log::Severity::Error);
    EXPECT_EQ(logged > 0, c.logged)
        << ::testing::PrintToString(capture.Messages(log::Severity::Warning));
    if (c.waits) {
        // The release comes in the update step of the first frame at or after
        // the wait, and the play ends a frame or two later.
        EXPECT_GE(*took, *c.waits - 1e-6);
        EXPECT_LE(*took, *c.waits + 0.1);
    } else {
        EXPECT_LE(*took, 0.1) << "a synchronous command must not hold the script";
    }
}

const std::vector<std::string> None;

INSTANTIATE_TEST_SUITE_P(
    EveryId, ScenarioCommands,
    ::testing::Values(
        // "_calcRelationship": the answer of the rules goes to "character".
        CommandCase{"calc_valid", {"calc [Benten,Hotei] 1"}, false, 0.0},
        CommandCase{"calc_missing",
                    {"calc [Daikoku,Ebisu,Benten,Vishamon,Hotei,Fukurokuju,Jurojin] 0"},
                    false,
                    0.0},
        CommandCase{"calc_bad", {"calc [Benten] 0"}, true, 0.0},
        CommandCase{"calc_unanswered", {"calc [Benten] 4"}, true, 1.0},
        // "_animation": present `Arg4` switches, absent plays once.
        CommandCase{"animation_valid", {"animation change Benten Fishing 2 on"}, false, 2.0},
        CommandCase{"animation_trigger", {"animation trigger Ebisu HandStanding 0.5"}, false, 0.5},
        CommandCase{"animation_missing", {"animation trigger Player Walking 1"}, true, 1.0},
        CommandCase{"animation_bad", {"animation trigger Daikoku Walking 0"}, true, 0.0},
        // "_hp": the sign gives the direction; 64-bit values clamp.
        CommandCase{"hp_valid", {"hp Down 30"}, false, std::nullopt},
        CommandCase{"hp_expression", {"hp Up 30"}, false, std::nullopt},
        CommandCase{"hp_clamped", {"hp Up 1000"}, false, std::nullopt},
        CommandCase{"hp_smallest", {"hp Down 1000"}, false, std::nullopt},
        CommandCase{"hp_beyond", {"hp Up 1000"}, false, std::nullopt},
        CommandCase{"hp_missing", {"hp Up 0"}, true, std::nullopt},
        CommandCase{"hp_bad", {"hp Up 0"}, true, std::nullopt},
        // "_position": the shortest move is 0.1 s; a point out of range publishes nothing.
        CommandCase{"position_valid", {"position Ebisu (1.5,-2) Front Deck 2"}, false, 2.0},
        CommandCase{"position_short", {"position Player (3,4) Empty Common 0.1"}, false, 0.1},
        CommandCase{"position_missing", {"position Player (0,4) Empty Common 1"}, true, 1.0},
        CommandCase{"position_bad", None, true, 0.0},
        // "_interest": at most 100 per command; a name that is no character is the player.
        CommandCase{"interest_valid", {"interest down Ebisu 10"}, false, std::nullopt},
        CommandCase{"interest_clamped", {"interest up Jurojin 100"}, false, std::nullopt},
        CommandCase{"interest_missing", {"interest down Ebisu 0"}, true, std::nullopt},
        CommandCase{"interest_bad", {"interest up Player 5"}, true, std::nullopt},
        CommandCase{"interest_smallest", {"interest down Hotei 100"}, true, std::nullopt},
        // "_scene": the room first, the place once the room has changed; no room, no change.
        CommandCase{"scene_valid", {"scene Deck", "placed (1,2) Left"}, false, 0.0},
        CommandCase{"scene_defaults", {"scene Cafeteria", "placed (0,0) Empty"}, false, 0.0},
        CommandCase{"scene_missing", None, true, 0.0}, CommandCase{"scene_bad", None, true, 0.0},
        CommandCase{"scene_no_room", None, true, 0.0},
        // "Time": only "SET" sets; 7 h 90 min is 08:30.
        CommandCase{"time_valid", {"time set 08:30"}, false, std::nullopt},
        CommandCase{"time_add", {"time add 01:30"}, false, std::nullopt},
        CommandCase{"time_missing", {"time add 02:15"}, true, std::nullopt},
        CommandCase{"time_bad", {"time set 00:05"}, true, std::nullopt},
        // "Weather": "date" is 11, so tomorrow is month 0.
        CommandCase{"weather_valid", {"weather Rainy 0"}, false, std::nullopt},
        CommandCase{"weather_today", {"weather Snowy 11"}, false, std::nullopt},
        CommandCase{"weather_ad", {"weather ad"}, false, std::nullopt},
        CommandCase{"weather_missing", None, true, std::nullopt},
        CommandCase{"weather_bad", {"weather Sunny 11"}, true, std::nullopt},
        // "Eat" reads no cell.
        CommandCase{"eat_valid", {"eat"}, false, std::nullopt},
        CommandCase{"eat_missing", {"eat"}, false, std::nullopt},
        CommandCase{"eat_bad", {"eat"}, false, std::nullopt},
        // "_effect": one intensity and one option per effect by default.
        CommandCase{"effect_valid", {"effect [Bloom,Blur] [0.5,0.5] [,] 0.1"}, false, 0.1},
        CommandCase{"effect_full", {"effect [Color] [0.8] [#FF0000] 0.5"}, false, 0.5},
        CommandCase{"effect_missing", {"effect [None] [0.5] [] 0.1"}, false, 0.1},
        CommandCase{"effect_bad", {"effect [Bloom] [0.5] [] 0.1"}, true, 0.1},
        // "_endingSelect": nobody named, nobody added.
        CommandCase{"ending_valid", {"ending Hotei"}, false, std::nullopt},
        CommandCase{"ending_missing", None, false, std::nullopt},
        CommandCase{"ending_bad", None, true, std::nullopt},
        // "_fade": only "out" fades out; always a second.
        CommandCase{"fade_valid", {"fade out"}, false, 1.0},
        CommandCase{"fade_capital", {"fade in"}, false, 1.0},
        CommandCase{"fade_missing", {"fade in"}, true, 1.0},
        // "_input": a placeholder naming a text parameter shows its value.
        CommandCase{"input_valid", {"input answer \"Your name\""}, false, 0.0},
        CommandCase{"input_named", {"input tmp_string_01 \"Taro\""}, false, 0.0},
        CommandCase{"input_missing", {"input tmp_string_01 \"\""}, false, 0.0},
        CommandCase{"input_bad", {"input answer \"hp\""}, false, 0.0},
        // "OverrideScene": the scene and the expiry are stored before the character.
        CommandCase{"override_valid", {"override Benten Deck Day"}, false, std::nullopt},
        CommandCase{
            "override_defaults", {"override Benten Scenario EndOfEvent"}, false, std::nullopt},
        CommandCase{
            "override_missing", {"override Player Scenario EndOfEvent"}, true, std::nullopt},
        CommandCase{"override_bad", {"override Benten Deck EndOfEvent"}, true, std::nullopt},
        // "Sleep".
        CommandCase{"sleep_valid", {"sleep 07:30"}, false, std::nullopt},
        CommandCase{"sleep_missing", {"sleep 00:00"}, false, std::nullopt},
        CommandCase{"sleep_bad", {"sleep 00:30"}, true, std::nullopt},
        // "_target".
        CommandCase{"target_valid", {"target Ebisu 2"}, false, 2.0},
        CommandCase{"target_missing", {"target Player 1"}, false, 1.0},
        CommandCase{"target_bad", {"target Player 1"}, true, 1.0},
        // A game id written in other letters is no game command.
        CommandCase{"not_a_game_id", None, false, std::nullopt}),
    [](const ::testing::TestParamInfo<CommandCase>& info) {
        return std::string(info.param.label);
    });

TEST(ScenarioCommands, WriteTheirAnswersToTheParameters) {
    CommandWorld world;
    ASSERT_TRUE(world.Boot("params.tsv", {"commands.tsv"}));

    ASSERT_TRUE(world.PlayToEnd("calc_valid"));
    EXPECT_EQ(world.Params().Get<std::string>("character"), "Hotei");

    ASSERT_TRUE(world.PlayToEnd("input_valid"));
    EXPECT_EQ(world.Params().Get<std::string>("answer"), "Taro");
    EXPECT_EQ(world.input->InputValueReactiveProperty().Value(),
              std::optional<std::string>("#####"));

    world.inputAnswer = "Hanako";
    ASSERT_TRUE(world.PlayToEnd("input_missing"));
    EXPECT_EQ(world.Params().Get<std::string>("tmp_string_01"), "Hanako");
}

TEST(ScenarioCommands, AnUnansweredQuestionLeavesTheCharacterAsItWas) {
    CommandWorld world;
    ASSERT_TRUE(world.Boot("params.tsv", {"commands.tsv"}));
    world.Params().Set<std::string>("character", "Ebisu");

    ASSERT_TRUE(world.PlayToEnd("calc_unanswered"));

    EXPECT_EQ(world.Params().Get<std::string>("character"), "Ebisu");
}

TEST(ScenarioCommands, TheSameAnswerTwiceIsTwoAnswers) {
    CommandWorld world;
    ASSERT_TRUE(world.Boot("params.tsv", {"commands.tsv"}));

    ASSERT_TRUE(world.PlayToEnd("input_valid"));
    ASSERT_TRUE(world.PlayToEnd("input_valid"));

    EXPECT_EQ(world.published.size(), 2u);
    EXPECT_EQ(world.input->SetValueCalls.Count(), 2);
}

TEST(ScenarioCommands, ARoomChangeThatNeverFinishesReleasesTheScriptAtLast) {
    CommandWorld world;
    world.finishRoomChanges = false;
    ASSERT_TRUE(world.Boot("params.tsv", {"commands.tsv"}));
    log::Capture capture;

    const auto took = world.PlayToEnd("scene_valid");

    ASSERT_TRUE(took.has_value());
    EXPECT_GE(*took, 30.0);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "did not finish"), 1);
    EXPECT_FALSE(world.changeScene->IsInputTrigCustom());
}

TEST(ScenarioCommands, TheRoomChangeFlagIsClearedForTheNextCommand) {
    CommandWorld world;
    ASSERT_TRUE(world.Boot("params.tsv", {"commands.tsv"}));

    ASSERT_TRUE(world.PlayToEnd("scene_valid"));

    EXPECT_FALSE(world.changeScene->IsInputTrigCustom());
    EXPECT_EQ(world.changeScene->SetIsInputTrigCustomCalls.Count(), 2);  // true, then false
}

// A reaction that throws does not stop the script: a synchronous command logs
// and returns, an asynchronous one logs and still releases its wait.
TEST(ScenarioCommands, AThrowingReactionIsLoggedAndTheScriptGoesOn) {
    for (const char* label : {"hp_valid", "fade_valid", "calc_valid", "position_valid"}) {
        SCOPED_TRACE(label);
        CommandWorld world;
        ASSERT_TRUE(world.Boot("params.tsv", {"commands.tsv"}));
        rx::CompositeDisposable failing;
        const auto fail = [](auto&&...) { throw std::runtime_error("the reaction broke"); };
        world.changeHp->HpObservable().Subscribe(fail).AddTo(failing);
        world.fade->FadeObservable().Subscribe(fail).AddTo(failing);
        world.calcRelationship->Observable().Subscribe(fail).AddTo(failing);
        world.changePosition->ChangePositionSubjects()
            .at(CharacterEnum::Ebisu)
            .Subscribe(fail)
            .AddTo(failing);
        log::Capture capture;

        const auto took = world.PlayToEnd(label);

        ASSERT_TRUE(took.has_value());
        EXPECT_TRUE(world.Params().Get<bool>("went_on"));
        EXPECT_EQ(capture.Count(log::Severity::Error, "the reaction broke"), 1);
        EXPECT_LE(*took, 0.1) << "a failed command releases its wait at once";
    }
}

TEST(ScenarioCommands, ShuttingDownEndsEveryWaitAndReleasesTheScript) {
    for (const char* label : {"fade_valid", "input_valid", "scene_valid", "calc_unanswered"}) {
        SCOPED_TRACE(label);
        CommandWorld world;
        world.inputAnswer.reset();
        world.finishRoomChanges = false;
        ASSERT_TRUE(world.Boot("params.tsv", {"commands.tsv"}));
        log::Capture capture;
        world.harness.Play(label);
        world.harness.StepFrames(3);
        ASSERT_FALSE(world.harness.engine.IsEndOfScenario());

        world.stop.Cancel();

        EXPECT_TRUE(world.harness.RunUntilEnd(3));
        EXPECT_EQ(capture.Count(log::Severity::Info, "was cancelled"), 1);
    }
}

struct SkipCase {
    const char* label;
    std::string published;
    double waits;
};

// Skipping shortens the waits of the figure commands, never the fade's or the effect's.
TEST(ScenarioCommands, SkippingShortensOnlyTheFigureWaits) {
    const std::vector<SkipCase> cases = {
        {"position_valid", "position Ebisu (1.5,-2) Front Deck 0.1", 0.1},
        {"animation_valid", "animation change Benten Fishing 0 on", 0.0},
        {"target_valid", "target Ebisu 0.01", 0.01},
        {"fade_valid", "fade out", 1.0},
        {"effect_full", "effect [Color] [0.8] [#FF0000] 0.5", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CommandWorld world;
        ASSERT_TRUE(world.Boot("params.tsv", {"commands.tsv"}));
        world.harness.engine.SetSkip(true);

        const auto took = world.PlayToEnd(c.label);

        ASSERT_TRUE(took.has_value());
        EXPECT_EQ(world.published, std::vector<std::string>{c.published});
        EXPECT_GE(*took, c.waits - 1e-6);
        EXPECT_LE(*took, c.waits + 0.1);
    }
}

TEST(ScenarioCommands, OnlyTheSixteenIdsAreGameCommands) {
    CommandWorld world;
    const scenario::Row row;
    for (const char* id : {"_calcRelationship", "_animation", "_hp", "_interest", "_position",
                           "_scene", "Time", "Weather", "Eat", "_effect", "_endingSelect", "_fade",
                           "_input", "OverrideScene", "Sleep", "_target"}) {
        EXPECT_NE(world.controller.CreateCustomCommand(id, row), nullptr) << id;
    }
    for (const char* id : {"_HP", "time", "", "Wait", "_hp ", "Param"}) {
        EXPECT_EQ(world.controller.CreateCustomCommand(id, row), nullptr) << id;
    }
}

}  // namespace
}  // namespace vt::testing
