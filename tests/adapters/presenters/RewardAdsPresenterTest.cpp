// The rewarded adverts: the SDK's start before the three loads, the merged
// mute requests, the weather advert's relay, and the watch stamps that unlock
// a slot or an event condition for exactly one hour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/presenters/ads/AdTimeStampFormat.hpp"
#include "adapters/presenters/ads/AdWatchStamps.hpp"
#include "adapters/presenters/ads/RewardAdsPresenter.hpp"
#include "adapters/presenters/ads/WeatherChangePresenter.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "log/Log.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "support/system/FakeSettingsStore.hpp"

namespace vt::testing {
namespace {

using namespace std::chrono_literals;

// Every load request lands in one shared list, so the order across views shows.
struct LoadOrder {
    // Ad unit ids in the order the loads were asked for, whichever view was asked.
    std::vector<std::string> units;
};

class FakeAutoSaveRewardAdView final : public IAutoSaveRewardAdView {
public:
    // The view keeps a reference, not a copy, so the LoadOrder must outlive it.
    explicit FakeAutoSaveRewardAdView(LoadOrder& order) : _order(order) {}
    rx::Subject<bool> MuteSubject;
    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }
    void LoadAd(const std::string& adUnitId) override { _order.units.push_back(adUnitId); }

private:
    LoadOrder& _order;
};

class FakeEventCondRewardAdView final : public IEventCondRewardAdView {
public:
    explicit FakeEventCondRewardAdView(LoadOrder& order) : _order(order) {}
    rx::Subject<bool> MuteSubject;
    rx::Subject<EventKey> ShowAdSubject;
    fakes::TaskCalls<bool, EventKey> IsWithinOneHourOfWatchingAsyncCalls;
    fakes::CallLog<EventKey> ShowPopupCalls;

    tasks::Task<bool> IsWithinOneHourOfWatchingAsync(EventKey eventKey) override {
        return IsWithinOneHourOfWatchingAsyncCalls.Invoke(eventKey);
    }
    void ShowPopup(EventKey key) override { ShowPopupCalls.Record(key); }
    void LoadAd(const std::string& adUnitId) override { _order.units.push_back(adUnitId); }
    rx::Observable<EventKey> ShowAdObservable() const override {
        return ShowAdSubject.AsObservable();
    }
    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }

private:
    LoadOrder& _order;
};

class FakeWeatherChangeRewardAdView final : public IWeatherChangeRewardAdView {
public:
    explicit FakeWeatherChangeRewardAdView(LoadOrder& order) : _order(order) {}
    rx::Subject<bool> MuteSubject;
    rx::Subject<bool> PauseSubject;
    rx::Subject<rx::Unit> ShowAdSubject;
    fakes::TaskCalls<void> ShowAsyncCalls;

    tasks::Task<> ShowAsync() override { return ShowAsyncCalls.Invoke(); }
    void LoadAd(const std::string& adUnitId) override { _order.units.push_back(adUnitId); }
    rx::Observable<rx::Unit> ShowAdObservable() const override {
        return ShowAdSubject.AsObservable();
    }
    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }
    rx::Observable<bool> PauseObservable() const override { return PauseSubject.AsObservable(); }

private:
    LoadOrder& _order;
};

struct RewardWorld {
    // Members are built in the order they are declared further down, not in the order written
    // here. The scheduler must come before the SDK that takes it, and the load order before the
    // three views that refer to it.
    explicit RewardWorld(ads::LocalAdsSettings settings = {})
        : sdk(scheduler, settings),
          autoSave(std::make_shared<FakeAutoSaveRewardAdView>(order)),
          eventCond(std::make_shared<FakeEventCondRewardAdView>(order)),
          weather(std::make_shared<FakeWeatherChangeRewardAdView>(order)) {}

    // The presenter is built straight into the caller's variable. It is given the world's SDK and
    // main thread, so it has to go before the world does; declaring it after the world in a test
    // ensures that.
    RewardAdsPresenter Make() {
        return RewardAdsPresenter(sdk, scheduler.MainThread(), autoSave, eventCond, weather,
                                  RewardAdUnitIds{"auto-save", "event-condition", "weather"});
    }
    // The order matters: the SDK's worker must first finish and queue its answer for the main
    // thread, and the frame then runs what is queued. Stepping first could leave the answer
    // waiting for a later frame.
    void Settle() {
        sdk.WaitIdle();
        scheduler.StepFrame();
    }

    tasks::ManualFrameScheduler scheduler;
    ads::LocalAdsSdk sdk;
    LoadOrder order;
    std::shared_ptr<FakeAutoSaveRewardAdView> autoSave;
    std::shared_ptr<FakeEventCondRewardAdView> eventCond;
    std::shared_ptr<FakeWeatherChangeRewardAdView> weather;
};

TEST(RewardAdsPresenter, TheThreeAdvertsLoadOnlyOnceTheSdkHasStartedOnTheMainThread) {
    RewardWorld world;
    auto presenter = world.Make();
    // Answered on the worker, but nothing happens before the main thread's frame.
    world.sdk.WaitIdle();
    // The worker has answered by now, so an empty list shows that the loads wait for the main
    // thread and not just for the SDK.
    EXPECT_TRUE(world.order.units.empty());
    EXPECT_FALSE(presenter.AdvertsRequested());
    world.scheduler.StepFrame();
    EXPECT_EQ(world.order.units,
              std::vector<std::string>({"auto-save", "event-condition", "weather"}));
    EXPECT_TRUE(presenter.AdvertsRequested());
}

TEST(RewardAdsPresenter, AnSdkThatNeverStartsLoadsNothingAndADisposedPresenterIgnoresALateStart) {
    // This SDK does not answer its start. The presenter is kept in a variable so that it is still
    // alive during Settle; otherwise the empty list could come from its disposal instead of the
    // missing answer.
    RewardWorld silent(ads::LocalAdsSettings{.InitializationAnswers = false});
    auto waiting = silent.Make();
    silent.Settle();
    EXPECT_TRUE(silent.order.units.empty());

    RewardWorld late;
    {
        auto gone = late.Make();
        late.sdk.WaitIdle();  // the answer is queued for the main thread
    }
    // The queued answer runs now, after the presenter's scope has ended. It must neither load an
    // advert nor touch the destroyed presenter.
    late.scheduler.StepFrame();
    EXPECT_TRUE(late.order.units.empty());
}

TEST(RewardAdsPresenter, EveryMuteOfTheThreeAdvertsPassesThrough) {
    RewardWorld world;
    auto presenter = world.Make();
    std::vector<bool> mutes;
    rx::CompositeDisposable subscriptions;
    presenter.MuteObservable()
        .Subscribe([&](bool mute) { mutes.push_back(mute); })
        .AddTo(subscriptions);
    // The merged stream passes values on in the order they arrive and does not match them by view:
    // the weather advert's false comes through although the last true came from the event
    // condition advert.
    world.autoSave->MuteSubject.OnNext(true);
    world.autoSave->MuteSubject.OnNext(false);
    world.eventCond->MuteSubject.OnNext(true);
    world.weather->MuteSubject.OnNext(false);
    EXPECT_EQ(mutes, std::vector<bool>({true, false, true, false}));
}

TEST(WeatherChangePresenter, RelaysTheViewsShowingRewardAndPause) {
    LoadOrder order;
    auto view = std::make_shared<FakeWeatherChangeRewardAdView>(order);
    WeatherChangePresenter presenter(view);
    int rewards = 0;
    std::vector<bool> pauses;
    rx::CompositeDisposable subscriptions;
    presenter.CompletedObservable()
        .Subscribe([&](const rx::Unit&) { ++rewards; })
        .AddTo(subscriptions);
    presenter.PauseObservable()
        .Subscribe([&](bool pause) { pauses.push_back(pause); })
        .AddTo(subscriptions);

    // No advert loaded: the view plays its failure scenario; the play waits for it.
    auto play = presenter.PlayAdAsync();
    // The play's task follows the view's ShowAsync, which is still pending here. Pause signals
    // travel separately and get through while the play waits.
    EXPECT_FALSE(play.IsCompleted());
    view->PauseSubject.OnNext(true);
    view->PauseSubject.OnNext(false);
    view->ShowAsyncCalls.Complete();
    EXPECT_TRUE(play.IsCompleted());
    // The end of a showing is not a reward. CompletedObservable speaks only when the view's
    // ShowAdObservable does, so a play that ended without an advert counts nothing.
    EXPECT_EQ(rewards, 0);

    // Loaded: the showing completes first, the reward comes later.
    view->ShowAsyncCalls.CompleteAtOnce();
    auto shown = presenter.PlayAdAsync();
    EXPECT_TRUE(shown.IsCompleted());
    // The play is already over here, so the reward must reach subscribers through the presenter's
    // stream and not through the task returned by PlayAdAsync.
    view->ShowAdSubject.OnNext();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(pauses, std::vector<bool>({true, false}));
}

TEST(AdTimeStampFormat, WritesAndReadsTheStampForm) {
    // The single-digit month, day, minute and second show the zero padding: month 5 becomes 05,
    // and the month stands before the day.
    const auto stamp = MakeLocalDateTime(2024, 5, 3, 14, 3, 9);
    EXPECT_EQ(AdTimeStampFormat::Format(stamp), "05/03/2024 14:03:09");
    EXPECT_EQ(AdTimeStampFormat::Parse("05/03/2024 14:03:09"), stamp);
    // The text for "never watched" is itself a readable stamp, the first day of year 1 at
    // midnight. It needs no special case, since it lies far more than an hour in the past.
    EXPECT_EQ(AdTimeStampFormat::Parse(AdTimeStampFormat::NeverWatched()),
              MakeLocalDateTime(1, 1, 1, 0, 0, 0));
    // Parsing is strict about both range and form. Month 13, 30 February and hour 24 are out of
    // range, a month or day without its leading zero has the wrong width, and one character after
    // the seconds spoils an otherwise good stamp. A refused text gives an empty optional, not an
    // exception.
    for (const char* bad : {"", "garbage", "13/01/2024 00:00:00", "02/30/2024 00:00:00",
                            "05/03/2024 24:00:00", "5/3/2024 14:03:09", "05/03/2024 14:03:09x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AdTimeStampFormat::Parse(bad).has_value());
    }
}

TEST(AdWatchStamps, KeysNameTheSlotOrTheEvent) {
    // Slots and events share one prefix and differ in the ending: the slot's number or the event's
    // enumerator name. These strings are the keys in the settings store, so changing their form
    // would lose the stamps already saved.
    EXPECT_EQ(AdWatchStamps::KeyOf(0), "WatchedTimeDate_0");
    EXPECT_EQ(AdWatchStamps::KeyOf(EventKey::D_GOCHISO), "WatchedTimeDate_D_GOCHISO");
}

// The rule is 0 <= now - stamp < 1 hour. With the clock at 14:03:09, a stamp of 13:03:10 is 59:59
// old and still unlocks, while 13:03:09 is exactly an hour old and does not. The case of a day and
// half an hour, stamped 05/02/2024 13:33:09, fails if only the time of day is compared.
TEST(AdWatchStamps, AnUnlockLastsExactlyOneHourAndAStampInTheFutureHasExpired) {
    struct Case {
        const char* name;
        std::chrono::seconds sinceWatch;
        bool unlocked;
    };
    const Case cases[] = {
        {"just watched", 0s, true},
        {"30 minutes", 30min, true},
        {"one second before the hour", 1h - 1s, true},
        {"the hour itself", 1h, false},
        {"90 minutes", 90min, false},
        {"a day and half an hour: no second unlock", 24h + 30min, false},
        {"a second in the future", -1s, false},
        {"a day in the future", -24h, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<fakes::FakeSettingsStore>();
        auto clock = std::make_shared<fakes::FakeLocalClock>();
        clock->Time = MakeLocalDateTime(2024, 5, 3, 14, 3, 9);
        // The stamp goes through its text form, as a real one would. That form holds whole
        // seconds, and the cases use whole seconds too, so nothing is lost at the edges of the
        // hour.
        store->Values[AdWatchStamps::KeyOf(EventKey::D_GOCHISO)] =
            AdTimeStampFormat::Format(clock->Time - c.sinceWatch);
        AdWatchStamps stamps(store, clock);
        auto test = stamps.IsUnlockedAsync(AdWatchStamps::KeyOf(EventKey::D_GOCHISO));
        ASSERT_TRUE(test.IsCompleted());
        EXPECT_EQ(test.Result(), c.unlocked);
        // The static form takes the two times directly and must agree with the answer read from
        // the store.
        EXPECT_EQ(AdWatchStamps::IsUnlocked(clock->Time - c.sinceWatch, clock->Time), c.unlocked);
    }
}

TEST(AdWatchStamps, NoStampOrAnUnreadableOneStaysLocked) {
    auto store = std::make_shared<fakes::FakeSettingsStore>();
    auto clock = std::make_shared<fakes::FakeLocalClock>();
    AdWatchStamps stamps(store, clock);
    // Nothing was written under this key, so the missing value must read as locked and not as an
    // error.
    auto never = stamps.IsUnlockedAsync(AdWatchStamps::KeyOf(2));
    EXPECT_FALSE(never.Result());
    // A value that does not parse is treated like a missing one: locked, with no exception
    // reaching the caller.
    store->Values[AdWatchStamps::KeyOf(2)] = std::string("edited by hand");
    auto edited = stamps.IsUnlockedAsync(AdWatchStamps::KeyOf(2));
    EXPECT_FALSE(edited.Result());
}

TEST(AdWatchStamps, TheStampIsStoredBeforeTheRewardIsPublished) {
    auto store = std::make_shared<fakes::FakeSettingsStore>();
    auto clock = std::make_shared<fakes::FakeLocalClock>();
    AdWatchStamps stamps(store, clock);
    // While Hold is set the write stays pending, which opens a gap in which a reward published too
    // early would show.
    store->Hold = true;
    std::optional<bool> unlockedWhenPublished;
    // Declared outside the callback so that the task started there lives on after the callback
    // returns.
    tasks::Task<bool> check;
    auto record = stamps.RecordRewardAsync(AdWatchStamps::KeyOf(EventKey::D_GOCHISO), [&] {
        // What the rebuilt page asks first thing.
        store->Hold = false;
        // The hold is lifted first so that this read can finish within the callback. IsCompleted
        // is tested before Result, so an unfinished read is recorded as false.
        check = stamps.IsUnlockedAsync(AdWatchStamps::KeyOf(EventKey::D_GOCHISO));
        unlockedWhenPublished = check.IsCompleted() && check.Result();
    });
    EXPECT_FALSE(unlockedWhenPublished.has_value());  // the write still holds
    // Finishing the write lets RecordRewardAsync go on to the callback, all before Release
    // returns. An optional that is still empty would fail the comparison with true below.
    store->Release();
    EXPECT_TRUE(record.IsCompleted());
    EXPECT_EQ(unlockedWhenPublished, true);
}

// A failed write costs the player the stamp, not the reward: the callback still runs once and the
// task completes. The warning names the key, so the log tells which slot was affected. The last
// check shows the price, since without a stored stamp the slot stays locked.
TEST(AdWatchStamps, AStampThatCannotBeStoredIsLoggedAndTheRewardStillGoesThrough) {
    auto store = std::make_shared<fakes::FakeSettingsStore>();
    store->FailWrites = true;
    auto clock = std::make_shared<fakes::FakeLocalClock>();
    AdWatchStamps stamps(store, clock);
    log::Capture log;
    int published = 0;
    auto record = stamps.RecordRewardAsync(AdWatchStamps::KeyOf(3), [&] { ++published; });
    EXPECT_TRUE(record.IsCompleted());
    EXPECT_EQ(published, 1);
    EXPECT_EQ(log.Count(log::Severity::Warning, "WatchedTimeDate_3"), 1);
    auto test = stamps.IsUnlockedAsync(AdWatchStamps::KeyOf(3));
    EXPECT_FALSE(test.Result());
}

}  // namespace
}  // namespace vt::testing
