#pragma once
// Runs every tween and sequence once per frame, in the late step after the
// scheduler's late phase, on scaled time (or real time for unscaled ones). New
// tweens first move in the frame's tween step after they were made (one made
// during that step, in the next frame's). A tween linked to an object is killed,
// without its completion, when the object is destroyed.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Sequence.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/math/Math.hpp"

namespace vt::tasks {
class FrameScheduler;
}

namespace vt::engine {

class GameObject;
class SpriteRenderer;

class TweenRunner {
public:
    explicit TweenRunner(tasks::FrameScheduler& scheduler) : _scheduler(scheduler) {}
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    std::shared_ptr<Tween> Float(std::function<float()> get, std::function<void(float)> set, float to,
                                 float seconds);
    // The object's world position; linked to the object.
    std::shared_ptr<Tween> Move(GameObject& object, Vector3 to, float seconds);
    // A sprite's tint colour, or only its alpha; linked to its object.
    std::shared_ptr<Tween> ColorTo(SpriteRenderer& renderer, Color to, float seconds);
    std::shared_ptr<Tween> AlphaTo(SpriteRenderer& renderer, float to, float seconds);
    std::shared_ptr<Sequence> CreateSequence();

    // A tween (or sequence) made elsewhere joins the runner.
    std::shared_ptr<Tween> Add(std::shared_ptr<Tween> tween);
    void Resume(std::shared_ptr<TweenBase> tween);
    // A sequence takes over a tween: the runner no longer moves it.
    void Adopt(const TweenBase& tween);

    void Step();
    void KillLinkedTo(const GameObject& object);
    void KillAll();
    std::size_t ActiveCount() const { return _active.size() + _added.size(); }

private:
    tasks::FrameScheduler& _scheduler;
    std::vector<std::shared_ptr<TweenBase>> _active;
    std::vector<std::shared_ptr<TweenBase>> _added;
};

}  // namespace vt::engine
