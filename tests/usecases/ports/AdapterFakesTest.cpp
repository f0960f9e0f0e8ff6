// What the rules rely on of particular adapters, as their fakes behave.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/controllers/FakeNetworkErrorController.hpp"
#include "support/controllers/FakeSaveController.hpp"
#include "support/presenters/FakeDailyPositionPresenter.hpp"
#include "support/presenters/FakeInputFieldPresenter.hpp"
#include "support/presenters/FakeLoadingPresenter.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
using fakes::FakeLoadedScenes;
using fakes::FakeSaveController;

class SaveControllerGate : public ::testing::Test {
protected:
    SaveControllerGate() {
        _subscription = controller.SaveObservable().Subscribe(
            [this](std::int32_t slot) { saved.push_back(slot); });
    }

    tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<FakeLoadedScenes> scenes = std::make_shared<FakeLoadedScenes>();
    FakeSaveController controller{scenes, scheduler};
    std::vector<std::int32_t> saved;

private:
    rx::Subscription _subscription;
};

// Booting, at the title, or halfway through a scene change there is no game to
// save; during play (four scenes) every request goes through.
TEST_F(SaveControllerGate, PublishesOnlyWhileMoreThanThreeScenesAreLoaded) {
    for (const std::int32_t count : {1, 2, 3}) {
        scenes->SceneCount = count;
        controller.AutoSaveStartEvent();
        controller.AutoSaveChangeScene();
        controller.SaveToSlot(4);
    }
    scheduler.Advance(30s);
    EXPECT_TRUE(saved.empty());

    scenes->SceneCount = FakeLoadedScenes::Playing;
    controller.AutoSaveStartEvent();
    controller.AutoSaveChangeScene();
    controller.SaveToSlot(4);
    EXPECT_EQ(saved, (std::vector<std::int32_t>{0, 2, 4}));
    EXPECT_EQ(controller.AutoSaveStartEventCalls.Count(), 4u);
}

TEST_F(SaveControllerGate, SavesSlotOneEveryTenSecondsWhileNoSlotScreenIsOpen) {
    scenes->SceneCount = FakeLoadedScenes::Playing;
    scheduler.Advance(9990ms);
    EXPECT_TRUE(saved.empty());
    scheduler.Advance(10ms);
    EXPECT_EQ(saved, std::vector<std::int32_t>{1});

    controller.SaveViewActive = true;
    scheduler.Advance(10s);
    controller.SaveViewActive = false;
    controller.LoadViewActive = true;
    scheduler.Advance(10s);
    controller.LoadViewActive = false;
    scheduler.Advance(10s);
    EXPECT_EQ(saved, (std::vector<std::int32_t>{1, 1}));
}

// Offline, the loading view shows its retry popup and answers `Retry`; the
// presenter asks it again until it answers otherwise.
TEST(FakeLoadingPresenter, AsksTheLoadingViewAgainWhileItAnswersRetry) {
    fakes::FakeLoadingPresenter presenter;
    tasks::Task<bool> booting = presenter.InitializeAsync();
    presenter.LoadingViewInitializeCalls.Complete(LoadingStatus::Retry);
    presenter.LoadingViewInitializeCalls.Complete(LoadingStatus::Retry);
    EXPECT_FALSE(booting.IsCompleted());
    EXPECT_EQ(presenter.LoadingViewInitializeCalls.Count(), 3u);
    presenter.LoadingViewInitializeCalls.Complete(LoadingStatus::Loading);
    ASSERT_TRUE(booting.IsCompleted());
    EXPECT_TRUE(booting.Result());

    // With more than one scene loaded the view stands down at once.
    presenter.LoadingViewInitializeCalls.Enqueue(LoadingStatus::Done);
    tasks::Task<bool> standingDown = presenter.InitializeAsync();
    ASSERT_TRUE(standingDown.IsCompleted());
    EXPECT_FALSE(standingDown.Result());

    presenter.LoadingViewInitializeCalls.Enqueue(static_cast<LoadingStatus>(7));
    tasks::Task<bool> broken = presenter.InitializeAsync();
    ASSERT_TRUE(broken.IsCompleted());
    EXPECT_THROW(broken.Result(), std::out_of_range);
    EXPECT_EQ(presenter.InitializeAsyncCalls.Count(), 3u);
}

// The rules cancel the walk at every pause and store the point it answers, so
// a cancelled walk must answer where the figure stopped, not fail.
TEST(FakeDailyPositionPresenter, AWalkEndsWhereTheFigureStandsAlsoWhenCancelled) {
    fakes::FakeDailyPositionPresenter presenter;
    tasks::CancellationTokenSource pause;

    tasks::Task<Coordinate> arriving = presenter.MovePlayerAsync(Coordinate(4, 2), pause.Token());
    tasks::Task<Coordinate> stopped = presenter.MovePlayerAsync(Coordinate(9, 9), pause.Token());
    EXPECT_EQ(presenter.WalkingCount(), 2u);
    presenter.ArriveWalk();
    ASSERT_TRUE(arriving.IsCompleted());
    EXPECT_EQ(arriving.Result(), Coordinate(4, 2));

    presenter.PlayerPosition = Coordinate(6, 5);  // the figure has walked part of the way
    pause.Cancel();
    ASSERT_TRUE(stopped.IsCompleted());
    EXPECT_FALSE(stopped.IsCanceled());
    EXPECT_EQ(stopped.Result(), Coordinate(6, 5));
    EXPECT_EQ(presenter.WalkingCount(), 0u);

    // A walk asked for with a token already cancelled stops at once.
    tasks::Task<Coordinate> refused = presenter.MovePlayerAsync(Coordinate(0, 0), pause.Token());
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(refused.Result(), Coordinate(6, 5));

    presenter.TeleportPlayer(Coordinate(1, 1));
    presenter.ArriveAtOnce = true;
    tasks::Task<Coordinate> quick =
        presenter.MovePlayerAsync(Coordinate(3, 3), tasks::CancellationToken::None());
    ASSERT_TRUE(quick.IsCompleted());
    EXPECT_EQ(quick.Result(), Coordinate(3, 3));
    EXPECT_EQ(presenter.PlayerPosition, Coordinate(3, 3));
    EXPECT_EQ(presenter.MovePlayerAsyncCalls.Count(), 4u);
}

TEST(FakeInputFieldPresenter, ReplaysTheCurrentTextAndPublishesEveryDecision) {
    fakes::FakeInputFieldPresenter presenter;
    std::vector<std::optional<std::string>> names;
    std::vector<std::optional<std::string>> inputs;
    const rx::Subscription nameSubscription =
        presenter.PlayerNameStringReactiveProperty().Subscribe(
            [&](const std::optional<std::string>& text) { names.push_back(text); });
    const rx::Subscription inputSubscription = presenter.InputStringReactiveProperty().Subscribe(
        [&](const std::optional<std::string>& text) { inputs.push_back(text); });
    // A fresh dialog holds no text, and hands that to each subscriber.
    EXPECT_EQ(names, std::vector<std::optional<std::string>>{std::nullopt});
    EXPECT_EQ(inputs, std::vector<std::optional<std::string>>{std::nullopt});

    presenter.ShowAsync("player_name", "").Forget();
    presenter.Decide("Taro");
    presenter.Decide("Taro");
    presenter.ShowAsync("tmp_string_01", "").Forget();
    presenter.Decide("yes");

    EXPECT_EQ(names, (std::vector<std::optional<std::string>>{std::nullopt, "Taro", "Taro"}));
    EXPECT_EQ(inputs, (std::vector<std::optional<std::string>>{std::nullopt, "yes"}));
}

TEST(FakeNetworkErrorController, AWaitEndsAtTheNextTapOnly) {
    fakes::FakeNetworkErrorController controller;
    tasks::Task<> first = controller.WaitClickAsync();
    tasks::Task<> second = controller.WaitClickAsync();
    EXPECT_FALSE(first.IsCompleted());
    controller.Tap();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());

    tasks::Task<> later = controller.WaitClickAsync();
    EXPECT_FALSE(later.IsCompleted());  // an earlier tap does not count
    controller.Tap();
    EXPECT_TRUE(later.IsCompleted());
}

}  // namespace
}  // namespace vt
