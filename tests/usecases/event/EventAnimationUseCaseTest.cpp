// The figures' animations on the event stage: the lasting animations put back
// from the snapshot, the "_animation" command and what it leaves in the
// snapshot, and the two scenario flags that switch two characters' looks.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "StageWorld.hpp"

namespace vt {
namespace {

using A = AnimationType;
using C = CharacterEnum;
using testing::StageWorld;

// The fixture leaves building the stage to the tests, because some of them must first change the
// snapshot or the flags that the stage reads while it is built.
class EventAnimationUseCaseTest : public ::testing::Test {
protected:
    EventAnimationUseCaseTest() {
        // Animations finish at once, so what a command leaves behind can be checked right after
        // the call without running frames.
        world.animations->TrigAnimationAsyncCalls.CompleteAtOnce();
        world.animations->ChangeAnimationAsyncCalls.CompleteAtOnce();
    }

    // The one-shot animations played for one person.
    std::vector<A> TriggeredFor(C person) const {
        // Goes through the recorded calls in order and keeps one person's, dropping the duration.
        // Calls for other people do not disturb the comparison.
        std::vector<A> played;
        for (const auto& [character, animation, duration] :
             world.animations->TrigAnimationAsyncCalls.All()) {
            if (character == person) {
                played.push_back(animation);
            }
        }
        return played;
    }
    A Lasting(C person) const { return world.saveData->EventSaveData.Animations.at(person); }

    StageWorld world;
};

TEST_F(EventAnimationUseCaseTest, DrawnStagePutsBackEveryLastingAnimationAtOnce) {
    world.saveData->EventSaveData.Animations[C::Player] = A::Sleeping;
    world.saveData->EventSaveData.Animations[C::Hotei] = A::Fishing;
    world.BuildStage();
    // The duration 0 puts the figures into their pose without a visible change. The list has only
    // two entries, so people whose snapshot says nothing special get no call.
    EXPECT_EQ(world.animations->ChangeAnimationAsyncCalls.All(),
              (std::vector<std::tuple<C, A, float, bool>>{{C::Player, A::Sleeping, 0.0f, true},
                                                          {C::Hotei, A::Fishing, 0.0f, true}}));
}

// The first flag chooses between the two commands, and isOn matters only for the lasting one. The
// last field is what the snapshot must hold for the person afterwards.
struct AnimationCase {
    const char* name;
    bool lasting;
    bool isOn;
    A recorded;
};

TEST_F(EventAnimationUseCaseTest, AnimationCommandReachesTheFigureAndTheSnapshotKeepsWhatLasts) {
    const AnimationCase cases[] = {
        {"a lasting animation on", true, true, A::HandStanding},
        {"a lasting animation off", true, false, A::Walking},
        {"a one-shot ends a lasting one", false, false, A::Walking},
    };
    for (const AnimationCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets its own stage, so the state one row leaves in the snapshot cannot help the
        // next one pass.
        StageWorld stage;
        stage.animations->TrigAnimationAsyncCalls.CompleteAtOnce();
        stage.animations->ChangeAnimationAsyncCalls.CompleteAtOnce();
        // Benten starts as Waiting, which is none of the expected results, so an unchanged
        // snapshot fails in all rows.
        stage.saveData->EventSaveData.Animations[C::Benten] = A::Waiting;
        stage.BuildStage();
        // Building the stage already plays animations: Waiting is put back and the two looks are
        // set. They are cleared so that the lists below hold only the command's own call.
        stage.animations->ChangeAnimationAsyncCalls.Clear();
        stage.animations->TrigAnimationAsyncCalls.Clear();

        if (row.lasting) {
            stage.commandChangeAnimation->ChangeAnimation(C::Benten, A::HandStanding, 2.0f,
                                                          row.isOn);
            EXPECT_EQ(stage.animations->ChangeAnimationAsyncCalls.All(),
                      (std::vector<std::tuple<C, A, float, bool>>{
                          {C::Benten, A::HandStanding, 2.0f, row.isOn}}));
        } else {
            // The one-shot itself is never recorded. GettingUp reaches the figure, and the
            // snapshot falls from Waiting back to Walking, because the lasting animation is over.
            stage.commandChangeAnimation->TriggerAnimation(C::Benten, A::GettingUp, 2.0f);
            EXPECT_EQ(stage.animations->TrigAnimationAsyncCalls.All(),
                      (std::vector<std::tuple<C, A, float>>{{C::Benten, A::GettingUp, 2.0f}}));
        }
        EXPECT_EQ(stage.saveData->EventSaveData.Animations.at(C::Benten), row.recorded);
    }
}

TEST_F(EventAnimationUseCaseTest, PlayersAnimationIsHandledLikeAnyCharacters) {
    world.BuildStage();
    world.commandChangeAnimation->ChangeAnimation(C::Player, A::Sleeping, 1.0f, true);
    EXPECT_EQ(Lasting(C::Player), A::Sleeping);
    EXPECT_EQ(world.animations->ChangeAnimationAsyncCalls.Last(),
              std::make_tuple(C::Player, A::Sleeping, 1.0f, true));
}

// The first reading plays a look for either value: the flag that is set gives Changed, the one
// that is absent gives UnChanged. After that only a difference from the last value counts.
TEST_F(EventAnimationUseCaseTest, EachFlagSwitchesItsCharactersLookOnceAndAgainOnlyOnAChange) {
    world.advData->BoolParams["daikoku_shiva"] = true;
    world.BuildStage();
    EXPECT_EQ(TriggeredFor(C::Daikoku), std::vector<A>{A::Changed});
    EXPECT_EQ(TriggeredFor(C::Fukurokuju), std::vector<A>{A::UnChanged});

    world.Frames(5);
    EXPECT_EQ(TriggeredFor(C::Daikoku).size(), 1U) << "an unchanged flag plays nothing";
    world.advData->BoolParams["fukurokuju_off"] = true;
    // The flags are read as frames pass, so a change needs some frames before it shows.
    world.Frames(2);
    EXPECT_EQ(TriggeredFor(C::Fukurokuju), (std::vector<A>{A::UnChanged, A::Changed}));
    world.advData->BoolParams["daikoku_shiva"] = false;
    world.Frames(2);
    EXPECT_EQ(TriggeredFor(C::Daikoku), (std::vector<A>{A::Changed, A::UnChanged}));
    // The looks are not lasting animations of the snapshot.
    EXPECT_EQ(Lasting(C::Daikoku), A::Walking);
}

TEST_F(EventAnimationUseCaseTest, FlagsAreNoLongerReadOnceTheStageIsGone) {
    world.BuildStage();
    world.DisposeStage();
    // The count is taken after the stage is gone, so the readings made while it stood are not
    // mixed in.
    const std::size_t reads = world.advData->GetFlagCondCalls.Count();
    world.Frames(5);
    EXPECT_EQ(world.advData->GetFlagCondCalls.Count(), reads);
}

}  // namespace
}  // namespace vt
