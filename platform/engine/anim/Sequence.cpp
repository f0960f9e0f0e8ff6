/*
 * Keeps tweens with their start times on one clock and hands each the share of a step that lies
 * after its start. Placing a tween takes it from the runner, so only the sequence advances it from
 * then on. A finished sequence is reopened and given back to the runner when another tween is
 * placed.
 */
#include "engine/anim/Sequence.hpp"

#include <algorithm>

#include "engine/anim/TweenRunner.hpp"

namespace vt::engine {

void Sequence::Place(const std::shared_ptr<Tween>& tween, float start) {
    if (!tween || IsKilled()) {
        return;
    }
    if (IsCompleted()) {
        Reopen();
        _runner.Resume(std::static_pointer_cast<TweenBase>(shared_from_this()));
    }
    _runner.Adopt(*tween);
    _entries.push_back({tween, start});
    // The length is read once, here: delay or loops set on the tween later do not move _end.
    _end = std::max(_end, start + tween->TotalSeconds());
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    // Saved before Place moves _end, so that a following Join starts beside this tween and not
    // after it.
    _lastStart = _end;
    Place(tween, _end);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Place(tween, _lastStart);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _end += seconds > 0 ? seconds : 0;
    _lastStart = _end;
    return *this;
}

void Sequence::Advance(float seconds) {
    if (!IsActive()) {
        return;
    }
    const float before = _elapsed;
    _elapsed += seconds < 0 ? 0 : seconds;
    // Copies: a tween's completion may append more.
    const std::vector<Entry> entries = _entries;
    for (const Entry& entry : entries) {
        if (!entry.tween->IsActive() || _elapsed < entry.start) {
            continue;
        }
        // The part of this step that falls inside the tween's own time.
        const float from = std::max(before, entry.start);
        // With a start of 1.0, a step from 0.9 to 1.1 advances the tween by 0.1.
        entry.tween->Advance(_elapsed - from);
    }
    const bool pending = std::any_of(_entries.begin(), _entries.end(),
                                     [](const Entry& entry) { return entry.tween->IsActive(); });
    // Waiting for _end as well lets a trailing interval run out. Clamping _elapsed drops the
    // overshoot, so a tween appended later starts from its beginning.
    if (!pending && _elapsed >= _end) {
        // Held open: an Append to a finished sequence plays the new tween.
        _elapsed = _end;
        Complete();
    }
}

void Sequence::JumpToEnd() {
    for (const Entry& entry : _entries) {
        entry.tween->Kill(true);
    }
    _elapsed = _end;
}

}  // namespace vt::engine
