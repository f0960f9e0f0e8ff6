/*
 * Drives a ManualFrameScheduler by hand and checks what its callbacks recorded. Work is registered
 * first as posts, timers, pollers, late updaters or main-thread items, and it runs when StepFrame
 * or AdvanceMilliseconds moves the clock. Callbacks capture test locals by reference, so those
 * locals must stay alive while frames are stepped. Expected values depend on which frame and which
 * phase a callback lands in, so adding or removing a step changes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "log/Log.hpp"
#include "tasks/FrameScheduler.hpp"

using namespace std::chrono_literals;
using vt::tasks::Duration;
using vt::tasks::FramePhase;
using vt::tasks::ManualFrameScheduler;
using vt::tasks::TimeKind;

TEST(FrameScheduler, PhasesRunInFrameOrderAndPostsDuringAPhaseWaitForTheNextFrame) {
    ManualFrameScheduler scheduler;
    std::vector<std::string> order;
    // Posted in the reverse of phase order, so the expected sequence can only come from the phases
    // and not from the order of posting.
    scheduler.Post(FramePhase::EndOfFrame, [&] { order.push_back("end"); });
    scheduler.Post(FramePhase::LateUpdate, [&] { order.push_back("late"); });
    scheduler.Post(FramePhase::Update, [&] {
        order.push_back("update");
        // Update is already running, so this post is held until the second StepFrame.
        scheduler.Post(FramePhase::Update, [&] { order.push_back("update again"); });
        // EndOfFrame has not begun yet, so this one still runs in the same frame, behind "end",
        // which was posted earlier.
        scheduler.Post(FramePhase::EndOfFrame, [&] { order.push_back("end from update"); });
    });
    scheduler.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late", "end", "end from update"}));
    scheduler.StepFrame();
    EXPECT_EQ(order.back(), "update again");
}

TEST(FrameScheduler, TimersFireOnTheFirstFrameAtOrAfterTheirDeadlineInDueOrder) {
    ManualFrameScheduler scheduler;
    std::vector<int> fired;
    // The later deadline is scheduled first, so firing in order of registration would give 2
    // before 1.
    scheduler.ScheduleAfter(100ms, TimeKind::Scaled, [&] { fired.push_back(2); });
    scheduler.ScheduleAfter(50ms, TimeKind::Scaled, [&] { fired.push_back(1); });
    const auto cancelled =
        scheduler.ScheduleAfter(60ms, TimeKind::Scaled, [&] { fired.push_back(9); });
    EXPECT_TRUE(scheduler.CancelTimer(cancelled));
    // The first cancel used the id up, so a second one has nothing to cancel and reports false.
    EXPECT_FALSE(scheduler.CancelTimer(cancelled));

    // The clock reads 49 ms here, then 50 ms, which equals the first deadline and is enough to
    // fire it. The 200 ms step takes it to 250 ms, well past the 100 ms deadline.
    scheduler.StepFrame(49ms);
    EXPECT_TRUE(fired.empty());
    scheduler.StepFrame(1ms);
    EXPECT_EQ(fired, (std::vector<int>{1}));
    scheduler.StepFrame(200ms);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    // Zero also shows that the cancelled 60 ms timer is not counted as pending.
    EXPECT_EQ(scheduler.PendingTimerCount(), 0u);
}

TEST(FrameScheduler, ATimerScheduledFromATimerWaitsForTheNextFrame) {
    ManualFrameScheduler scheduler;
    int count = 0;
    // The lambda refers to the variable that holds it, so that variable must outlive every frame
    // stepped below. With a zero delay, a scheduler that ran new timers in the same frame would
    // never leave it.
    std::function<void()> again = [&] {
        ++count;
        scheduler.ScheduleAfter(0ms, TimeKind::Scaled, again);
    };
    scheduler.ScheduleAfter(0ms, TimeKind::Scaled, again);
    scheduler.StepFrame();
    EXPECT_EQ(count, 1);
    scheduler.StepFrame();
    EXPECT_EQ(count, 2);
}

TEST(FrameScheduler, ScaledTimeStopsAtScaleZeroWhileUnscaledTimersGoOn) {
    ManualFrameScheduler scheduler;
    bool scaled = false;
    bool unscaled = false;
    scheduler.ScheduleAfter(10ms, TimeKind::Scaled, [&] { scaled = true; });
    scheduler.ScheduleAfter(10ms, TimeKind::Unscaled, [&] { unscaled = true; });
    // At scale 0 the next 100 ms add nothing to scaled time, so the scaled timer stays 10 ms away
    // while the unscaled one comes due.
    scheduler.SetTimeScale(0);
    scheduler.AdvanceMilliseconds(100);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    EXPECT_EQ(scheduler.UnscaledTime(), Duration(100ms));
    scheduler.SetTimeScale(0.5);
    // 20 ms at scale 0.5 adds 10 ms of scaled time, which lands exactly on the deadline.
    scheduler.StepFrame(20ms);
    EXPECT_TRUE(scaled);
    EXPECT_EQ(scheduler.Time(), Duration(10ms));
}

TEST(FrameScheduler, PollersRunEachUpdateUntilDoneAndARemovedPollerIsNotCalledAgain) {
    ManualFrameScheduler scheduler;
    int polls = 0;
    bool secondCalled = false;
    // Declared ahead of the first poller so that its lambda can refer to it. The real id is
    // assigned before any frame runs.
    vt::tasks::FrameScheduler::PollerId second = 0;
    scheduler.AddPoller([&] {
        ++polls;
        // Runs in the first frame before the second poller has had its turn. The calls in frames
        // two and three pass an id that is already gone and must do no harm.
        scheduler.RemovePoller(second);
        return polls == 3;
    });
    second = scheduler.AddPoller([&] {
        secondCalled = true;
        return false;
    });
    // Five frames of 16 ms. The first poller returns true on its third call, so the last two
    // frames must not call it.
    scheduler.AdvanceMilliseconds(16 * 5);
    EXPECT_EQ(polls, 3);
    EXPECT_FALSE(secondCalled);
}

TEST(FrameScheduler, LateUpdatersRunEachLateUpdateAfterItsPostsUntilDone) {
    ManualFrameScheduler scheduler;
    std::vector<std::string> log;
    int steps = 0;
    vt::tasks::FrameScheduler::PollerId removed = 0;
    scheduler.AddLateUpdater([&] {
        log.push_back("tween " + std::to_string(scheduler.FrameCount()));
        if (++steps == 1) {
            // Ids from AddLateUpdater are removed through RemovePoller too. The target is next in
            // line in this same late update, and "removed" must still not appear in the log.
            scheduler.RemovePoller(removed);
            // Added during late update: first called next frame.
            scheduler.AddLateUpdater([&] {
                log.push_back("camera " + std::to_string(scheduler.FrameCount()));
                return true;
            });
        }
        return steps == 2;
    });
    removed = scheduler.AddLateUpdater([&] {
        log.push_back("removed");
        return false;
    });
    scheduler.AddPoller([&] {
        log.push_back("poll " + std::to_string(scheduler.FrameCount()));
        // Posted from Update into LateUpdate of the same frame, where posts run ahead of the late
        // updaters: "posted" comes before "tween 1".
        scheduler.Post(vt::tasks::FramePhase::LateUpdate, [&] { log.push_back("posted"); });
        return true;
    });
    // Frame 1 logs the poll, the post and the first tween, and frame 2 logs "tween 2" and "camera
    // 2". Frame 3 adds nothing because both updaters have returned true.
    scheduler.AdvanceMilliseconds(16 * 3);
    EXPECT_EQ(log, (std::vector<std::string>{"poll 1", "posted", "tween 1", "tween 2",
                                             "camera 2"}));
}

TEST(FrameScheduler, MainThreadQueueIsDrainedAtTheStartOfUpdate) {
    ManualFrameScheduler scheduler;
    std::vector<std::string> order;
    scheduler.Post(FramePhase::Update, [&] { order.push_back("posted"); });
    // Posted second but expected first, because the queue is drained before the posts of the
    // Update phase.
    scheduler.MainThread().Post([&] { order.push_back("main thread"); });
    scheduler.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"main thread", "posted"}));
}

TEST(ManualFrameScheduler, AdvanceLandsExactlyOnTheEndOfTheSpan) {
    ManualFrameScheduler scheduler;
    // The last frame is shortened to fit: 62 * 16 = 992, which leaves 8 ms. A full 63rd frame
    // would overshoot to 1008 ms.
    scheduler.AdvanceMilliseconds(1000);
    EXPECT_EQ(scheduler.Time(), Duration(1s));
    EXPECT_EQ(scheduler.FrameCount(), 63);  // 62 frames of 16 ms and one of 8 ms
}

TEST(FrameScheduler, CancelledPostsDoNotRunEvenWhenCancelledDuringTheirPhase) {
    ManualFrameScheduler scheduler;
    std::vector<std::string> order;
    vt::tasks::FrameScheduler::PostId later = 0;
    scheduler.Post(FramePhase::Update, [&] {
        order.push_back("first");
        // Both posts belong to the phase that is now running, so the scheduler has to notice a
        // cancel made after the phase began.
        EXPECT_TRUE(scheduler.CancelPost(later));
    });
    later = scheduler.Post(FramePhase::Update, [&] { order.push_back("cancelled"); });
    const auto ran = scheduler.Post(FramePhase::LateUpdate, [&] { order.push_back("late"); });
    scheduler.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));
    // CancelPost returns true only for a post that is still waiting. This one has run, and the
    // next was already cancelled.
    EXPECT_FALSE(scheduler.CancelPost(ran));
    EXPECT_FALSE(scheduler.CancelPost(later));
}

TEST(FrameScheduler, AnIdThatRanOrWasCancelledNeverReachesItsSlotsNextOccupant) {
    ManualFrameScheduler scheduler;
    int fired = 0;
    const auto first = scheduler.ScheduleAfter(0ms, TimeKind::Scaled, [&] { ++fired; });
    scheduler.StepFrame();
    const auto second = scheduler.ScheduleAfter(0ms, TimeKind::Scaled, [&] { fired += 10; });
    // The first timer has fired, so its id must not touch the second. If it did, fired would stay
    // at 1 instead of reaching 1 + 10 = 11.
    EXPECT_FALSE(scheduler.CancelTimer(first));
    scheduler.StepFrame();
    EXPECT_EQ(fired, 11);
    EXPECT_FALSE(scheduler.CancelTimer(second));

    int polled = 0;
    const auto poller = scheduler.AddPoller([&] { return ++polled > 0; });
    scheduler.StepFrame();
    // The count is 1 at this point. The new poller raises it to 6 in five frames and is then done,
    // so the other five of the ten frames leave it alone. A wrong removal would leave it at 1.
    scheduler.AddPoller([&] { return ++polled > 5; });
    scheduler.RemovePoller(poller);  // already done: must not remove the new one
    scheduler.AdvanceMilliseconds(160);
    EXPECT_EQ(polled, 6);
}

// Everything registered during an update phase waits for the next frame, so a
// zero delay or a poll that is true at once cannot spin inside one frame.
TEST(FrameScheduler, WorkRegisteredDuringAnUpdateWaitsForTheNextFrame) {
    // A way to register work: registerFrom hands the given callback to one of the scheduler's
    // entry points.
    struct Case {
        const char* name;
        std::function<void(ManualFrameScheduler&, std::function<void()>)> registerFrom;
    };
    auto post = [](ManualFrameScheduler& s, std::function<void()> work) {
        s.Post(FramePhase::Update, std::move(work));
    };
    auto timer = [](ManualFrameScheduler& s, std::function<void()> work) {
        s.ScheduleAfter(0ms, TimeKind::Unscaled, std::move(work));
    };
    auto poller = [](ManualFrameScheduler& s, std::function<void()> work) {
        s.AddPoller([work] {
            work();
            // Done after one call, so the work runs once, as it does with the other registrars.
            return true;
        });
    };
    auto mainThread = [](ManualFrameScheduler& s, std::function<void()> work) {
        s.MainThread().Post(std::move(work));
    };
    const std::vector<Case> registrars = {
        {"main thread", mainThread}, {"post", post}, {"poller", poller}, {"timer", timer}};
    for (const Case& from : registrars) {
        for (const Case& what : registrars) {
            if (std::string(what.name) == "main thread") {
                continue;  // drained once per update by design
            }
            ManualFrameScheduler scheduler;
            // Stays at -1 if the inner work never runs, which fails the check just like a wrong
            // frame.
            std::int64_t ranIn = -1;
            // Frame 1 runs the outer callback, which registers the inner one, so the inner one
            // must see frame 2. A 1 would mean it ran in the frame that registered it, and the
            // third step lets late work show up as 3.
            from.registerFrom(scheduler, [&] {
                what.registerFrom(scheduler, [&] { ranIn = scheduler.FrameCount(); });
            });
            scheduler.StepFrame();
            scheduler.StepFrame();
            scheduler.StepFrame();
            EXPECT_EQ(ranIn, 2) << what.name << " from " << from.name;
        }
    }
}

TEST(FrameScheduler, CancelledTimersAreDroppedFromTheHeapWhenTheyDominateIt) {
    ManualFrameScheduler scheduler;
    std::vector<vt::tasks::FrameScheduler::TimerId> ids;
    int fired = 0;
    for (int i = 0; i < 1000; ++i) {
        // Each deadline is one tick after the one before and all lie over an hour ahead, so none
        // comes due while the heap is being measured.
        ids.push_back(scheduler.ScheduleAfter(std::chrono::hours(1) + Duration(i), TimeKind::Scaled,
                                              [&] { ++fired; }));
    }
    for (int i = 0; i < 400; ++i) {
        scheduler.CancelTimer(ids[i]);
    }
    EXPECT_EQ(scheduler.TimerHeapSize(), 1000u);  // a minority: left until due
    for (int i = 400; i < 900; ++i) {
        scheduler.CancelTimer(ids[i]);
    }
    EXPECT_EQ(scheduler.PendingTimerCount(), 100u);
    // 900 of 1000 are now cancelled. The loose bound proves that dead entries were dropped without
    // fixing the exact moment when that happens.
    EXPECT_LT(scheduler.TimerHeapSize(), 600u);
    // Passes all the deadlines at once. Only the 100 live timers may fire, and the cancelled
    // entries still in the heap must go as well.
    scheduler.StepFrame(std::chrono::hours(2));
    EXPECT_EQ(fired, 100);
    EXPECT_EQ(scheduler.TimerHeapSize(), 0u);
}

TEST(FrameScheduler, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    ManualFrameScheduler scheduler;
    vt::log::Capture capture;
    std::vector<std::string> ran;
    auto fail = [] { throw std::runtime_error("broken callback"); };
    scheduler.MainThread().Post(fail);
    scheduler.MainThread().Post([&] { ran.push_back("main thread"); });
    scheduler.Post(FramePhase::Update, fail);
    scheduler.Post(FramePhase::Update, [&] { ran.push_back("post"); });
    int throwingPolls = 0;
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which is no poller result.
    scheduler.AddPoller([&]() -> bool {
        ++throwingPolls;
        throw std::runtime_error("broken callback");
    });
    scheduler.AddPoller([&] {
        ran.push_back("poller");
        return true;
    });
    scheduler.ScheduleAfter(0ms, TimeKind::Scaled, fail);
    scheduler.ScheduleAfter(0ms, TimeKind::Scaled, [&] { ran.push_back("timer"); });
    scheduler.StepFrame();
    // A second frame shows that the throwing poller is gone, as throwingPolls would otherwise
    // reach 2.
    scheduler.StepFrame();
    // Each failing callback is registered ahead of a working one of its kind. The list also fixes
    // the order inside Update: main thread, posts, pollers, timers.
    EXPECT_EQ(ran, (std::vector<std::string>{"main thread", "post", "poller", "timer"}));
    EXPECT_EQ(throwingPolls, 1);  // a poller that throws is removed
    // One error for each failing callback: the main-thread item, the post, the poller and the
    // timer.
    EXPECT_EQ(capture.Count(vt::log::Severity::Error, "broken callback"), 4);
}
