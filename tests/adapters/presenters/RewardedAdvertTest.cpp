// A rewarded advert against the local stand-in SDK: the load retries, each
// showing path with its mute pairing, and a reward whose watch stamp is stored
// before the reward is published.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/presenters/ads/AdWatchStamps.hpp"
#include "adapters/presenters/ads/RewardedAdvert.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "log/Log.hpp"
#include "rx/CompositeDisposable.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "support/system/FakeSettingsStore.hpp"

namespace vt::testing {
namespace {

using namespace std::chrono_literals;

struct RewardedWorld {
    // A fill rate of 1.0 lets loads succeed unless a test asks for failures; 0.0 makes each one
    // fail with "No fill."
    explicit RewardedWorld(double fillRate = 1.0)
        : sdk(scheduler, ads::LocalAdsSettings{.FillRate = fillRate}),
          advert(sdk, scheduler, Handlers()) {
        advert.MuteObservable()
            .Subscribe([this](bool mute) { mutes.push_back(mute); })
            .AddTo(subscriptions);
    }

    RewardedAdvert::Handlers Handlers() {
        RewardedAdvert::Handlers handlers;
        handlers.Loaded = [this] { events.push_back("loaded"); };
        handlers.Opening = [this] { events.push_back("opening"); };
        handlers.Closed = [this] { events.push_back("closed"); };
        handlers.EarnedReward = [this](const ads::Reward&) { events.push_back("reward"); };
        return handlers;
    }

    // Advances frame by frame, letting the SDK's worker finish before each step so that its
    // answers arrive in the frame. The body runs at least once, and a last wait and step deliver
    // what the loop's final frame set off. Run(0ms) therefore still steps two frames, enough for a
    // close and the reload after it.
    void Run(tasks::Duration span) {
        const auto end = scheduler.Time() + span;
        do {
            sdk.WaitIdle();
            scheduler.StepFrame();
        } while (scheduler.Time() < end);
        sdk.WaitIdle();
        scheduler.StepFrame();
    }

    tasks::ManualFrameScheduler scheduler;
    ads::LocalAdsSdk sdk;
    std::vector<std::string> events;
    std::vector<bool> mutes;
    // Declared after the scheduler and SDK it uses and the lists its handlers write to, so it is
    // destroyed before them. The subscriptions come after it and are dropped first.
    RewardedAdvert advert;
    rx::CompositeDisposable subscriptions;
};

TEST(RewardedAdvert, SevenFailedLoadsInARowRetrySixTimesWithGrowingWaitsThenStop) {
    RewardedWorld world(0.0);
    log::Capture log;
    world.advert.LoadAd("weather");
    // Waits of 0, 1, 2, 3, 4 and 5 s between the seven loads: 15 s in all.
    world.Run(14900ms);
    // The loads fall at 0, 0, 1, 3, 6, 10 and 15 s. Just before 15 s there are six; the next 200
    // ms bring the seventh, and a further minute brings none.
    EXPECT_EQ(world.sdk.LoadCount(), 6);
    world.Run(200ms);
    EXPECT_EQ(world.sdk.LoadCount(), 7);
    world.Run(60s);
    EXPECT_EQ(world.sdk.LoadCount(), 7);
    EXPECT_EQ(log.Count(log::Severity::Warning, "FAILED: weather No fill."), 7);
    EXPECT_FALSE(world.advert.IsLoaded());
}

TEST(RewardedAdvert, ASuccessfulLoadGivesTheRetryAllowanceBack) {
    RewardedWorld world;
    // Six failures use up the whole allowance, and the seventh load succeeds at about 15 s, inside
    // the 20 s run. The success must set the failure count back to 0.
    world.sdk.FailNextLoads(6);
    world.advert.LoadAd("slot");
    world.Run(20s);
    EXPECT_EQ(world.sdk.LoadCount(), 7);  // the seventh try loaded
    EXPECT_TRUE(world.advert.IsLoaded());
    EXPECT_EQ(world.advert.FailureCount(), 0);
    // Later failures are retried again.
    world.sdk.FailNextLoads(3);
    // Three failures and one success add four loads to the seven, which makes 11. The waits start
    // again from 0, 1 and 2 s, so 10 s is ample.
    world.advert.Reload();
    world.Run(10s);
    EXPECT_TRUE(world.advert.IsLoaded());
    EXPECT_EQ(world.sdk.LoadCount(), 11);
}

TEST(RewardedAdvert, WatchedToTheEndTheRewardComesThenTheCloseUnmutesAndReloads) {
    RewardedWorld world;
    world.advert.LoadAd("condition");
    world.Run(0ms);
    ASSERT_TRUE(world.advert.Show());
    // The mute is sent within Show itself, before another frame runs.
    EXPECT_EQ(world.mutes, std::vector<bool>({true}));
    // 5.1 s is long enough to earn the reward; the 2 s in the next test is not. The reward comes
    // while the advert is still open, so it precedes "closed".
    world.Run(5100ms);
    world.sdk.TapClose();
    world.Run(0ms);
    EXPECT_EQ(world.events,
              std::vector<std::string>({"loaded", "opening", "reward", "closed", "loaded"}));
    EXPECT_EQ(world.mutes, std::vector<bool>({true, false}));
}

TEST(RewardedAdvert, ClosedEarlyNoRewardAndAFailedShowUnmutesAndReloads) {
    RewardedWorld world;
    world.advert.LoadAd("condition");
    world.Run(0ms);
    world.advert.Show();
    world.Run(2s);
    world.sdk.TapClose();
    world.Run(0ms);
    EXPECT_EQ(world.events, std::vector<std::string>({"loaded", "opening", "closed", "loaded"}));

    // A show that fails has already muted, so it must unmute as well; that is the second true and
    // false pair. The three loads are the first one, the reload after the early close and the
    // reload after this failure.
    world.sdk.FailNextShows(1);
    world.advert.Show();
    world.Run(0ms);
    EXPECT_EQ(world.mutes, std::vector<bool>({true, false, true, false}));
    EXPECT_TRUE(world.advert.IsLoaded());  // a fresh one
    EXPECT_EQ(world.sdk.LoadCount(), 3);
}

TEST(RewardedAdvert, NothingLoadedShowsNothingAndMutesNothing) {
    RewardedWorld world(0.0);
    // Show is refused both before any load was asked for and after a load that failed. Neither may
    // send a mute, because no close would follow to undo it.
    EXPECT_FALSE(world.advert.Show());
    world.advert.LoadAd("slot");
    world.Run(0ms);
    EXPECT_FALSE(world.advert.Show());
    EXPECT_TRUE(world.mutes.empty());
}

TEST(RewardedAdvert, TheRevealRewardIsPublishedOnlyAfterItsStampIsStored) {
    tasks::ManualFrameScheduler scheduler;
    ads::LocalAdsSdk sdk(scheduler);
    auto store = std::make_shared<fakes::FakeSettingsStore>();
    auto clock = std::make_shared<fakes::FakeLocalClock>();
    AdWatchStamps stamps(store, clock);
    const auto key = AdWatchStamps::KeyOf(EventKey::D_GOCHISO);
    std::vector<bool> unlockedAtPublish;
    RewardedAdvert::Handlers handlers;
    // The handler cannot wait, so it starts the recording and lets the task go with Forget.
    // Publishing belongs in the callback given to RecordRewardAsync, which runs after the write;
    // publishing here directly could let a listener find the event still locked.
    handlers.EarnedReward = [&](const ads::Reward&) {
        stamps
            .RecordRewardAsync(key,
                               [&] {
                                   auto test = stamps.IsUnlockedAsync(key);
                                   unlockedAtPublish.push_back(test.Result());
                               })
            .Forget();
    };
    RewardedAdvert advert(sdk, scheduler, std::move(handlers));
    advert.LoadAd("condition");
    sdk.WaitIdle();
    scheduler.StepFrame();
    advert.Show();
    scheduler.AdvanceMilliseconds(5100);
    sdk.WaitIdle();
    scheduler.StepFrame();
    EXPECT_EQ(unlockedAtPublish, std::vector<bool>({true}));
    // The clock moves apart from the scheduler, so the stamp's age is exactly 59 minutes here and
    // exactly one hour after the next step, where the unlock ends.
    clock->Advance(59min);
    EXPECT_TRUE(stamps.IsUnlockedAsync(key).Result());
    clock->Advance(1min);
    EXPECT_FALSE(stamps.IsUnlockedAsync(key).Result());
}

}  // namespace
}  // namespace vt::testing
