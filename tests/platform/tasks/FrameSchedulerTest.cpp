#include "tasks/FrameScheduler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using vt::tasks::Duration;
using vt::tasks::FramePhase;
using vt::tasks::ManualFrameScheduler;
using vt::tasks::TimeKind;

TEST(FrameScheduler, PhasesRunInFrameOrderAndPostsDuringAPhaseWaitForTheNextFrame) {
    ManualFrameScheduler scheduler;
    std::vector<std::string> order;
    scheduler.Post(FramePhase::EndOfFrame, [&] { order.push_back("end"); });
    scheduler.Post(FramePhase::LateUpdate, [&] { order.push_back("late"); });
    scheduler.Post(FramePhase::Update, [&] {
        order.push_back("update");
        scheduler.Post(FramePhase::Update, [&] { order.push_back("update again"); });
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
    scheduler.ScheduleAfter(100ms, TimeKind::Scaled, [&] { fired.push_back(2); });
    scheduler.ScheduleAfter(50ms, TimeKind::Scaled, [&] { fired.push_back(1); });
    const auto cancelled = scheduler.ScheduleAfter(60ms, TimeKind::Scaled, [&] { fired.push_back(9); });
    EXPECT_TRUE(scheduler.CancelTimer(cancelled));
    EXPECT_FALSE(scheduler.CancelTimer(cancelled));

    scheduler.StepFrame(49ms);
    EXPECT_TRUE(fired.empty());
    scheduler.StepFrame(1ms);
    EXPECT_EQ(fired, (std::vector<int>{1}));
    scheduler.StepFrame(200ms);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(scheduler.PendingTimerCount(), 0u);
}

TEST(FrameScheduler, ATimerScheduledFromATimerWaitsForTheNextFrame) {
    ManualFrameScheduler scheduler;
    int count = 0;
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
    scheduler.SetTimeScale(0);
    scheduler.AdvanceMilliseconds(100);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    EXPECT_EQ(scheduler.UnscaledTime(), Duration(100ms));
    scheduler.SetTimeScale(0.5);
    scheduler.StepFrame(20ms);
    EXPECT_TRUE(scaled);
    EXPECT_EQ(scheduler.Time(), Duration(10ms));
}

TEST(FrameScheduler, PollersRunEachUpdateUntilDoneAndARemovedPollerIsNotCalledAgain) {
    ManualFrameScheduler scheduler;
    int polls = 0;
    bool secondCalled = false;
    vt::tasks::FrameScheduler::PollerId second = 0;
    scheduler.AddPoller([&] {
        ++polls;
        scheduler.RemovePoller(second);
        return polls == 3;
    });
    second = scheduler.AddPoller([&] {
        secondCalled = true;
        return false;
    });
    scheduler.AdvanceMilliseconds(16 * 5);
    EXPECT_EQ(polls, 3);
    EXPECT_FALSE(secondCalled);
}

TEST(FrameScheduler, MainThreadQueueIsDrainedAtTheStartOfUpdate) {
    ManualFrameScheduler scheduler;
    std::vector<std::string> order;
    scheduler.Post(FramePhase::Update, [&] { order.push_back("posted"); });
    scheduler.MainThread().Post([&] { order.push_back("main thread"); });
    scheduler.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"main thread", "posted"}));
}

TEST(ManualFrameScheduler, AdvanceLandsExactlyOnTheEndOfTheSpan) {
    ManualFrameScheduler scheduler;
    scheduler.AdvanceMilliseconds(1000);
    EXPECT_EQ(scheduler.Time(), Duration(1s));
    EXPECT_EQ(scheduler.FrameCount(), 63);  // 62 frames of 16 ms and one of 8 ms
}
