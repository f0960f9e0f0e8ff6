/*
 * Runs TransitUseCase with a real AudioEntity and TransitEntity against fake scenes, a fake title
 * presenter and a scheduler stepped by hand. Two links are checked: a finished reset makes the
 * presenter show the title, and the presenter's open signal makes the audio entity publish a
 * request for the title music. The fixture calls Initialize and Dispose around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EventWorld.hpp"
#include "domain/Enumerations.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "support/presenters/FakeTitlePresenter.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/event/TransitUseCase.hpp"

using vt::BgmTitle;

namespace {

struct TitleWorld {
    TitleWorld() {
        // Subscribed before Initialize, so a request published during initialization would be
        // recorded as well.
        music = audio->PlayBgmObservable().Subscribe(
            [this](BgmTitle bgm) { requested.push_back(bgm); });
        useCase->Initialize();
    }
    ~TitleWorld() { useCase->Dispose(); }

    // Members are built in this order and later ones take earlier ones as arguments, so the
    // scheduler has to stay first.
    vt::tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<vt::testing::PlayScenes> scenes = std::make_shared<vt::testing::PlayScenes>(
        scheduler, std::vector<std::string>{"Common", "Scenario", "Deck", "Daily"});
    std::shared_ptr<vt::AudioEntity> audio = std::make_shared<vt::AudioEntity>();
    std::shared_ptr<vt::TransitEntity> transit =
        vt::TransitEntity::Create(scenes, scenes, scheduler);
    std::shared_ptr<vt::fakes::FakeTitlePresenter> title =
        std::make_shared<vt::fakes::FakeTitlePresenter>();
    std::shared_ptr<vt::TransitUseCase> useCase =
        std::make_shared<vt::TransitUseCase>(audio, transit, title);
    std::vector<BgmTitle> requested;
    vt::rx::Subscription music;
};

}  // namespace

TEST(TransitUseCase, TheReturnToTheTitleShowsTheTitleOnceAndItsOpeningAsksForItsMusic) {
    TitleWorld world;
    auto reset = world.transit->ResetAsync();
    EXPECT_TRUE(world.title->ShowTitleViewCalls.Empty());  // the play scenes go first
    for (int frame = 0; frame < 8; ++frame) {
        world.scheduler.StepFrame();
    }
    ASSERT_TRUE(reset.IsCompleted());
    EXPECT_EQ(world.title->ShowTitleViewCalls.Count(), 1u);
    EXPECT_TRUE(world.requested.empty());  // until the view has opened
    world.title->OpenSubject.OnNext();
    EXPECT_EQ(world.requested, std::vector<BgmTitle>{BgmTitle::Title});
}

TEST(TransitUseCase, TheFirstTitleAtBootAlsoAsksForTheTitleMusic) {
    TitleWorld world;
    world.title->OpenSubject.OnNext();
    EXPECT_EQ(world.requested, std::vector<BgmTitle>{BgmTitle::Title});
    EXPECT_TRUE(world.title->ShowTitleViewCalls.Empty());

    // The fixture's destructor calls Dispose again, so a second call has to be harmless.
    world.useCase->Dispose();
    world.title->OpenSubject.OnNext();
    EXPECT_EQ(world.requested.size(), 1u);
}
