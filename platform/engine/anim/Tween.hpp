#pragma once
// One value moving from where it is to a target over some seconds: a float, a
// position, a colour or an alpha. The start value is read when the tween starts
// (after its delay). Default ease OutQuad. Loops: n times (-1 for ever), each
// restarting or going back and forth (Yoyo). A tween of zero length sets its end
// value at the call and completes at once.

#include <functional>
#include <memory>

#include "engine/anim/Ease.hpp"
#include "engine/anim/TweenBase.hpp"

namespace vt::engine {

enum class LoopType { Restart, Yoyo };

class Tween final : public TweenBase {
public:
    // `start` reads the start value and returns the function that applies an
    // eased position (0 at the start value, 1 at the end value).
    using Starter = std::function<std::function<void(float)>()>;

    Tween(Starter starter, float seconds);

    Tween& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        _delay = seconds < 0 ? 0 : seconds;
        return *this;
    }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        _loops = loops == 0 ? 1 : loops;
        _loopType = type;
        return *this;
    }
    Tween& SetLink(ObjectHandle link) {
        SetLinkTo(std::move(link));
        return *this;
    }
    Tween& SetUnscaled(bool unscaled = true) {
        SetUnscaledTime(unscaled);
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback) {
        _onComplete = std::move(callback);
        return *this;
    }

    float Duration() const { return _seconds; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    // Delay plus every loop; infinite for endless loops.
    float TotalSeconds() const;
    float Elapsed() const { return _elapsed; }

    void Advance(float seconds) override;
    // Zero length: applied and completed at once (the runner calls this).
    void StartIfInstant();

private:
    void JumpToEnd() override;
    void EnsureStarted();
    void ApplyAt(float elapsedInTween);

    Starter _starter;
    std::function<void(float)> _apply;
    float _seconds;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    float _elapsed = 0;
};

}  // namespace vt::engine
