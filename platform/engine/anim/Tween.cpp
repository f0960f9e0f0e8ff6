/*
 * Moves one value by feeding eased positions to a function that the starter builds on first use.
 * Each step adds to the elapsed time, waits out the delay, then either applies a position within
 * the current loop or jumps to the end and completes.
 */
#include "engine/anim/Tween.hpp"

#include <cmath>
#include <limits>

namespace vt::engine {

Tween::Tween(Starter starter, float seconds)
    : _starter(std::move(starter)), _seconds(seconds > 0 && std::isfinite(seconds) ? seconds : 0) {}

float Tween::TotalSeconds() const {
    if (_loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return _delay + _seconds * static_cast<float>(_loops);
}

void Tween::EnsureStarted() {
    // Runs the starter once; later loops reuse the same start value. An empty result, as when the
    // target is gone, becomes a no-op so that _apply can be called unchecked.
    if (!_apply) {
        _apply = _starter();
        if (!_apply) {
            _apply = [](float) {};
        }
    }
}

void Tween::StartIfInstant() {
    if (_seconds == 0 && _delay == 0 && IsActive()) {
        JumpToEnd();
        Complete();
    }
}

void Tween::JumpToEnd() {
    EnsureStarted();
    // An even number of yoyo loops ends where it began.
    const bool backAtStart = _loopType == LoopType::Yoyo && _loops > 0 && _loops % 2 == 0;
    _apply(Evaluate(_ease, backAtStart ? 0.0F : 1.0F));
}

void Tween::ApplyAt(float elapsedInTween) {
    // Reached only with endless loops; it avoids dividing by zero below.
    if (_seconds == 0) {
        JumpToEnd();
        return;
    }
    // With _seconds = 2 and 3.5 elapsed, loopFloat is 1 and position 0.75; Yoyo turns this odd
    // loop round to 0.25.
    const float loopFloat = std::floor(elapsedInTween / _seconds);
    float position = (elapsedInTween - loopFloat * _seconds) / _seconds;
    if (_loopType == LoopType::Yoyo && static_cast<long long>(loopFloat) % 2 == 1) {
        position = 1 - position;
    }
    _apply(Evaluate(_ease, position));
}

void Tween::Advance(float seconds) {
    if (!IsActive()) {
        return;
    }
    _elapsed += seconds < 0 ? 0 : seconds;
    if (_elapsed < _delay) {
        return;
    }
    EnsureStarted();
    const float inTween = _elapsed - _delay;
    if (_loops > 0 && inTween >= _seconds * static_cast<float>(_loops)) {
        JumpToEnd();
        Complete();
        return;
    }
    ApplyAt(inTween);
}

}  // namespace vt::engine
