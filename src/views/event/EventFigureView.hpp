#pragma once
// What the figures of the event stage share, the player's and the
// characters': an animator with the floats "x", "y" (facing) and "walking",
// the trigger "Waiting", and one trigger or bool per animation named after
// its `AnimationType` member; and one tween sequence, made with the figure,
// onto which every scripted move is queued, so a move asked for while another
// runs starts when that one ends. Each move completes when its own part has
// ended.
//
// After an animation call the animator runs at speed 100 when the call's
// duration is 0 (a saved stage restored, or a skipped script: the one-shot
// reaches its end almost at once), else at 1, until the next call.

#include <memory>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {
class Sequence;
}

namespace vt {

class EventFigureView : public engine::Component {
protected:
    template <class T>
    static void DescribeFigure(engine::ComponentType<T>& type) {
        type.Field("animator", static_cast<engine::ComponentHandle<engine::Animator> T::*>(&T::_animator));
    }

    // Queues a straight move to `target`, shown walking; completes when it
    // has ended (a duration of 0 or less jumps at once).
    tasks::Task<> MoveToAsync(engine::Vector3 target, float duration);
    void Face(Direction direction);
    void FireAnimation(AnimationType animationType, float duration);
    void SwitchAnimation(AnimationType animationType, float duration, bool isOn);
    // The speed rule above.
    void SetPlaybackSpeed(float duration);
    void SetWalking(bool walking);
    engine::Animator* FigureAnimator() const { return _animator.Get(); }

    void OnCreate() override;

    engine::ComponentHandle<engine::Animator> _animator;

private:
    engine::Sequence& Moves();

    std::shared_ptr<engine::Sequence> _sequence;
};

}  // namespace vt
