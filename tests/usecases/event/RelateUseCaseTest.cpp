// The relationship rules: raising and lowering interest, the mirror of every
// interest into the save record, and the ranking question, which is answered
// on every path.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "domain/EnumTraits.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "log/Log.hpp"
#include "support/commands/FakeCommands.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/event/RelateUseCase.hpp"

namespace vt {
namespace {

using C = CharacterEnum;
using E = OverrideSceneExpired;

// Exercises the relationship rules from the command side: change commands alter the shared
// interests, each write is copied to the save record, and a ranking question is answered through
// the command that asked it. The positions take part only in the ranking, where a forced room can
// remove a character from the candidates. Everything happens inside the call that triggers it, so
// no test steps the scheduler.
class RelateUseCaseTest : public ::testing::Test {
protected:
    RelateUseCaseTest() {
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            // Leaving the player out keeps each entry at its enum value minus one, which
            // `Character` depends on.
            if (member.value != C::Player) {
                characters.push_back(CharacterPositionEntity::Create(member.value, scheduler));
            }
        }
        useCase = std::make_shared<RelateUseCase>(characters, relationship, saveData, commandCalc,
                                                  commandChange);
        useCase->Initialize();
    }
    ~RelateUseCaseTest() override { useCase->Dispose(); }

    // Loads interests the way a save slot would, by reloading the shared entity from a temporary
    // one. The rules keep watching the same entity, so these writes reach the save record as well.
    void SetInterests(const std::map<CharacterEnum, std::int32_t>& interests) {
        const RelationshipEntity fresh(interests);
        relationship->Reload(&fresh);
    }
    CharacterPositionEntity& Character(CharacterEnum character) {
        return *characters.at(static_cast<std::size_t>(character) - 1);
    }

    // The positions are built on the scheduler, so it is declared before them and outlives them.
    tasks::ManualFrameScheduler scheduler;
    std::vector<std::shared_ptr<CharacterPositionEntity>> characters;
    std::shared_ptr<RelationshipEntity> relationship = std::make_shared<RelationshipEntity>();
    std::shared_ptr<SaveDataEntity> saveData = std::make_shared<SaveDataEntity>();
    // Carries the question and its answer: `Ask` puts the question and gives back the character
    // stored for it, while `ReturnCharacterCalls` records what the rules replied.
    std::shared_ptr<fakes::FakeCommandCalcRelationship> commandCalc =
        std::make_shared<fakes::FakeCommandCalcRelationship>();
    std::shared_ptr<fakes::FakeCommandChangeRelationship> commandChange =
        std::make_shared<fakes::FakeCommandChangeRelationship>();
    std::shared_ptr<RelateUseCase> useCase;
};

TEST_F(RelateUseCaseTest, InterestCommandsRaiseAndLowerWithinTheBoundsAndReachTheSaveRecord) {
    // Both values start close to a bound so that the change overshoots: 95 + 10 = 105 is held at
    // 100, and 3 - 5 = -2 is held at 0.
    SetInterests({{C::Benten, 95}, {C::Hotei, 3}});
    commandChange->Up(C::Benten, Interest(10));
    commandChange->Down(C::Hotei, Interest(5));
    EXPECT_EQ(relationship->Map().Get(C::Benten), Interest(100));
    EXPECT_EQ(relationship->Map().Get(C::Hotei), Interest(0));
    // The record keeps plain integers, and it receives the bounded result, not the amount asked
    // for.
    EXPECT_EQ(saveData->Interests.at(C::Benten), 100);
    EXPECT_EQ(saveData->Interests.at(C::Hotei), 0);
}

// A mirror that reacted only to differing values would fail here: the interest stays 40, so the
// stale 99 would remain in the record.
TEST_F(RelateUseCaseTest, EverySetOfAnInterestIsMirroredLoadsAndChangesByNothingIncluded) {
    SetInterests({{C::Daikoku, 40}, {C::Jurojin, 12}});
    EXPECT_EQ(saveData->Interests.at(C::Daikoku), 40);
    EXPECT_EQ(saveData->Interests.at(C::Jurojin), 12);

    // A change by nothing still rewrites the entry (here, one made stale).
    saveData->Interests[C::Daikoku] = 99;
    commandChange->Up(C::Daikoku, Interest(0));
    EXPECT_EQ(saveData->Interests.at(C::Daikoku), 40);
}

// One ranking question. The rank counts from 0, so 0 asks for the highest interest; an answer of
// `Player` means that no character qualified. The number of warnings must match exactly.
struct RankCase {
    const char* name;
    std::vector<CharacterEnum> candidates;
    std::int32_t rank;
    CharacterEnum answer;
    int warnings;
};

TEST_F(RelateUseCaseTest, RankingQuestionIsAnsweredAtAndBeyondTheNumberOfCandidates) {
    // Benten 80, Hotei 60, Ebisu 60 (an earlier character wins the tie), Jurojin
    // 30, Daikoku 10; Vishamon is off the ship for the day, Fukurokuju held
    // only until the event's end.
    SetInterests({{C::Daikoku, 10},
                  {C::Ebisu, 60},
                  {C::Benten, 80},
                  {C::Vishamon, 95},
                  {C::Hotei, 60},
                  {C::Fukurokuju, 50},
                  {C::Jurojin, 30}});
    // Vishamon has the highest interest, 95, so he would take rank 0 if the absence were ignored.
    Character(C::Vishamon).OverrideField(SceneName::Scenario, E::Day);
    // The same scene as Vishamon's, so the different outcome comes from the expiry status and not
    // from the room.
    Character(C::Fukurokuju).OverrideField(SceneName::Scenario, E::EndOfEvent);
    const std::vector<CharacterEnum> everyone = {C::Daikoku, C::Ebisu,      C::Benten, C::Vishamon,
                                                 C::Hotei,   C::Fukurokuju, C::Jurojin};
    // With Vishamon out, six places remain: Benten 80, Ebisu 60, Hotei 60, Fukurokuju 50, Jurojin
    // 30, Daikoku 10, at ranks 0 to 5. Rank 6 is the first one past the end and gets the last
    // place with a warning; -1 gets the first place with a warning. Repeats are dropped before
    // counting, so Jurojin listed twice offers one place and rank 1 is already too far.
    const RankCase cases[] = {
        {"the highest, the day's absentee skipped", everyone, 0, C::Benten, 0},
        {"a tie goes to the earlier character", everyone, 1, C::Ebisu, 0},
        {"held until the event's end is still ranked", everyone, 3, C::Fukurokuju, 0},
        {"the last place", everyone, 5, C::Daikoku, 0},
        {"at the number of candidates: the last", everyone, 6, C::Daikoku, 1},
        {"far beyond: the last", everyone, 40, C::Daikoku, 1},
        {"below the first: the first", everyone, -1, C::Benten, 1},
        {"a repeat counts once", {C::Jurojin, C::Jurojin, C::Daikoku}, 1, C::Daikoku, 0},
        {"beyond a repeated list", {C::Jurojin, C::Jurojin}, 1, C::Jurojin, 1},
        {"the player is never ranked", {C::Player, C::Hotei}, 0, C::Hotei, 0},
        {"only the absentee: no character", {C::Vishamon}, 0, C::Player, 1},
        {"no candidates: no character", {}, 0, C::Player, 1},
    };
    for (const RankCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new capture for each row, so the warnings of earlier questions are not counted.
        log::Capture capture;
        const CharacterEnum stored = commandCalc->Ask(row.candidates, row.rank);
        EXPECT_EQ(stored, row.answer);
        // Answered while the question was asked: the command never waits for ever.
        ASSERT_FALSE(commandCalc->ReturnCharacterCalls.Empty());
        EXPECT_EQ(commandCalc->ReturnCharacterCalls.Last(), row.answer);
        EXPECT_EQ(capture.Count(log::Severity::Warning), row.warnings);
        // Without this, the check for a recorded answer could pass on the reply to an earlier row.
        commandCalc->ReturnCharacterCalls.Clear();
    }
}

// The first answer leaves Benten stored in the command. Once the only candidate is off the ship,
// the second question must overwrite that with `Player`; a rule that merely gave up would leave
// Benten to be read again.
TEST_F(RelateUseCaseTest, QuestionAskedAgainNeverReadsTheLastAnswer) {
    SetInterests({{C::Benten, 80}});
    EXPECT_EQ(commandCalc->Ask({C::Benten}, 0), C::Benten);
    // A forced room without an expiry removes a character from the ranking just as a day-long one
    // does.
    Character(C::Benten).OverrideField(SceneName::Scenario, E::None);
    log::Capture capture;
    EXPECT_EQ(commandCalc->Ask({C::Benten}, 0), C::Player);
}

}  // namespace
}  // namespace vt
