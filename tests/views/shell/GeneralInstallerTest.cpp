// The project-wide context as GeneralInstaller binds it: one instance of each
// entity and holder for the whole run, the seven characters in order, and the
// pause protocol reaching every pausable before the fire returns.

#include <gtest/gtest.h>

#include "di/Context.hpp"
#include "di/SignalBus.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/PlayerInformationEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "engine/core/SceneManager.hpp"
#include "support/engine/EngineHarness.hpp"
#include "usecases/ports/commands/CommandChangeHp.hpp"
#include "usecases/ports/commands/CommandInput.hpp"
#include "views/shell/EngineSceneManager.hpp"
#include "views/shell/GeneralInstaller.hpp"

namespace vt {
namespace {

// Builds a project context of its own with the real GeneralInstaller, so each test begins with
// fresh entities.
class GeneralInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene manager is bound by hand because GeneralInstaller is tested apart from the
        // set-up that normally supplies it; it has to be there before Build.
        project.BindInstance<ISceneManager>(std::make_shared<EngineSceneManager>(harness.Engine().Scenes()));
        GeneralInstaller installer(harness.Engine().Scenes(), harness.Scheduler(), InitialPositionData{});
        project.Install(installer);
        project.Build();
    }

    test::EngineHarness harness;
    // Declared after the harness, so it is destroyed first, while the engine scenes and the
    // scheduler its bindings were given still exist.
    di::Context project{"Project"};
};

TEST_F(GeneralInstallerTest, TheSevenCharactersComeInOrderAndAreTheSameOnEveryRequest) {
    const auto first = project.ResolveAll<CharacterPositionEntity>();
    const auto second = project.ResolveAll<CharacterPositionEntity>();
    // A wrong count stops the test here, before the loop indexes seven places in both lists.
    ASSERT_EQ(first.size(), 7U);
    const CharacterEnum expected[] = {CharacterEnum::Daikoku, CharacterEnum::Ebisu,     CharacterEnum::Benten,
                                      CharacterEnum::Vishamon, CharacterEnum::Hotei,   CharacterEnum::Fukurokuju,
                                      CharacterEnum::Jurojin};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(first[i]->CharacterType(), expected[i]) << i;
        // Compares the pointers, not the contents: a second request must give the same objects, or
        // changes made through one holder would be lost to another.
        EXPECT_EQ(first[i], second[i]) << i;
    }
}

TEST_F(GeneralInstallerTest, AHolderIsOneObjectByItsClassAndByItsPort) {
    EXPECT_EQ(project.Resolve<CommandChangeHp>().get(), project.Resolve<ICommandChangeHp>().get());
    // The cast brings both sides to the port's type. In a class with several bases the port's part
    // can lie at another address than the object itself, so the pointers are compared as the same
    // type.
    EXPECT_EQ(static_cast<ICommandInput*>(project.Resolve<CommandInput>().get()),
              project.Resolve<ICommandInput>().get());
    EXPECT_EQ(project.Resolve<TimeEntity>(), project.Resolve<TimeEntity>());
    EXPECT_NE(project.Resolve<TransitEntity>(), nullptr);
}

TEST_F(GeneralInstallerTest, AFreshGameHasThePlaceholderNameAndThePlayerInTheirRoomFacingFront) {
    EXPECT_EQ(project.Resolve<PlayerInformationEntity>()->PlayersName().Name(), "_______");
    const auto player = project.Resolve<PlayerPositionEntity>();
    EXPECT_EQ(player->Position(), Coordinate::OpeningPosition);
    EXPECT_EQ(player->GameField().SceneName(), SceneName::PlayersRoom);
    EXPECT_EQ(player->Direction(), Direction::Front);
}

TEST_F(GeneralInstallerTest, PauseAndResumeReachThePausablesBeforeAnyListenerEachTime) {
    auto bus = project.Resolve<di::SignalBus>();
    auto time = project.Resolve<TimeEntity>();
    std::vector<bool> pausedWhenHeard;
    // The listener notes whether time is already paused at the moment it hears the signal. Were it
    // served before the pausables, it would note false, since a resume comes before each pause
    // below.
    auto listener = bus->Subscribe<PauseSignal>([&](const PauseSignal&) { pausedWhenHeard.push_back(time->IsPaused()); });
    // Every pausable starts paused.
    EXPECT_TRUE(time->IsPaused());
    bus->Fire<ResumeSignal>();
    EXPECT_FALSE(time->IsPaused());
    bus->Fire<PauseSignal>();
    EXPECT_TRUE(time->IsPaused());
    // Time has to run again before the second pause; otherwise the second true could be left over
    // from the first one.
    bus->Fire<ResumeSignal>();
    bus->Fire<PauseSignal>();
    EXPECT_EQ(pausedWhenHeard, (std::vector<bool>{true, true}));
    listener.Dispose();
}

TEST_F(GeneralInstallerTest, TearingTheContextDownEndsThePauseRoutes) {
    // The bus and the entity are held here by shared pointers, so both can still be used after the
    // context is disposed.
    auto bus = project.Resolve<di::SignalBus>();
    auto time = project.Resolve<TimeEntity>();
    project.Dispose();
    bus->Fire<ResumeSignal>();
    // Time starts out paused, and a live route would have set it running on the ResumeSignal, so
    // staying paused shows that the route is gone.
    EXPECT_TRUE(time->IsPaused());
}

}  // namespace
}  // namespace vt
