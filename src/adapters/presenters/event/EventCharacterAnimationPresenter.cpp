/*
 * Starts animations on the event stage's figures and turns each request into a task that lasts as
 * long as the requested duration. The constructor files the figures by character, and both request
 * methods look the figure up there, start its animation and then wait on the frame scheduler. The
 * view reports no end of its own, so the task's length rests on the duration alone. The waits
 * share one cancellation token, which the destructor cancels.
 */
#include "adapters/presenters/event/EventCharacterAnimationPresenter.hpp"

#include <stdexcept>

#include "adapters/presenters/event/IAnimationFigureView.hpp"
#include "domain/EnumTraits.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

namespace {

tasks::Duration Seconds(float duration) {
    // A negative or not-a-number duration waits no time.
    if (!(duration > 0)) {
        return tasks::Duration{0};
    }
    // An infinite duration passes the check above and becomes 86400 seconds here, while 2.5 stays
    // 2.5, so the cast below never receives a value beyond the cap.
    const double capped = duration > 86400.0f ? 86400.0 : static_cast<double>(duration);
    return std::chrono::duration_cast<tasks::Duration>(std::chrono::duration<double>(capped));
}

}  // namespace

EventCharacterAnimationPresenter::EventCharacterAnimationPresenter(
    std::vector<std::shared_ptr<IAnimationFigureView>> animationFigureViews,
    tasks::FrameScheduler& scheduler)
    : _scheduler(scheduler) {
    for (auto& view : animationFigureViews) {
        // Read into a local first: emplace may empty the pointer even when it inserts nothing, and
        // the error message still needs the character.
        const CharacterEnum type = view->Type();
        if (!_animationFigureViews.emplace(type, std::move(view)).second) {
            throw std::invalid_argument("two animated figures of " + EnumName(type) +
                                        " on the event stage");
        }
    }
}

EventCharacterAnimationPresenter::~EventCharacterAnimationPresenter() {
    _disposed.Cancel();
}

IAnimationFigureView& EventCharacterAnimationPresenter::Figure(CharacterEnum character) const {
    const auto found = _animationFigureViews.find(character);
    if (found == _animationFigureViews.end()) {
        throw std::out_of_range("no animated figure of " + EnumName(character) +
                                " on the event stage");
    }
    return *found->second;
}

tasks::Task<> EventCharacterAnimationPresenter::TrigAnimationAsync(CharacterEnum character,
                                                                   AnimationType animation,
                                                                   float duration) {
    // The lookup comes first, so a missing figure fails before any wait starts.
    Figure(character).ShotAnimation(animation, duration);
    co_await tasks::Delay(_scheduler, Seconds(duration), _disposed.Token());
}

tasks::Task<> EventCharacterAnimationPresenter::ChangeAnimationAsync(CharacterEnum character,
                                                                     AnimationType animation,
                                                                     float duration, bool isOn) {
    Figure(character).ChangeAnimation(animation, duration, isOn);
    // Switching off waits just as long as switching on, since `isOn` has no bearing on the wait.
    co_await tasks::Delay(_scheduler, Seconds(duration), _disposed.Token());
}

}  // namespace vt
