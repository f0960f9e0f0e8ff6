/*
 * Drives the local adverts SDK through loading, showing, closing and destroying adverts, and
 * checks which events come out, in what order and on which thread. The SDK answers on a worker
 * thread; a relay queues each answer, and a frame of the manual scheduler delivers it to the
 * recorder on the test's own thread. A test therefore waits for the worker first and steps a frame
 * second before it reads what was seen. Countdowns and delays move only as the test advances the
 * scheduler, so no test sleeps. The last test checks the relay alone, for work that outlives its
 * owner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "ads/LocalAdsSdk.hpp"
#include "ads/MainThreadRelay.hpp"
#include "tasks/FrameScheduler.hpp"

using namespace std::chrono_literals;
using vt::ads::AdError;
using vt::ads::AdEvents;
using vt::ads::AdFormat;
using vt::ads::AdRequest;
using vt::ads::IAd;
using vt::ads::LocalAdsSdk;
using vt::ads::LocalAdsSettings;
using vt::ads::MainThreadRelay;
using vt::tasks::ManualFrameScheduler;

namespace {

// Records every event of one advert as it reaches the main thread, with the
// thread the SDK raised it on.
struct AdRecorder {
    explicit AdRecorder(ManualFrameScheduler& scheduler) : relay(scheduler.MainThread()) {}

    // Builds the handlers in two layers. The inner ones run after the relay and write to `seen`;
    // the outer ones run where the SDK raises the event and note that thread. The handlers keep a
    // pointer to this recorder, so it must stay in place while they are in use.
    AdEvents Events() {
        auto note = [this](std::string what) {
            return [this, what] {
                raisedOnMain = raisedOnMain && std::this_thread::get_id() == main;
                seen.push_back(what);
            };
        };
        AdEvents raw{
            .Loaded = note("loaded"),
            .FailedToLoad =
                [this](const AdError& e) { seen.push_back("failed to load " + e.Message); },
            .Opening = note("opening"),
            .Closed = note("closed"),
            .FailedToShow =
                [this](const AdError& e) { seen.push_back("failed to show " + e.Message); },
            .EarnedReward =
                [this](const vt::ads::Reward& r) { seen.push_back("reward " + r.Type); },
        };
        // The handlers that the SDK calls: they note the raising thread, then post.
        auto posted = relay.Post(std::move(raw));
        // Goes around the handler that the relay returned, not inside it: within the relayed work
        // the thread would already be the main one, and the raising thread could no longer be
        // told.
        auto tagged = [this](std::function<void()> f) -> std::function<void()> {
            return [this, f] {
                raisedOffMain = raisedOffMain && std::this_thread::get_id() != main;
                f();
            };
        };
        posted.Loaded = tagged(posted.Loaded);
        posted.Opening = tagged(posted.Opening);
        posted.Closed = tagged(posted.Closed);
        return posted;
    }

    // Taken when the recorder is built, so it has to be built on the thread that steps the frames.
    std::thread::id main = std::this_thread::get_id();
    MainThreadRelay relay;
    std::vector<std::string> seen;
    // Both flags start true and one event on the wrong thread turns them false for good. With no
    // event at all they stay true, so they mean something only beside a check of `seen`.
    bool raisedOffMain = true;
    bool raisedOnMain = true;
};

struct SdkWorld {
    explicit SdkWorld(LocalAdsSettings settings = {}) : sdk(scheduler, settings) {}

    // Lets the worker answer, then runs a frame, whose update phase delivers.
    void Settle() {
        // The order matters: a frame stepped before the worker is idle could miss an answer, which
        // would then wait for the next frame.
        sdk.WaitIdle();
        scheduler.StepFrame();
    }

    // Handlers are set before the load so that its answer has somewhere to go. The advert is
    // returned whether or not the load was filled; callers that need it loaded must leave the fill
    // rate and failures alone.
    std::shared_ptr<IAd> Loaded(AdFormat format, AdRecorder& recorder) {
        auto ad = format == AdFormat::Rewarded ? sdk.CreateRewardedAd("reward-unit")
                                               : sdk.CreateInterstitialAd("interstitial-unit");
        ad->SetEvents(recorder.Events());
        ad->Load(AdRequest{});
        Settle();
        return ad;
    }

    // Declared before the SDK, which takes it in its constructor, and so destroyed after it.
    ManualFrameScheduler scheduler;
    LocalAdsSdk sdk;
};

using Seen = std::vector<std::string>;

}  // namespace

TEST(LocalAdsSdk, EveryAnswerIsRaisedOffTheMainThreadAndRunsOnlyInAFrame) {
    SdkWorld world;
    AdRecorder recorder(world.scheduler);
    bool initialisedOnMain = false;
    bool initialisedOffMain = false;
    const auto main = std::this_thread::get_id();
    std::function<void(const vt::ads::InitializationStatus&)> onInit =
        [&](const vt::ads::InitializationStatus& status) {
            // Joins two conditions: the callback ran on the main thread, and the status lists at
            // least one adapter.
            initialisedOnMain = std::this_thread::get_id() == main && !status.Adapters.empty();
        };
    auto posted = recorder.relay.Post(onInit);
    world.sdk.Initialize([&, posted](const vt::ads::InitializationStatus& status) {
        initialisedOffMain = std::this_thread::get_id() != main;
        posted(status);
    });
    auto ad = world.sdk.CreateInterstitialAd("unit");
    ad->SetEvents(recorder.Events());
    ad->Load(AdRequest{});
    // Only half of a settle, without the frame, so that the answers are raised but still queued.
    world.sdk.WaitIdle();
    // Raised, but nothing has run on the main thread before the frame.
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_FALSE(initialisedOnMain);
    world.scheduler.StepFrame();
    EXPECT_TRUE(initialisedOffMain);
    EXPECT_TRUE(initialisedOnMain);
    EXPECT_EQ(recorder.seen, Seen({"loaded"}));
    EXPECT_TRUE(recorder.raisedOffMain);
    EXPECT_TRUE(recorder.raisedOnMain);
    EXPECT_TRUE(ad->IsLoaded());
}

TEST(LocalAdsSdk, FillRateAndInjectedFailuresDecideTheLoads) {
    struct Case {
        const char* name;
        double fillRate;
        int failingLoads;
        Seen expected;
        bool loaded;
    };
    // The last row would be filled at rate 1.0, yet its one injected failure gives the network
    // error: the failure is decided ahead of the fill.
    const Case cases[] = {
        {"filled", 1.0, 0, {"loaded"}, true},
        {"not filled", 0.0, 0, {"failed to load No fill."}, false},
        {"network failure beats the fill", 1.0, 1, {"failed to load Network error."}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdkWorld world;
        world.sdk.SetFillRate(c.fillRate);
        world.sdk.FailNextLoads(c.failingLoads);
        AdRecorder recorder(world.scheduler);
        auto ad = world.Loaded(AdFormat::Interstitial, recorder);
        EXPECT_EQ(recorder.seen, c.expected);
        EXPECT_EQ(ad->IsLoaded(), c.loaded);
    }
}

TEST(LocalAdsSdk, AFailedLoadCanBeAskedAgainAndAHalfFillRateServesSomeOfMany) {
    SdkWorld world(LocalAdsSettings{.FillRate = 0.5, .Seed = 7});
    AdRecorder recorder(world.scheduler);
    auto ad = world.sdk.CreateRewardedAd("unit");
    ad->SetEvents(recorder.Events());
    for (int i = 0; i < 40; ++i) {
        ad->Load(AdRequest{});
        world.Settle();
    }
    const auto filled = std::count(recorder.seen.begin(), recorder.seen.end(), "loaded");
    // Forty loads at one half average 20 fills; the wide bounds, 6 to 34, ask only that some are
    // filled and some not.
    EXPECT_GT(filled, 5);
    EXPECT_LT(filled, 35);
    // Unfilled loads count too.
    EXPECT_EQ(world.sdk.LoadCount(), 40);
}

TEST(LocalAdsSdk, ARewardedAdvertWatchedToItsEndEarnsTheRewardThenCloses) {
    SdkWorld world;
    AdRecorder recorder(world.scheduler);
    auto ad = world.Loaded(AdFormat::Rewarded, recorder);
    ad->Show();
    // The load is spent by the call itself, before any frame runs.
    EXPECT_FALSE(ad->IsLoaded());
    world.Settle();
    ASSERT_TRUE(world.sdk.ShownAdvert().has_value());
    EXPECT_EQ(world.sdk.ShownAdvert()->SecondsLeft, 5);
    EXPECT_EQ(world.sdk.ShownAdvert()->Format, AdFormat::Rewarded);
    // The countdown follows real time, also while the game's time stands still.
    world.scheduler.SetTimeScale(0);
    world.scheduler.Advance(2500ms);
    // 2.5 of the 5 seconds are left, and the count shows them rounded up to 3.
    EXPECT_EQ(world.sdk.ShownAdvert()->SecondsLeft, 3);
    // Brings the total to 5.1 seconds, just past the end. The advert stays up with its reward
    // earned until it is tapped away.
    world.scheduler.Advance(2600ms);
    world.Settle();
    EXPECT_TRUE(world.sdk.ShownAdvert()->RewardEarned);
    EXPECT_EQ(world.sdk.ShownAdvert()->SecondsLeft, 0);
    EXPECT_TRUE(world.sdk.TapClose());
    world.Settle();
    EXPECT_FALSE(world.sdk.ShownAdvert().has_value());
    EXPECT_EQ(recorder.seen, Seen({"loaded", "opening", "reward Reward", "closed"}));
    // Spent: a second show fails.
    ad->Show();
    world.Settle();
    EXPECT_EQ(recorder.seen.back(), "failed to show The advert is not ready to be shown.");
}

TEST(LocalAdsSdk, ARewardedAdvertClosedEarlyEarnsNothing) {
    SdkWorld world;
    AdRecorder recorder(world.scheduler);
    auto ad = world.Loaded(AdFormat::Rewarded, recorder);
    ad->Show();
    world.scheduler.Advance(4000ms);
    EXPECT_TRUE(world.sdk.TapClose());
    // With the 4 seconds before the close this makes 7, past the 5-second end, so a countdown
    // still running after the close would show up as a reward.
    world.scheduler.Advance(3000ms);
    world.Settle();
    EXPECT_EQ(recorder.seen, Seen({"loaded", "opening", "closed"}));
}

TEST(LocalAdsSdk, ShowFailures) {
    struct Case {
        const char* name;
        bool load;
        int failingShows;
        const char* message;
    };
    const Case cases[] = {
        {"not loaded", false, 0, "failed to show The advert is not ready to be shown."},
        {"injected failure", true, 1, "failed to show The advert could not be shown."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdkWorld world;
        AdRecorder recorder(world.scheduler);
        auto ad = world.sdk.CreateInterstitialAd("unit");
        ad->SetEvents(recorder.Events());
        if (c.load) {
            ad->Load(AdRequest{});
            world.Settle();
        }
        world.sdk.FailNextShows(c.failingShows);
        ad->Show();
        world.Settle();
        // Only the last event is compared, since the second row has "loaded" ahead of its failure.
        EXPECT_EQ(recorder.seen.back(), c.message);
        EXPECT_FALSE(world.sdk.ShownAdvert().has_value());
        // In the second row the advert had been loaded, so a show that fails this way uses up the
        // load as well.
        EXPECT_FALSE(ad->IsLoaded());
    }
}

TEST(LocalAdsSdk, OnlyOneAdvertHoldsTheScreen) {
    SdkWorld world;
    AdRecorder first(world.scheduler);
    AdRecorder second(world.scheduler);
    auto a = world.Loaded(AdFormat::Interstitial, first);
    auto b = world.Loaded(AdFormat::Interstitial, second);
    a->Show();
    b->Show();
    world.Settle();
    EXPECT_EQ(second.seen.back(), "failed to show Another advert is on the screen.");
    // Being refused because the screen is taken does not spend the load, unlike the injected show
    // failure.
    EXPECT_TRUE(b->IsLoaded());  // still good for later
}

TEST(LocalAdsSdk, TheOpeningCanComeLateAndComesBeforeAnEarlyClose) {
    SdkWorld world;
    world.sdk.SetOpeningDelay(2s);
    AdRecorder recorder(world.scheduler);
    auto ad = world.Loaded(AdFormat::Interstitial, recorder);
    ad->Show();
    world.scheduler.Advance(1000ms);
    world.Settle();
    EXPECT_EQ(recorder.seen, Seen({"loaded"}));
    // 2.1 seconds in all, past the 2-second delay; at 1 second nothing had been raised.
    world.scheduler.Advance(1100ms);
    world.Settle();
    EXPECT_EQ(recorder.seen, Seen({"loaded", "opening"}));

    AdRecorder early(world.scheduler);
    auto next = world.Loaded(AdFormat::Interstitial, early);
    // Clears the first advert away, or the next show would be refused.
    world.sdk.TapClose();
    next->Show();
    // Closed with no time advanced, while the 2-second delay is still pending: the opening must be
    // brought forward so that it precedes the close.
    world.sdk.TapClose();
    world.Settle();
    EXPECT_EQ(early.seen, Seen({"loaded", "opening", "closed"}));
}

TEST(LocalAdsSdk, ADestroyedAdvertAnswersNothingAndLeavesTheScreenSilently) {
    SdkWorld world;
    AdRecorder recorder(world.scheduler);
    auto ad = world.Loaded(AdFormat::Rewarded, recorder);
    ad->Show();
    world.Settle();
    ad->Destroy();
    // Checked without settling: the screen is free as soon as the advert is destroyed.
    EXPECT_FALSE(world.sdk.ShownAdvert().has_value());
    EXPECT_FALSE(world.sdk.TapClose());
    // Longer than the 5-second countdown, so a reward still pending would have come by now. The
    // load that follows must stay unanswered too.
    world.scheduler.Advance(6000ms);
    ad->Load(AdRequest{});
    world.Settle();
    EXPECT_EQ(recorder.seen, Seen({"loaded", "opening"}));
}

TEST(LocalAdsSdk, AnSdkThatCannotStartNeverAnswersItsInitialisation) {
    SdkWorld world(LocalAdsSettings{.InitializationAnswers = false});
    bool answered = false;
    // The callback sets the flag directly, with no relay, so an answer on either thread would be
    // noticed.
    world.sdk.Initialize([&](const vt::ads::InitializationStatus&) { answered = true; });
    world.Settle();
    EXPECT_FALSE(answered);
}

TEST(MainThreadRelay, WorkStillQueuedWhenItsOwnerGoesIsDropped) {
    ManualFrameScheduler scheduler;
    int runs = 0;
    std::function<void()> handler;
    {
        MainThreadRelay relay(scheduler.MainThread());
        handler = relay.Post(std::function<void()>([&] { ++runs; }));
        // Joined inside the scope, so the work is surely queued before the relay is destroyed. The
        // later call covers the other case, a handler used after its relay has gone.
        std::thread([&] { handler(); }).join();
    }
    scheduler.StepFrame();
    std::thread([&] { handler(); }).join();
    scheduler.StepFrame();
    EXPECT_EQ(runs, 0);

    MainThreadRelay relay(scheduler.MainThread());
    auto kept = relay.Post(std::function<void(int)>([&](int n) { runs += n; }));
    std::thread([&] { kept(3); }).join();
    scheduler.StepFrame();
    EXPECT_EQ(runs, 3);
    std::thread([&] { kept(4); }).join();
    // Revoking drops queued work while the relay still exists: the 4 is already posted, yet the
    // sum stays 3 and does not become 7.
    relay.Revoke();
    scheduler.StepFrame();
    EXPECT_EQ(runs, 3);
}
