#include "FrameScheduler.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tasks/ExceptionLog.hpp"

namespace vt::tasks {
namespace {

// Heap order for std::push_heap and friends: the entry that runs later sorts lower.
struct RunsLater {
    template <typename Entry>
    bool operator()(const Entry& a, const Entry& b) const {
        return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
};

// Below this many cancelled entries a heap is never compacted: rebuilding it
// would cost more than skipping the few stale entries when they come due.
constexpr std::size_t MinStaleForCompaction = 64;

}  // namespace

FrameScheduler::PostId FrameScheduler::Post(FramePhase phase, Callback callback) {
    const PostId id = _posts.Add(std::move(callback));
    _postQueues[static_cast<int>(phase)].pending.push_back(id);
    return id;
}

// The id stays in its queue until the phase runs and is skipped there: at most
// one frame of a few bytes.
bool FrameScheduler::CancelPost(PostId id) {
    return _posts.Remove(id);
}

FrameScheduler::TimerId FrameScheduler::ScheduleAt(Duration due, TimeKind kind, Callback callback) {
    const TimerId id = _timers.Add(TimerSlot{std::move(callback), kind});
    const TimerEntry entry{due, _nextTimerSequence++, id};
    if (_inUpdate) {
        _timersFromUpdate.emplace_back(kind, entry);
        return id;
    }
    auto& entries = Heap(kind).entries;
    entries.push_back(entry);
    std::push_heap(entries.begin(), entries.end(), RunsLater{});
    return id;
}

bool FrameScheduler::CancelTimer(TimerId id) {
    const TimerSlot* slot = _timers.Find(id);
    if (slot == nullptr) {
        return false;
    }
    TimerHeap& heap = Heap(slot->kind);
    _timers.Remove(id);
    ++heap.stale;
    CompactIfStale(heap);  // safe inside a timer run, which re-reads the heap's top
    return true;
}

// A long delay that is cancelled early (a flow ended by a scene change) would
// otherwise sit in the heap until its due time; when cancelled entries are the
// majority, the heap is rebuilt from the live ones.
void FrameScheduler::CompactIfStale(TimerHeap& heap) {
    if (heap.stale < MinStaleForCompaction || heap.stale * 2 < heap.entries.size()) {
        return;
    }
    std::erase_if(heap.entries,
                  [this](const TimerEntry& entry) { return _timers.Find(entry.id) == nullptr; });
    std::make_heap(heap.entries.begin(), heap.entries.end(), RunsLater{});
    heap.stale = 0;
}

FrameScheduler::PollerId FrameScheduler::AddPoller(std::function<bool()> poll) {
    return AddTo(_updatePollers, std::move(poll));
}

FrameScheduler::PollerId FrameScheduler::AddLateUpdater(std::function<bool()> step) {
    return AddTo(_lateUpdaters, std::move(step));
}

FrameScheduler::PollerId FrameScheduler::AddTo(PollerList& list, std::function<bool()> poll) {
    const PollerId id = _pollers.Add(PollerSlot{std::move(poll), &list});
    list.order.push_back(id);
    return id;
}

void FrameScheduler::RemovePoller(PollerId id) {
    if (const PollerSlot* slot = _pollers.Find(id)) {
        slot->list->removed = true;
        _pollers.Remove(id);
    }
}

void FrameScheduler::BeginFrame(Duration unscaledDelta) {
    if (unscaledDelta.count() < 0) {
        unscaledDelta = Duration{0};
    }
    // Scaled time keeps the sub-microsecond remainder so that a scale such as
    // 1/3 does not drift over a long session.
    const double scaled =
        static_cast<double>(unscaledDelta.count()) * _timeScale + _scaledRemainder;
    const double whole = std::floor(scaled);
    _scaledRemainder = scaled - whole;
    _deltaTime = Duration{static_cast<Duration::rep>(whole)};
    _unscaledDeltaTime = unscaledDelta;
    _time += _deltaTime;
    _unscaledTime += unscaledDelta;
    ++_frameCount;
}

void FrameScheduler::RunUpdate() {
    // What stands at the start of the phase runs in it; whatever is registered
    // from here on, by the main-thread work included, waits for the next frame.
    const std::size_t pollerCount = _updatePollers.order.size();
    PostQueue& queue = _postQueues[static_cast<int>(FramePhase::Update)];
    queue.running.swap(queue.pending);
    _inUpdate = true;

    _mainThread.Drain();
    RunPosted(queue);
    RunPollers(_updatePollers, pollerCount, "A frame poller");
    RunDueTimers(TimeKind::Scaled);
    RunDueTimers(TimeKind::Unscaled);

    _inUpdate = false;
    MergeTimersFromUpdate();
}

void FrameScheduler::RunLateUpdate() {
    const std::size_t updaterCount = _lateUpdaters.order.size();
    PostQueue& queue = _postQueues[static_cast<int>(FramePhase::LateUpdate)];
    queue.running.swap(queue.pending);
    RunPosted(queue);
    RunPollers(_lateUpdaters, updaterCount, "A late updater");
}

void FrameScheduler::RunEndOfFrame() {
    PostQueue& queue = _postQueues[static_cast<int>(FramePhase::EndOfFrame)];
    queue.running.swap(queue.pending);
    RunPosted(queue);
}

void FrameScheduler::RunFrame(Duration unscaledDelta) {
    BeginFrame(unscaledDelta);
    RunUpdate();
    RunLateUpdate();
    RunEndOfFrame();
}

void FrameScheduler::RunPosted(PostQueue& queue) {
    // Work posted meanwhile goes to `pending`, never into the list being run.
    for (const PostId id : queue.running) {
        if (auto callback = _posts.Take(id)) {
            detail::RunLogged(*callback, "Frame work");
        }
    }
    queue.running.clear();
}

void FrameScheduler::RunPollers(PollerList& list, std::size_t count, const char* where) {
    for (std::size_t i = 0; i < count; ++i) {
        const PollerId id = list.order[i];
        PollerSlot* stored = _pollers.Find(id);
        if (stored == nullptr) {
            continue;
        }
        // The poll runs from a local: it may add pollers (moving the table) or
        // remove itself while it runs.
        std::function<bool()> poll = std::move(stored->poll);
        bool done = true;
        try {
            done = poll();
        } catch (...) {
            detail::LogException(std::current_exception(), where);
        }
        if (done) {
            RemovePoller(id);
        } else if (PollerSlot* again = _pollers.Find(id)) {
            again->poll = std::move(poll);
        }
    }
    if (list.removed) {
        std::erase_if(list.order, [this](PollerId id) { return _pollers.Find(id) == nullptr; });
        list.removed = false;
    }
}

void FrameScheduler::RunDueTimers(TimeKind kind) {
    TimerHeap& heap = Heap(kind);
    const Duration now = Now(kind);
    while (!heap.entries.empty() && heap.entries.front().due <= now) {
        std::pop_heap(heap.entries.begin(), heap.entries.end(), RunsLater{});
        const TimerId id = heap.entries.back().id;
        heap.entries.pop_back();
        if (auto timer = _timers.Take(id)) {
            detail::RunLogged(timer->callback, "A timer");
        } else if (heap.stale > 0) {
            --heap.stale;  // cancelled
        }
    }
}

void FrameScheduler::MergeTimersFromUpdate() {
    for (const auto& [kind, entry] : _timersFromUpdate) {
        TimerHeap& heap = Heap(kind);
        if (_timers.Find(entry.id) == nullptr) {
            heap.stale -= heap.stale > 0 ? 1 : 0;  // cancelled before it joined
            continue;
        }
        heap.entries.push_back(entry);
        std::push_heap(heap.entries.begin(), heap.entries.end(), RunsLater{});
    }
    _timersFromUpdate.clear();
    CompactIfStale(_scaledTimers);
    CompactIfStale(_unscaledTimers);
}

void RealFrameScheduler::BeginMeasuredFrame() {
    const auto now = std::chrono::steady_clock::now();
    Duration delta{0};
    if (_started) {
        delta = std::min(std::chrono::duration_cast<Duration>(now - _last), MaxDelta);
    }
    _started = true;
    _last = now;
    BeginFrame(delta);
}

void ManualFrameScheduler::Advance(Duration span, Duration frame) {
    if (frame.count() <= 0) {
        frame = DefaultFrame;
    }
    while (span.count() > 0) {
        const Duration step = std::min(span, frame);
        RunFrame(step);
        span -= step;
    }
}

}  // namespace vt::tasks
