/*
 * Runs tweens inside an engine harness whose clock the test steps by hand, and reads back the
 * plain floats that the tweens write. A tween made through the runner moves its target only while
 * frames run, so the tests alternate between advancing time and checking values. Awaiters, kills
 * and object destruction are checked as further ways for a tween to end. Sequences are checked as
 * timelines built from the same single tweens. The easing curves are pure functions and are tested
 * without the harness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Ease.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "support/engine/EngineHarness.hpp"
#include "tasks/Cancellation.hpp"

using vt::engine::Ease;
using vt::engine::LoopType;
using vt::engine::Tween;
using vt::test::EngineHarness;

TEST(Ease, TableAtTheStartMiddleAndEnd) {
    struct Row {
        Ease ease;
        float half;
    };
    // In and Out curves mirror each other, so their middle values add up to 1: Quad gives 0.25 and
    // 0.75. The Back curves leave the 0 to 1 range, so a clamp in Evaluate would break their rows.
    const Row rows[] = {
        {Ease::Linear, 0.5F},       {Ease::InSine, 0.2928932F},   {Ease::OutSine, 0.7071068F},
        {Ease::InOutSine, 0.5F},    {Ease::InQuad, 0.25F},        {Ease::OutQuad, 0.75F},
        {Ease::InOutQuad, 0.5F},    {Ease::InCubic, 0.125F},      {Ease::OutCubic, 0.875F},
        {Ease::InOutCubic, 0.5F},   {Ease::InBack, -0.0876975F},  {Ease::OutBack, 1.0876975F},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(vt::engine::EaseName(row.ease)));
        EXPECT_NEAR(vt::engine::Evaluate(row.ease, 0), 0, 1e-6);
        EXPECT_NEAR(vt::engine::Evaluate(row.ease, 0.5F), row.half, 1e-5);
        EXPECT_NEAR(vt::engine::Evaluate(row.ease, 1), 1, 1e-6);
        // Names must survive the round trip through EaseName and ParseEase.
        EXPECT_EQ(vt::engine::ParseEase(vt::engine::EaseName(row.ease)), row.ease);
    }
    // The flash goes to the end and back.
    EXPECT_NEAR(vt::engine::Evaluate(Ease::Flash, 0.5F), 1, 1e-6);
    EXPECT_NEAR(vt::engine::Evaluate(Ease::Flash, 1), 0, 1e-6);
    // An unknown name gives an empty result, not a fallback curve.
    EXPECT_FALSE(vt::engine::ParseEase("Bounce"));
}

namespace {

class TweenTest : public testing::Test {
protected:
    // The start value comes from the getter, not from an argument. Both lambdas capture the
    // fixture, so the tween must not run after it is gone.
    std::shared_ptr<Tween> Value(float to, float seconds) {
        return harness.Engine().Tweens().Float([this] { return value; }, [this](float v) { value = v; }, to,
                                                seconds);
    }
    // Frames of exactly 0.1 s, so times are easy to read.
    void Seconds(float seconds) {
        // Rounding keeps float error out of the total: 0.7F is slightly below 0.7 and still gives
        // 700 ms, which is seven frames.
        harness.Advance(static_cast<std::int64_t>(std::lround(seconds * 1000)), std::chrono::milliseconds(100));
    }

    EngineHarness harness;
    float value = 0;
};

}  // namespace

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnTheEndValue) {
    auto tween = Value(10, 1);
    tween->SetEase(Ease::Linear);
    Seconds(0.5F);
    EXPECT_NEAR(value, 5, 1e-4);
    // The clock passes the end at 1.1 s, yet the value must be exactly 10, with no overshoot and
    // no rounding left over.
    Seconds(0.6F);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(tween->IsCompleted());
    // The runner lets go of a finished tween even though the test still holds a pointer to it.
    EXPECT_EQ(harness.Engine().Tweens().ActiveCount(), 0U);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenTheTweenStarts) {
    auto tween = Value(10, 1);
    tween->SetEase(Ease::Linear).SetDelay(0.5F);
    Seconds(0.3F);
    value = 4;  // changed before the tween starts
    // At 1.0 s the delay has used 0.5 s and the motion 0.5 s: halfway from 4 to 10 is 7. A start
    // value read at the call would give 5.
    Seconds(0.7F);
    EXPECT_NEAR(value, 4 + 6 * 0.5F, 1e-4);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForthAndEndlessLoopsNeverComplete) {
    auto yoyo = Value(10, 1);
    yoyo->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // At 1.5 s the second loop is halfway back from 10 to 0.
    Seconds(1.5F);
    EXPECT_NEAR(value, 5, 1e-4);
    Seconds(0.6F);
    EXPECT_EQ(value, 0);  // two yoyo loops end where they began
    EXPECT_TRUE(yoyo->IsCompleted());

    float spin = 0;
    auto endless = harness.Engine().Tweens().Float([&] { return spin; }, [&](float v) { spin = v; }, 1, 0.5F);
    endless->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    // 10.2 s is 20 whole loops of 0.5 s plus 0.2 s, and 0.2 / 0.5 is 0.4 of the way. The tolerance
    // is wider because about a hundred steps add up.
    Seconds(10.2F);
    EXPECT_TRUE(endless->IsActive());
    EXPECT_NEAR(spin, 0.4F, 1e-3);
}

TEST_F(TweenTest, KillFailsItsAwaitersAndKillWithCompleteJumpsToTheEnd) {
    auto killed = Value(10, 1);
    auto wait = killed->AwaitAsync();
    // No frame runs after this call, so Kill itself must end the wait. The value stays where it
    // was.
    killed->Kill();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(value, 0);

    auto completed = Value(10, 1);
    auto done = completed->AwaitAsync();
    completed->Kill(true);
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_FALSE(done.IsFaulted());
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, ATokenCancelsOnlyItsOwnWait) {
    auto tween = Value(10, 1);
    vt::tasks::CancellationTokenSource source;
    // Two waits on one tween: the token belongs to the first, and cancelling it must neither end
    // the second nor stop the tween.
    auto cancelled = tween->AwaitAsync(source.Token());
    auto kept = tween->AwaitAsync();
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(kept.IsCompleted());
    Seconds(1.1F);
    EXPECT_TRUE(kept.IsCompleted());
    EXPECT_FALSE(kept.IsFaulted());
}

TEST_F(TweenTest, ZeroLengthSetsTheEndValueAtTheCall) {
    // No frame runs in this test, so the setter has to be called before Float returns, and a later
    // wait finds the tween already finished.
    auto tween = Value(7, 0);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(tween->IsCompleted());
    auto wait = tween->AwaitAsync();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    float unscaled = 0;
    Value(10, 1)->SetEase(Ease::Linear);
    // The returned pointer is dropped at the end of the statement, so the tween moves only because
    // the runner keeps it alive.
    harness.Engine().Tweens()
        .Float([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10, 1)
        ->SetEase(Ease::Linear)
        .SetUnscaled();
    harness.Scheduler().SetTimeScale(0);
    Seconds(0.5F);
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(unscaled, 5, 1e-4);
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObjectWithoutCompleting) {
    harness.AddScene("Deck", R"({ "objects": [ { "name": "Figure" } ] })");
    const auto deck = harness.Load("Deck");
    auto* figure = deck->Find("Figure");
    auto move = harness.Engine().Tweens().Move(*figure, {5, 0, 0}, 1);
    bool completed = false;
    move->OnComplete([&] { completed = true; });
    auto wait = move->AwaitAsync();
    Seconds(0.3F);
    figure->Destroy();
    // One more frame runs before the checks. Only 0.4 s of the 1 s move has passed by then, so the
    // tween can't have ended by finishing.
    Seconds(0.1F);
    EXPECT_TRUE(move->IsKilled());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(wait.IsCanceled());
}

TEST_F(TweenTest, SequencesQueueAppendsWhileRunningAndPlayAgainAfterFinishing) {
    float a = 0;
    float b = 0;
    auto& runner = harness.Engine().Tweens();
    // The inner lambdas refer to the caller's float, not to make's parameter, so they stay valid
    // after make returns as long as that float lives.
    const auto make = [&runner](float& target, float to) {
        auto tween = runner.Float([&target] { return target; }, [&target](float v) { target = v; }, to, 1);
        tween->SetEase(Ease::Linear);
        return tween;
    };
    auto sequence = runner.CreateSequence();
    auto first = make(a, 1);
    sequence->Append(first).AppendInterval(0.5F);
    Seconds(0.5F);
    EXPECT_NEAR(a, 0.5F, 1e-4);
    auto second = make(b, 1);
    auto secondDone = second->AwaitAsync();
    sequence->Append(second);  // queued after the interval: starts at 1.5 s
    // The clock reaches 2.0 s: the first tween ended at 1.0 s, the interval at 1.5 s, and the
    // second tween is halfway.
    Seconds(1.5F);
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5F, 1e-4);
    auto whole = sequence->AwaitAsync();
    Seconds(0.6F);
    EXPECT_TRUE(secondDone.IsCompleted());
    EXPECT_TRUE(whole.IsCompleted());
    EXPECT_TRUE(sequence->IsCompleted());

    float c = 0;
    auto third = make(c, 2);
    // Appending to a finished sequence makes it active again, and the new tween starts from now
    // instead of at the old timeline's end.
    sequence->Append(third);
    EXPECT_TRUE(sequence->IsActive());
    Seconds(1.1F);
    EXPECT_EQ(c, 2);
    EXPECT_TRUE(sequence->IsCompleted());
}

TEST_F(TweenTest, JoinedTweensRunSideBySide) {
    float a = 0;
    float b = 0;
    auto& runner = harness.Engine().Tweens();
    auto sequence = runner.CreateSequence();
    sequence->Append(runner.Float([&] { return a; }, [&](float v) { a = v; }, 1, 1));
    sequence->Join(runner.Float([&] { return b; }, [&](float v) { b = v; }, 1, 1));
    // 1.1 s is enough only if both run together; one after the other they would need 2 s.
    Seconds(1.1F);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(sequence->IsCompleted());
}
