#pragma once
// Tweens played on one timeline: Append puts a tween after everything so far,
// Join beside the last appended one, AppendInterval adds a pause. Appending to a
// running sequence queues after its last tween; appending to a finished one makes
// it play again from where it ended, so the new tween runs. Each appended tween
// stays awaitable on its own; the sequence completes when its last tween does.

#include <memory>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenBase.hpp"

namespace vt::engine {

class TweenRunner;

class Sequence final : public TweenBase {
public:
    explicit Sequence(TweenRunner& runner) : _runner(runner) {}

    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& SetLink(ObjectHandle link) {
        SetLinkTo(std::move(link));
        return *this;
    }
    Sequence& SetUnscaled(bool unscaled = true) {
        SetUnscaledTime(unscaled);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        _onComplete = std::move(callback);
        return *this;
    }

    float EndSeconds() const { return _end; }
    void Advance(float seconds) override;

private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        float start;
    };
    void Place(const std::shared_ptr<Tween>& tween, float start);
    void JumpToEnd() override;

    TweenRunner& _runner;
    std::vector<Entry> _entries;
    float _elapsed = 0;
    float _end = 0;
    float _lastStart = 0;
};

}  // namespace vt::engine
