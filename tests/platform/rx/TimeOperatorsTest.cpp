#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "log/Log.hpp"
#include "rx/Subject.hpp"
#include "tasks/FrameScheduler.hpp"

using namespace std::chrono_literals;
using vt::rx::EveryValueChanged;
using vt::rx::FirstValue;
using vt::rx::Interval;
using vt::rx::Subject;
using vt::rx::Subscription;
using vt::rx::Timer;
using vt::tasks::Duration;
using vt::tasks::ManualFrameScheduler;
using vt::tasks::TimeKind;

namespace {

std::int64_t Ms(Duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

// Runs 10 ms frames until the scheduler's time reaches `ms`.
void RunUntil(ManualFrameScheduler& scheduler, std::int64_t ms) {
    while (Ms(scheduler.Time()) < ms) {
        scheduler.StepFrame(10ms);
    }
}

struct Timed {
    std::int64_t at;
    int value;
    friend bool operator==(const Timed&, const Timed&) = default;
};

void PrintTo(const Timed& t, std::ostream* os) {
    *os << t.value << "@" << t.at << "ms";
}

}  // namespace

TEST(Delay, DeliversEachItemLaterInOrder) {
    struct Case {
        const char* name;
        Duration delay;
        std::vector<Timed> published;
        std::vector<Timed> expected;
    };
    const std::vector<Case> cases = {
        {"one item", 100ms, {{0, 1}}, {{100, 1}}},
        {"items of one frame keep their order",
         100ms,
         {{0, 1}, {0, 2}, {0, 3}},
         {{100, 1}, {100, 2}, {100, 3}}},
        {"each item has its own delay",
         100ms,
         {{0, 1}, {30, 2}, {250, 3}},
         {{100, 1}, {130, 2}, {350, 3}}},
        {"zero waits for the update phase", 0ms, {{20, 1}}, {{30, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFrameScheduler scheduler;
        Subject<int> source;
        std::vector<Timed> got;
        Subscription handle = source.AsObservable().Delay(c.delay, scheduler).Subscribe([&](int v) {
            got.push_back({Ms(scheduler.Time()), v});
        });
        for (const Timed& item : c.published) {
            RunUntil(scheduler, item.at);
            source.OnNext(item.value);
            EXPECT_TRUE(got.empty() || got.back().at < item.at);  // never synchronous
        }
        RunUntil(scheduler, 1000);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(Delay, EndingTheSubscriptionDropsThePendingItems) {
    ManualFrameScheduler scheduler;
    Subject<int> source;
    std::vector<int> got;
    Subscription handle;
    handle = source.AsObservable().Delay(100ms, scheduler).Subscribe([&](int v) {
        got.push_back(v);
        handle.Dispose();  // the second item, due in the same frame, is dropped too
    });
    source.OnNext(1);
    source.OnNext(2);
    RunUntil(scheduler, 50);
    source.OnNext(3);
    RunUntil(scheduler, 500);
    EXPECT_EQ(got, (std::vector<int>{1}));
    EXPECT_EQ(scheduler.PendingTimerCount(), 0u);
    EXPECT_FALSE(source.HasObservers());
}

TEST(Delay, OnUnscaledTimeIgnoresTheTimeScale) {
    ManualFrameScheduler scheduler;
    scheduler.SetTimeScale(0);
    Subject<int> source;
    std::vector<int> scaled;
    std::vector<int> unscaled;
    Subscription a =
        source.AsObservable().Delay(50ms, scheduler).Subscribe([&](int v) { scaled.push_back(v); });
    Subscription b =
        source.AsObservable().Delay(50ms, scheduler, TimeKind::Unscaled).Subscribe([&](int v) {
            unscaled.push_back(v);
        });
    source.OnNext(1);
    scheduler.AdvanceMilliseconds(100);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(unscaled, (std::vector<int>{1}));
}

TEST(ThrottleFirst, PassesTheFirstItemAndDropsTheRestOfItsWindow) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> itemTimes;
        std::vector<std::int64_t> passed;
    };
    // Window of 100 ms.
    const std::vector<Case> cases = {
        {"a lone item passes", {40}, {40}},
        {"items inside the window are dropped", {0, 50, 90, 100, 150}, {0, 100}},
        {"dropped items do not extend the window", {0, 90, 180}, {0, 180}},
        {"items of one frame", {0, 0, 0}, {0}},
        {"a quiet gap reopens", {0, 500, 550}, {0, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFrameScheduler scheduler;
        Subject<std::int64_t> taps;
        std::vector<std::int64_t> passed;
        Subscription handle =
            taps.AsObservable().ThrottleFirst(100ms, scheduler).Subscribe([&](std::int64_t at) {
                passed.push_back(at);
            });
        for (const std::int64_t at : c.itemTimes) {
            RunUntil(scheduler, at);
            taps.OnNext(at);
        }
        EXPECT_EQ(passed, c.passed);
    }
}

TEST(Interval, TicksOnePeriodApartFromTheSubscription) {
    ManualFrameScheduler scheduler;
    std::vector<std::int64_t> ticks;
    std::vector<std::int64_t> times;
    scheduler.AdvanceMilliseconds(500);
    Subscription handle = Interval(1s, scheduler).Subscribe([&](std::int64_t n) {
        ticks.push_back(n);
        times.push_back(Ms(scheduler.Time()));
    });
    RunUntil(scheduler, 1490);
    EXPECT_TRUE(ticks.empty());
    RunUntil(scheduler, 3500);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(times, (std::vector<std::int64_t>{1500, 2500, 3500}));

    handle.Dispose();
    scheduler.AdvanceMilliseconds(3000);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(scheduler.PendingTimerCount(), 0u);
}

TEST(Interval, AFrameLongerThanThePeriodDeliversEveryTickItCovered) {
    ManualFrameScheduler scheduler;
    std::vector<std::int64_t> ticks;
    Subscription handle =
        Interval(1s, scheduler).Subscribe([&](std::int64_t n) { ticks.push_back(n); });
    scheduler.StepFrame(3500ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1, 2}));
    scheduler.StepFrame(500ms);
    EXPECT_EQ(ticks.size(), 4u);  // the phase is kept: the fourth tick falls at 4 s
}

TEST(Interval, FollowsTheClockItWasGiven) {
    struct Case {
        TimeKind kind;
        std::size_t ticksWhileStopped;
    };
    for (const Case c : {Case{TimeKind::Scaled, 0}, Case{TimeKind::Unscaled, 2}}) {
        SCOPED_TRACE(c.kind == TimeKind::Scaled ? "scaled" : "unscaled");
        ManualFrameScheduler scheduler;
        scheduler.SetTimeScale(0);
        std::size_t count = 0;
        Subscription handle =
            Interval(1s, scheduler, c.kind).Subscribe([&](std::int64_t) { ++count; });
        scheduler.AdvanceMilliseconds(2000);
        EXPECT_EQ(count, c.ticksWhileStopped);
    }
}

TEST(Interval, AnObserverThatEndsItsSubscriptionStopsACatchUp) {
    ManualFrameScheduler scheduler;
    std::vector<std::int64_t> ticks;
    Subscription handle;
    handle = Interval(100ms, scheduler).Subscribe([&](std::int64_t n) {
        ticks.push_back(n);
        if (n == 1) {
            handle.Dispose();
        }
    });
    scheduler.StepFrame(1s);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(scheduler.PendingTimerCount(), 0u);
}

TEST(Timer, FiresOnceOrPeriodicallyAfterItsDueTime) {
    ManualFrameScheduler scheduler;
    std::vector<std::string> log;
    Subscription once =
        Timer(100ms, scheduler)
            .Subscribe([&](std::int64_t n) { log.push_back("once " + std::to_string(n)); },
                       [&] { log.push_back("once done"); });
    Subscription periodic = Timer(50ms, 200ms, scheduler).Subscribe([&](std::int64_t n) {
        log.push_back("periodic " + std::to_string(n));
    });
    scheduler.AdvanceMilliseconds(500);
    EXPECT_EQ(log, (std::vector<std::string>{"periodic 0", "once 0", "once done", "periodic 1",
                                             "periodic 2"}));
}

TEST(EveryValueChanged, SamplesOncePerFrameAndPublishesChanges) {
    struct Case {
        const char* name;
        FirstValue first;
        std::vector<int> perFrame;  // the value set before each frame
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"first value delivered", FirstValue::Deliver, {1, 2, 2, 3, 3}, {1, 2, 3}},
        {"first value skipped", FirstValue::Skip, {1, 2, 2, 3, 3}, {2, 3}},
        {"no change, nothing after the first", FirstValue::Skip, {1, 1, 1}, {}},
        {"a change and back", FirstValue::Skip, {1, 4, 1}, {4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFrameScheduler scheduler;
        int value = 1;
        std::vector<int> got;
        Subscription handle =
            EveryValueChanged([&] { return value; }, scheduler, c.first).Subscribe([&](int v) {
                got.push_back(v);
            });
        for (const int next : c.perFrame) {
            value = next;
            scheduler.StepFrame();
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST(EveryValueChanged, StopsSamplingWhenEndedOrWhenItsOwnerIsGone) {
    ManualFrameScheduler scheduler;
    int samples = 0;
    Subscription handle = EveryValueChanged(
                              [&] {
                                  ++samples;
                                  return 0;
                              },
                              scheduler, FirstValue::Skip)
                              .Subscribe([](int) {});
    scheduler.StepFrame();
    handle.Dispose();
    scheduler.StepFrame();
    EXPECT_EQ(samples, 2);  // at subscription and in the first frame

    auto menu = std::make_shared<bool>(false);
    std::vector<std::string> log;
    Subscription owned = EveryValueChanged(
                             std::weak_ptr<bool>(menu), [](const bool& open) { return open; },
                             scheduler, FirstValue::Skip)
                             .Subscribe([&](bool open) { log.push_back(open ? "open" : "closed"); },
                                        [&] { log.push_back("done"); });
    *menu = true;
    scheduler.StepFrame();
    menu.reset();
    scheduler.StepFrame();
    scheduler.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"open", "done"}));
}

// A getter that throws (the object it reads is half torn down) ends the stream
// with a completion and a logged error, instead of leaving it silently dead.
TEST(EveryValueChanged, AGetterThatThrowsCompletesTheStreamAndIsLogged) {
    struct Case {
        const char* name;
        int throwsAtSample;  // 1 is the sample taken at subscription
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"at subscription", 1, {"done"}},
        {"in a later frame", 3, {"0", "1", "done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFrameScheduler scheduler;
        vt::log::Capture capture;
        int samples = 0;
        std::vector<std::string> log;
        Subscription handle = EveryValueChanged(
                                  [&] {
                                      if (++samples == c.throwsAtSample) {
                                          throw std::runtime_error("the crew table is gone");
                                      }
                                      return samples;
                                  },
                                  scheduler, FirstValue::Deliver)
                                  .Select([](int v) { return v - 1; })
                                  .Subscribe([&](int v) { log.push_back(std::to_string(v)); },
                                             [&] { log.push_back("done"); });
        scheduler.AdvanceMilliseconds(16 * 5);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(samples, c.throwsAtSample);
        EXPECT_EQ(capture.Count(vt::log::Severity::Error, "the crew table is gone"), 1);
    }
}

TEST(EveryLateUpdate, PublishesOncePerLateUpdateAfterThePhasesWorkUntilEnded) {
    ManualFrameScheduler scheduler;
    std::vector<std::string> log;
    scheduler.Post(vt::tasks::FramePhase::LateUpdate, [&] { log.push_back("posted"); });
    Subscription handle = vt::rx::EveryLateUpdate(scheduler).Subscribe([&](std::int64_t n) {
        log.push_back(std::to_string(n) + "@" + std::to_string(scheduler.FrameCount()));
    });
    scheduler.BeginFrame(16ms);
    scheduler.RunUpdate();
    EXPECT_TRUE(log.empty());
    scheduler.RunLateUpdate();
    scheduler.RunEndOfFrame();
    scheduler.StepFrame();
    handle.Dispose();
    scheduler.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "0@1", "1@2"}));
}
