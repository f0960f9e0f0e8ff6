/*
 * Cleans up after a load from a destructor, so that an exception leaving the load's scope triggers
 * it without any catch block there. The load updates a `LoadProgress` as it goes; the guard holds
 * it by reference and reads it only at the end, so the event and the screen are put back only if
 * the load had changed them. `RunStep` shields each step, so a failed one does not keep the next
 * from running.
 */
#include "usecases/save/LoadFailureGuard.hpp"

#include <exception>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/Enumerations.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "log/Log.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"

namespace vt {

namespace {

template <typename F>
void RunStep(const char* what, F step) noexcept {
    try {
        step();
    } catch (const std::exception& error) {
        log::Error("After a failed load, could not {}: {}", what, error.what());
    }
}

}  // namespace

LoadFailureGuard::LoadFailureGuard(std::int32_t slot, const LoadProgress& progress,
                                   std::shared_ptr<EventEntity> eventEntity,
                                   std::shared_ptr<HpEntity> hpEntity,
                                   std::shared_ptr<ISceneTransitionPresenter> transitionPresenter,
                                   std::shared_ptr<di::SignalBus> signalBus)
    : _slot(slot),
      _progress(progress),
      _eventEntity(std::move(eventEntity)),
      _hpEntity(std::move(hpEntity)),
      _transitionPresenter(std::move(transitionPresenter)),
      _signalBus(std::move(signalBus)) {}

LoadFailureGuard::~LoadFailureGuard() {
    // A free-play load never sets `Token`, so it never counts as superseded and only `Dismiss`
    // silences its guard.
    if (_dismissed || _progress.Superseded()) {
        return;
    }
    log::Warning("Loading save slot {} failed part-way; play goes on from where it stands", _slot);
    RunStep("end the loaded event", [this] {
        if (_progress.EventStarted) {
            _eventEntity->FinishEvent();
            _hpEntity->SetEvent(HpEntity::HpEvent::End);
        }
    });
    RunStep("reveal the screen", [this] {
        // A destructor cannot await, so the fade is started and left to run while play resumes.
        if (_progress.ScreenDark) {
            _transitionPresenter->TransitionAsync(Fade::Out).Forget();
        }
    });
    // Fired without a condition, because `LoadProgress` does not record whether the load paused
    // the game.
    RunStep("resume play", [this] { _signalBus->Fire<ResumeSignal>(); });
}

}  // namespace vt
