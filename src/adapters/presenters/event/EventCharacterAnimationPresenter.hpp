#pragma once
// The animations of the figures on the event stage: the event animation rules
// ask for a one-shot animation or for a lasting one switched on or off, and
// each request completes when its duration (scaled game time) is over.
//
// Built for each event-mode scene load with the figures bound there, keyed by
// their character. A figure asked for that the stage does not hold, or two
// figures of one character, are faults of the scene content and fail loudly
// (a key-not-found error to the caller, a duplicate-key error at
// construction). Destroying the presenter ends the waits still pending (their
// flows see a cancellation), so nothing waits on an unloaded stage.

#include <map>
#include <memory>
#include <vector>

#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/ports/presenters/ICharacterAnimationPresenter.hpp"

namespace vt {

class IAnimationFigureView;

class EventCharacterAnimationPresenter final : public ICharacterAnimationPresenter {
public:
    EventCharacterAnimationPresenter(
        std::vector<std::shared_ptr<IAnimationFigureView>> animationFigureViews,
        tasks::FrameScheduler& scheduler);
    ~EventCharacterAnimationPresenter() override;
    EventCharacterAnimationPresenter(const EventCharacterAnimationPresenter&) = delete;
    EventCharacterAnimationPresenter& operator=(const EventCharacterAnimationPresenter&) = delete;

    tasks::Task<> TrigAnimationAsync(CharacterEnum character, AnimationType animation,
                                     float duration) override;
    tasks::Task<> ChangeAnimationAsync(CharacterEnum character, AnimationType animation,
                                       float duration, bool isOn) override;

private:
    IAnimationFigureView& Figure(CharacterEnum character) const;

    std::map<CharacterEnum, std::shared_ptr<IAnimationFigureView>> _animationFigureViews;
    tasks::FrameScheduler& _scheduler;
    tasks::CancellationTokenSource _disposed;
};

}  // namespace vt
