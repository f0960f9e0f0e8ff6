// The interstitial advert slots against the local stand-in SDK, which answers
// from its worker thread: each advert path (filled, not filled, failed to show,
// closed early, opening late) with the mute requests it makes.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "adapters/presenters/ads/EventListInterstitialAdsPresenter.hpp"
#include "adapters/presenters/ads/SleepInterstitialAdsPresenter.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "log/Log.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt::testing {
namespace {

using namespace std::chrono_literals;

struct AdvertWorld {
    AdvertWorld() : sdk(scheduler) {}

    // Runs frames for `span`, letting the SDK's worker answer before each one.
    void Run(tasks::Duration span) {
        const auto end = scheduler.Time() + span;
        do {
            sdk.WaitIdle();
            scheduler.StepFrame();
        } while (scheduler.Time() < end);
    }
    void Settle() { Run(0ms); }

    tasks::ManualFrameScheduler scheduler;
    ads::LocalAdsSdk sdk;
};

template <typename Presenter>
struct Slot {
    explicit Slot(AdvertWorld& world) : presenter(world.sdk, world.scheduler, "unit") {
        presenter.MuteObservable()
            .Subscribe([this](bool mute) { mutes.push_back(mute); })
            .AddTo(subscriptions);
    }
    Presenter presenter;
    std::vector<bool> mutes;
    rx::CompositeDisposable subscriptions;
};

// Starts a showing and notes when it completes.
struct Showing {
    template <typename Presenter>
    explicit Showing(Presenter& presenter) : task(presenter.ShowAdAsync()) {}
    bool Done() const { return task.IsCompleted(); }
    tasks::Task<> task;
};

TEST(InterstitialAds, AFilledAdvertMutesWhileShownAndCompletesWhenClosed) {
    AdvertWorld world;
    Slot<SleepInterstitialAdsPresenter> slot(world);
    world.Settle();
    Showing showing(slot.presenter);
    EXPECT_EQ(slot.mutes, std::vector<bool>({true}));
    world.Run(3000ms);
    ASSERT_TRUE(world.sdk.ShownAdvert().has_value());
    EXPECT_EQ(world.sdk.ShownAdvert()->Format, ads::AdFormat::Interstitial);
    EXPECT_FALSE(showing.Done());
    world.sdk.TapClose();
    world.Run(100ms);
    EXPECT_TRUE(showing.Done());
    EXPECT_EQ(slot.mutes, std::vector<bool>({true, false}));
    // A fresh advert was asked for at once.
    EXPECT_EQ(world.sdk.LoadCount(), 2);
}

TEST(InterstitialAds, ClosedEarlyStillUnmutesAndTheNextShowingUsesTheFreshAdvert) {
    AdvertWorld world;
    Slot<EventListInterstitialAdsPresenter> slot(world);
    world.Settle();
    Showing first(slot.presenter);
    world.Run(50ms);
    world.sdk.TapClose();  // before the second for the opening has passed
    world.Run(1000ms);
    EXPECT_TRUE(first.Done());
    Showing second(slot.presenter);
    world.Run(1100ms);
    EXPECT_TRUE(world.sdk.ShownAdvert().has_value());
    world.sdk.TapClose();
    world.Run(100ms);
    EXPECT_TRUE(second.Done());
    EXPECT_EQ(slot.mutes, std::vector<bool>({true, false, true, false}));
}

TEST(InterstitialAds, WithoutAFilledAdvertTheShowingGivesUpAfterFiveSecondsMutingNothing) {
    struct Case {
        const char* name;
        double fillRate;
        int failingLoads;
    };
    for (const Case& c : {Case{"not filled", 0.0, 0}, Case{"network failure", 1.0, 1}}) {
        SCOPED_TRACE(c.name);
        AdvertWorld world;
        world.sdk.SetFillRate(c.fillRate);
        world.sdk.FailNextLoads(c.failingLoads);
        log::Capture log;
        Slot<SleepInterstitialAdsPresenter> slot(world);
        world.Settle();
        Showing showing(slot.presenter);
        world.Run(4900ms);
        EXPECT_FALSE(showing.Done());
        world.Run(200ms);
        EXPECT_TRUE(showing.Done());
        EXPECT_TRUE(slot.mutes.empty());
        EXPECT_EQ(log.Count(log::Severity::Warning, "The operation has timed out."), 1);
        // A failed load is not asked again until an advert closes.
        EXPECT_EQ(world.sdk.LoadCount(), 1);
    }
}

TEST(InterstitialAds, AFailedShowUnmutesAtOnceAndLoadsAFreshAdvert) {
    AdvertWorld world;
    Slot<SleepInterstitialAdsPresenter> slot(world);
    world.Settle();
    world.sdk.FailNextShows(1);
    Showing showing(slot.presenter);
    world.Run(1100ms);
    EXPECT_TRUE(showing.Done());
    EXPECT_EQ(slot.mutes, std::vector<bool>({true, false}));
    EXPECT_EQ(world.sdk.LoadCount(), 2);
    // And the fresh advert shows next time.
    Showing next(slot.presenter);
    world.Run(1100ms);
    EXPECT_TRUE(world.sdk.ShownAdvert().has_value());
}

TEST(InterstitialAds, AnOpeningReportedLateLetsTheCallerGoOnAndTheCloseStillUnmutes) {
    AdvertWorld world;
    world.sdk.SetOpeningDelay(2s);
    Slot<EventListInterstitialAdsPresenter> slot(world);
    world.Settle();
    Showing showing(slot.presenter);
    world.Run(1100ms);
    EXPECT_TRUE(showing.Done());  // about a second after the show
    EXPECT_EQ(slot.mutes, std::vector<bool>({true}));
    world.Run(1500ms);
    world.sdk.TapClose();
    world.Run(100ms);
    EXPECT_EQ(slot.mutes, std::vector<bool>({true, false}));
}

TEST(InterstitialAds, DisposingEndsAWaitingShowingAndDestroysTheAdvert) {
    AdvertWorld world;
    world.sdk.SetFillRate(0);
    std::optional<Slot<SleepInterstitialAdsPresenter>> slot(std::in_place, world);
    world.Settle();
    Showing showing(slot->presenter);
    slot.reset();
    world.Run(6000ms);
    EXPECT_TRUE(showing.Done());
    EXPECT_TRUE(showing.task.IsCanceled());
}

}  // namespace
}  // namespace vt::testing
