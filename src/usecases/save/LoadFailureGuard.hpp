#pragma once
// Puts back, when a load fails part-way, what would otherwise leave the player
// stuck: an event that counts as running with nobody to end it, a black
// screen, a paused clock. A load that a newer one has cancelled puts nothing
// back, whatever it had done: the newer load owns the screen and the world.

#include <cstdint>
#include <memory>
#include <optional>

#include "tasks/Cancellation.hpp"

namespace vt {

namespace di {
class SignalBus;
}
class EventEntity;
class HpEntity;
class ISceneTransitionPresenter;

// What a load has changed so far, kept up to date by the load as it goes.
struct LoadProgress {
    // The screen was faded to black and is not revealed yet.
    bool ScreenDark = false;
    // The load marked its event running.
    bool EventStarted = false;
    // The cancellation of the load's event; cancelled when a newer load took over.
    std::optional<tasks::CancellationToken> Token;

    bool Superseded() const { return Token && Token->IsCancellationRequested(); }
};

class LoadFailureGuard {
public:
    // `progress` must outlive the guard.
    LoadFailureGuard(std::int32_t slot, const LoadProgress& progress,
                     std::shared_ptr<EventEntity> eventEntity, std::shared_ptr<HpEntity> hpEntity,
                     std::shared_ptr<ISceneTransitionPresenter> transitionPresenter,
                     std::shared_ptr<di::SignalBus> signalBus);
    LoadFailureGuard(const LoadFailureGuard&) = delete;
    LoadFailureGuard& operator=(const LoadFailureGuard&) = delete;
    // Unless dismissed or superseded: ends the load's event, reveals the
    // screen and resumes play. Each step that fails is logged; none throws.
    ~LoadFailureGuard();

    // The load finished: nothing to put back.
    void Dismiss() { _dismissed = true; }

private:
    std::int32_t _slot;
    const LoadProgress& _progress;
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<ISceneTransitionPresenter> _transitionPresenter;
    std::shared_ptr<di::SignalBus> _signalBus;
    bool _dismissed = false;
};

}  // namespace vt
