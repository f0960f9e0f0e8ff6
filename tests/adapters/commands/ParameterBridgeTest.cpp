// The parameter bridge on the real scenario engine: the game's state pushed
// into the table is what the scripts read, the scripts' flags come back, the
// ending pick releases the waiting script, and the whole table survives its
// byte form.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "CommandWorld.hpp"
#include "adapters/commands/AdvDataController.hpp"
#include "adapters/commands/AdvDataDevice.hpp"
#include "adapters/commands/ScenarioDataController.hpp"
#include "adapters/commands/ScenarioDataDevice.hpp"
#include "log/Log.hpp"
#include "scenario/ParameterTable.hpp"

namespace vt::testing {
namespace {

// Works on the harness alone, without the game commands. The harness is declared first because
// both devices are built on its engine, and that happens before SetUp boots it. A failed boot is a
// fatal failure in SetUp, so the test body is then skipped.
class ParameterBridge : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::pair<std::string, std::string>> chapters = {
            {"bridge.tsv", ReadFixture("bridge.tsv")}};
        ASSERT_TRUE(harness.Boot(ReadFixture("bridge_params.tsv"), chapters));
    }

    scenario::ParameterTable& Params() { return harness.engine.Params(); }

    scenario::testing::ScenarioHarness harness;
    AdvDataController advData{std::make_shared<AdvDataDevice>(harness.engine)};
    ScenarioDataController scenarioData{std::make_shared<ScenarioDataDevice>(harness.engine)};
};

// Each character has a different interest, so two swapped values would show: Benten must read 3
// and Fukurokuju 6.
TEST_F(ParameterBridge, TheScriptsReadTheStateTheGamePushed) {
    // The map's order and its player entry do not matter: the seven go out in
    // the order of the characters.
    const std::map<CharacterEnum, std::int32_t> interests = {
        {CharacterEnum::Jurojin, 7}, {CharacterEnum::Player, 99},   {CharacterEnum::Daikoku, 1},
        {CharacterEnum::Ebisu, 2},   {CharacterEnum::Benten, 3},    {CharacterEnum::Vishamon, 4},
        {CharacterEnum::Hotei, 5},   {CharacterEnum::Fukurokuju, 6}};
    advData.SendData(40, interests, 4, Weather::Type::Rainy);
    advData.SendPlayersName(PlayersName("Hanako"));

    harness.Play("ReadState");
    ASSERT_TRUE(harness.RunUntilEnd());

    EXPECT_TRUE(Params().Get<bool>("went_on"));
    EXPECT_EQ(Params().Get<std::int32_t>("BentenInterest"), 3);
    EXPECT_EQ(Params().Get<std::int32_t>("FukurokujuInterest"), 6);
    // The player's 99 must be dropped, not written under a name of its own; a name the table does
    // not know has no type.
    EXPECT_FALSE(Params().TypeOf("PlayerInterest").has_value());
}

TEST_F(ParameterBridge, TheScriptsFlagsComeBack) {
    harness.Play("SetFlags");
    ASSERT_TRUE(harness.RunUntilEnd());

    // This lookup answers false both for a flag that is off and for a name that does not exist;
    // the TryGet form below is the one that tells them apart.
    EXPECT_TRUE(advData.GetFlagCond("G_OPENING_SKIP"));
    EXPECT_FALSE(advData.GetFlagCond("V_SHINRAINOKUSARI_盗む"));
    EXPECT_FALSE(advData.GetFlagCond("NEVER_DECLARED"));

    std::optional<bool> flag;
    EXPECT_TRUE(advData.TryGetAdvParam("G_OPENING_SKIP", flag));
    EXPECT_EQ(flag, std::optional<bool>(true));
    std::optional<std::int32_t> month;
    EXPECT_TRUE(advData.TryGetAdvParam("F_MATSURIWOHIKAE_日付", month));
    EXPECT_EQ(month, std::optional<std::int32_t>(5));

    // Absent, or of another type: no value and false, without a warning.
    log::Capture capture;
    // Filled beforehand so that a lookup which merely left the variable alone would be caught; the
    // failed call has to empty it.
    flag = true;
    EXPECT_FALSE(advData.TryGetAdvParam("NEVER_DECLARED", flag));
    EXPECT_FALSE(flag.has_value());
    month = 1;
    EXPECT_FALSE(advData.TryGetAdvParam("G_OPENING_SKIP", month));
    EXPECT_FALSE(month.has_value());
    // A miss is an ordinary answer and stays silent, unlike a device that throws, which the last
    // test covers.
    EXPECT_EQ(capture.Count(log::Severity::Warning), 0);

    // With the month at 5 and the flag set, 5 >= 3 && true holds and 5 != 5 does not. Text that
    // cannot be evaluated counts as false instead of throwing.
    EXPECT_TRUE(advData.EvaluateExpression("F_MATSURIWOHIKAE_日付 >= 3 && G_OPENING_SKIP"));
    EXPECT_FALSE(advData.EvaluateExpression("F_MATSURIWOHIKAE_日付 != 5"));
    EXPECT_FALSE(advData.EvaluateExpression("this is no expression"));
}

TEST_F(ParameterBridge, TheEndingPickReleasesTheWaitingScriptAfterBothAreWritten) {
    harness.Play("EndingSelect");
    // Gives the script time to reach its wait; the check that follows proves it is held there, so
    // the later release can be put down to the pick.
    harness.StepFrames(5);
    ASSERT_FALSE(harness.engine.IsEndOfScenario()) << "the script waits for the pick";

    advData.SetEndingCharacterName("弁天", 3);
    // The small limit makes this a test of promptness too: the script has to end within five
    // frames of the pick.
    ASSERT_TRUE(harness.RunUntilEnd(5));

    EXPECT_TRUE(Params().Get<bool>("went_on"));
    std::optional<std::int32_t> picked;
    EXPECT_TRUE(advData.TryGetAdvParam("ending_character", picked));
    EXPECT_EQ(picked, std::optional<std::int32_t>(3));

    // Resetting writes 0 and keeps the parameter, so it can still be read as a number afterwards.
    advData.ResetEndingCharacterNumber();
    EXPECT_EQ(Params().Get<std::int32_t>("ending_character"), 0);
}

// Covers a whole number, a multi-byte text, a flag and a fraction. 0.75 has an exact binary form,
// so comparing it for equality is sound.
TEST_F(ParameterBridge, TheWholeTableRoundTripsThroughBytes) {
    Params().Set<std::int32_t>("hp", 12);
    Params().Set<std::string>("player_name", "たろう");
    Params().Set<bool>("G_OPENING_SKIP", true);
    Params().Set<float>("ratio", 0.75f);
    Params().Set<std::int32_t>("F_MATSURIWOHIKAE_日付", 5);  // written by a script, not declared
    const auto saved = Params().Entries();
    const ScenarioParamBytes bytes = scenarioData.GetScenarioParam();

    harness.engine.GameStart();  // back to the sheet's defaults
    Params().Set<std::int32_t>("hp", 1);
    // Guards against an empty success: if the table still equalled the saved one here, the restore
    // below would prove nothing.
    ASSERT_NE(Params().Entries(), saved);
    scenarioData.SetScenarioParam(bytes);

    EXPECT_EQ(Params().Entries(), saved);
    // Writing the restored table again must give identical bytes, so the byte form may not depend
    // on the order in which entries were put in.
    EXPECT_EQ(scenarioData.GetScenarioParam(), bytes);
}

TEST_F(ParameterBridge, DamagedBytesFailAndLeaveTheTableAsItWas) {
    Params().Set<std::int32_t>("hp", 12);
    ScenarioParamBytes bytes = scenarioData.GetScenarioParam();
    const auto before = Params().Entries();

    // Three kinds of damage: no bytes at all, a real save with its last byte cut off, and a short
    // buffer made by hand. The cut one matters most, since nearly all of it can be read before the
    // error shows.
    for (const auto& damaged :
         {ScenarioParamBytes{}, ScenarioParamBytes(bytes.begin(), bytes.end() - 1),
          ScenarioParamBytes{'V', 'T', 'P', 'X', 1, 0, 0, 0, 0, 0}}) {
        EXPECT_THROW(scenarioData.SetScenarioParam(damaged), std::exception);
        // Checked after each attempt: the bytes have to be read completely before the first entry
        // is replaced, or a late error would leave a half-restored table.
        EXPECT_EQ(Params().Entries(), before);
    }
}

// A device whose reads fail, to see what the controller makes of it.
class FailingDevice final : public IAdvDataDevice {
public:
    void SendData(std::int32_t, const std::vector<std::int32_t>&, std::int32_t,
                  Weather::Type) override {}
    // The plain reads return false quietly; only the three TryGet overloads throw, which is the
    // path the test below takes.
    bool GetParamValue(const std::string&) override { return false; }
    bool TryGetParamValue(const std::string&, std::optional<bool>&) override { return Fail(); }
    bool TryGetParamValue(const std::string&, std::optional<std::int32_t>&) override {
        return Fail();
    }
    bool TryGetParamValue(const std::string&, std::optional<float>&) override { return Fail(); }
    bool CalcExpressionBoolean(const std::string&) override { return false; }
    void SetParam(const std::string&, const std::string&) override {}
    void SetParam(const std::string&, std::int32_t) override {}
    void JumpScenario(const std::string&) override {}
    void EndCustomWait() override {}

private:
    // Never returns; the bool return type only lets the overrides write `return Fail();`.
    static bool Fail() { throw std::runtime_error("the table is gone"); }
};

// The controller must catch the device's exception, empty the caller's variable and return false,
// so a caller sees the same result as for a missing name.
TEST(AdvDataController, AFailedLookupIsAWarningAndNoValue) {
    AdvDataController advData(std::make_shared<FailingDevice>());
    log::Capture capture;

    std::optional<bool> flag = true;
    EXPECT_FALSE(advData.TryGetAdvParam("G_OPENING_SKIP", flag));
    EXPECT_FALSE(flag.has_value());
    std::optional<std::int32_t> number = 3;
    EXPECT_FALSE(advData.TryGetAdvParam("ending_character", number));
    EXPECT_FALSE(number.has_value());

    // One warning for each of the two failed lookups, with the exception's own text in it.
    EXPECT_EQ(capture.Count(log::Severity::Warning, "the table is gone: the table is gone"), 2);
}

}  // namespace
}  // namespace vt::testing
