#pragma once
// The frame loop's clock and work queues. Everything in the game runs on the
// main thread inside one of a frame's phases:
//
//   BeginFrame(delta)   the clocks advance by one frame
//   RunUpdate()         main-thread queue, next-frame work, per-frame polls, due timers
//   RunLateUpdate()     late-update work, then the repeating late updaters
//                       (tweens, animation, camera)
//   RunEndOfFrame()     screen captures
//
// Time never comes from the wall clock directly: the real scheduler measures the
// steady clock between frames, the manual one (tests) is stepped by hand, and
// every timer, delay and wait fires exactly as it would in play.
//
// Anything registered during a phase (work, a timer, a poller) first runs in a
// later run of that phase, so a zero delay or a condition that is already true
// can never spin inside one frame. A callback that throws is logged and the
// frame goes on with the others.
//
// A coroutine waiting on the scheduler is resumed only by it: a flow still
// waiting when the scheduler is destroyed is never resumed, and its frame, with
// everything it holds, is never freed. So the owner ends the waits first
// (CancelWaits) before it takes apart what the flows use.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "tasks/Cancellation.hpp"
#include "tasks/MainThreadQueue.hpp"
#include "tasks/SlotTable.hpp"

namespace vt::tasks {

// Time on the frame clock, in whole microseconds so that stepping is exact.
using Duration = std::chrono::microseconds;

enum class FramePhase { Update, LateUpdate, EndOfFrame };

// Which clock a timer follows: scaled game time or real (unscaled) time.
enum class TimeKind { Scaled, Unscaled };

class FrameScheduler {
public:
    using Callback = std::function<void()>;
    using TimerId = std::uint64_t;
    using PollerId = std::uint64_t;
    using PostId = std::uint64_t;

    FrameScheduler() = default;
    virtual ~FrameScheduler() = default;
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // --- the frame clock -------------------------------------------------------
    // Scaled time at the start of the current frame (0 before the first frame).
    Duration Time() const { return _time; }
    Duration UnscaledTime() const { return _unscaledTime; }
    Duration DeltaTime() const { return _deltaTime; }
    Duration UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    Duration Now(TimeKind kind) const { return kind == TimeKind::Scaled ? _time : _unscaledTime; }
    double TimeScale() const { return _timeScale; }
    // A scale of 0 stops scaled time; negative scales count as 0.
    void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }
    std::int64_t FrameCount() const { return _frameCount; }

    // --- work ------------------------------------------------------------------
    // Runs once at the next run of the phase, in posting order. Work posted to a
    // phase while that phase runs waits for the next frame's run of it.
    PostId Post(FramePhase phase, Callback callback);
    // False when the work already ran or was cancelled.
    bool CancelPost(PostId id);

    // Runs once in the update phase of the first frame whose time (of that kind)
    // is at or after `due`. Timers due in one frame run in due order, ties in
    // scheduling order; a timer scheduled during an update phase waits at least
    // for the next frame.
    TimerId ScheduleAt(Duration due, TimeKind kind, Callback callback);
    TimerId ScheduleAfter(Duration delay, TimeKind kind, Callback callback) {
        return ScheduleAt(Now(kind) + delay, kind, std::move(callback));
    }
    // False when the timer already ran or was cancelled.
    bool CancelTimer(TimerId id);
    std::size_t PendingTimerCount() const { return _timers.Size(); }
    // Entries held in the timer heaps, cancelled ones not yet dropped included
    // (diagnostics and tests of the heap compaction).
    std::size_t TimerHeapSize() const {
        return _scaledTimers.entries.size() + _unscaledTimers.entries.size() +
               _timersFromUpdate.size();
    }

    // Called once per frame in the update phase, in the order they were added,
    // until it returns true (or throws). A poller added during an update phase
    // is first called in the next frame; one removed is not called again, even
    // later in the same run.
    PollerId AddPoller(std::function<bool()> poll);
    // Removes a poller or a late updater; an id that already ended is ignored.
    void RemovePoller(PollerId id);

    // Called once per frame in the late-update phase, after that phase's posted
    // work, in the order they were added, until it returns true (or throws): the
    // per-frame step of tweens, animators and follow cameras, which must see
    // where the update phase left everything. Added during a late-update phase,
    // it is first called in the next frame; removed, it is not called again.
    PollerId AddLateUpdater(std::function<bool()> step);

    MainThreadQueue& MainThread() { return _mainThread; }

    // --- the end -------------------------------------------------------------------
    // Ends every flow's wait on this scheduler (NextFrame, Delay, WaitUntil and the
    // like, whatever their own tokens) at once with OperationCanceledException, and
    // every wait awaited later as soon as it is awaited. Called by the owner before
    // the game is taken apart (a player closing the app in the middle of an advert
    // or a fade): each flow unwinds through its own handlers and frees its frame,
    // instead of waiting for ever and keeping alive everything it holds. Timers,
    // posts and pollers that are not waits are left as they are.
    void CancelWaits() { _waits.Cancel(); }
    bool WaitsCancelled() const { return _waits.IsCancellationRequested(); }
    // What each wait listens to besides its own token.
    CancellationToken WaitsToken() const { return _waits.Token(); }

    // --- driving a frame ---------------------------------------------------------
    void BeginFrame(Duration unscaledDelta);
    void RunUpdate();
    void RunLateUpdate();
    void RunEndOfFrame();
    // One whole frame: BeginFrame, then the three phases.
    void RunFrame(Duration unscaledDelta);

private:
    struct TimerEntry {
        Duration due;
        std::uint64_t sequence;
        TimerId id;
    };
    struct TimerSlot {
        Callback callback;
        TimeKind kind = TimeKind::Scaled;
    };
    // A min-heap on (due, sequence). Cancelled timers stay in it as stale
    // entries until they are popped or the heap is compacted.
    struct TimerHeap {
        std::vector<TimerEntry> entries;
        std::size_t stale = 0;
    };
    struct PostQueue {
        std::vector<PostId> pending;
        std::vector<PostId> running;
    };

    TimerHeap& Heap(TimeKind kind) {
        return kind == TimeKind::Scaled ? _scaledTimers : _unscaledTimers;
    }
    // The repeating callbacks of one phase, in the order they were added.
    struct PollerList {
        std::vector<PollerId> order;
        bool removed = false;
    };

    void RunPosted(PostQueue& queue);
    void RunPollers(PollerList& list, std::size_t count, const char* where);
    void RunDueTimers(TimeKind kind);
    void MergeTimersFromUpdate();
    void CompactIfStale(TimerHeap& heap);

    // First, so it is the last to go: a flow resumed while the tables below are
    // destroyed still finds its waits ended.
    CancellationTokenSource _waits;

    Duration _time{0};
    Duration _unscaledTime{0};
    Duration _deltaTime{0};
    Duration _unscaledDeltaTime{0};
    double _timeScale = 1.0;
    double _scaledRemainder = 0.0;
    std::int64_t _frameCount = 0;

    detail::SlotTable<Callback> _posts;
    PostQueue _postQueues[3];

    detail::SlotTable<TimerSlot> _timers;
    TimerHeap _scaledTimers;
    TimerHeap _unscaledTimers;
    // Timers scheduled during an update phase cannot run in it; they join their
    // heap when the phase ends, which spares a re-armed delay two heap operations.
    std::vector<std::pair<TimeKind, TimerEntry>> _timersFromUpdate;
    std::uint64_t _nextTimerSequence = 1;
    bool _inUpdate = false;

    // Pollers and late updaters share one table, so one id space and one
    // RemovePoller serve both.
    struct PollerSlot {
        std::function<bool()> poll;
        PollerList* list = nullptr;
    };
    PollerId AddTo(PollerList& list, std::function<bool()> poll);
    detail::SlotTable<PollerSlot> _pollers;
    PollerList _updatePollers;
    PollerList _lateUpdaters;

    MainThreadQueue _mainThread;
};

// The scheduler the game runs on: each frame's delta is the steady clock's time
// since the previous frame, capped so a long stall does not fire a burst of timers.
class RealFrameScheduler final : public FrameScheduler {
public:
    static constexpr Duration MaxDelta = std::chrono::milliseconds(100);

    // Measures the delta, then begins the frame. The caller runs the phases.
    void BeginMeasuredFrame();

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
    bool _started = false;
};

// The scheduler of tests: stepped by hand, never reading a clock.
class ManualFrameScheduler final : public FrameScheduler {
public:
    static constexpr Duration DefaultFrame = std::chrono::milliseconds(16);

    // Runs one whole frame of the given length.
    void StepFrame(Duration delta = DefaultFrame) { RunFrame(delta); }
    // Runs whole frames until `span` has passed; the last frame is shortened so
    // that time lands exactly on the end of the span.
    void Advance(Duration span, Duration frame = DefaultFrame);
    void AdvanceMilliseconds(std::int64_t milliseconds, Duration frame = DefaultFrame) {
        Advance(std::chrono::milliseconds(milliseconds), frame);
    }
};

}  // namespace vt::tasks
