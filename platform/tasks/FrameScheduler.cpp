#include "FrameScheduler.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vt::tasks {

void FrameScheduler::Post(FramePhase phase, Callback callback) {
    _posted[static_cast<int>(phase)].push_back(std::move(callback));
}

FrameScheduler::TimerId FrameScheduler::ScheduleAt(Duration due, TimeKind kind,
                                                   Callback callback) {
    const TimerId id = _nextTimerId++;
    _timerCallbacks.emplace(id, std::move(callback));
    (kind == TimeKind::Scaled ? _scaledTimers : _unscaledTimers).push(Timer{due, id});
    return id;
}

bool FrameScheduler::CancelTimer(TimerId id) { return _timerCallbacks.erase(id) > 0; }

std::size_t FrameScheduler::PendingTimerCount() const { return _timerCallbacks.size(); }

FrameScheduler::PollerId FrameScheduler::AddPoller(std::function<bool()> poll) {
    const PollerId id = _nextPollerId++;
    _pollers.push_back(std::make_shared<Poller>(Poller{id, std::move(poll)}));
    return id;
}

void FrameScheduler::RemovePoller(PollerId id) {
    for (auto& poller : _pollers) {
        if (poller->id == id && poller->active) {
            poller->active = false;
            _pollersRemoved = true;
            return;
        }
    }
}

void FrameScheduler::BeginFrame(Duration unscaledDelta) {
    if (unscaledDelta.count() < 0) {
        unscaledDelta = Duration{0};
    }
    // Scaled time keeps the sub-microsecond remainder so that a scale such as
    // 1/3 does not drift over a long session.
    const double scaled = static_cast<double>(unscaledDelta.count()) * _timeScale + _scaledRemainder;
    const double whole = std::floor(scaled);
    _scaledRemainder = scaled - whole;
    _deltaTime = Duration{static_cast<Duration::rep>(whole)};
    _unscaledDeltaTime = unscaledDelta;
    _time += _deltaTime;
    _unscaledTime += unscaledDelta;
    ++_frameCount;
}

void FrameScheduler::RunUpdate() {
    _mainThread.Drain();
    RunPosted(FramePhase::Update);
    RunPollers();
    RunDueTimers(_scaledTimers, _time);
    RunDueTimers(_unscaledTimers, _unscaledTime);
}

void FrameScheduler::RunLateUpdate() { RunPosted(FramePhase::LateUpdate); }

void FrameScheduler::RunEndOfFrame() { RunPosted(FramePhase::EndOfFrame); }

void FrameScheduler::RunFrame(Duration unscaledDelta) {
    BeginFrame(unscaledDelta);
    RunUpdate();
    RunLateUpdate();
    RunEndOfFrame();
}

void FrameScheduler::RunPosted(FramePhase phase) {
    auto& posted = _posted[static_cast<int>(phase)];
    if (posted.empty()) {
        return;
    }
    std::vector<Callback> running;
    running.swap(posted);
    for (Callback& callback : running) {
        callback();
    }
}

void FrameScheduler::RunPollers() {
    // Only the pollers present when the run starts are called; a poller's own
    // continuation may add or remove pollers.
    const std::size_t count = _pollers.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Poller> poller = _pollers[i];
        if (!poller->active) {
            continue;
        }
        if (poller->poll()) {
            poller->active = false;
            _pollersRemoved = true;
        }
    }
    if (_pollersRemoved) {
        std::erase_if(_pollers, [](const auto& poller) { return !poller->active; });
        _pollersRemoved = false;
    }
}

void FrameScheduler::RunDueTimers(TimerHeap& heap, Duration now) {
    // Timers scheduled from inside a timer get ids at or after this one and wait
    // for the next frame, so a zero delay cannot spin within one frame.
    const TimerId firstLate = _nextTimerId;
    std::vector<Timer> late;
    while (!heap.empty() && heap.top().due <= now) {
        const Timer timer = heap.top();
        heap.pop();
        if (timer.id >= firstLate) {
            late.push_back(timer);
            continue;
        }
        auto found = _timerCallbacks.find(timer.id);
        if (found == _timerCallbacks.end()) {
            continue;  // cancelled
        }
        Callback callback = std::move(found->second);
        _timerCallbacks.erase(found);
        callback();
    }
    for (const Timer& timer : late) {
        heap.push(timer);
    }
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
