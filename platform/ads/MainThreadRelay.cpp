/*
 * Wraps a set of advert handlers so that their work goes through the main-thread queue, guarded by
 * a shared flag that revoking or destroying the relay turns off.
 */
#include "ads/MainThreadRelay.hpp"

namespace vt::ads {

MainThreadRelay::MainThreadRelay(tasks::MainThreadQueue& queue)
    : _queue(queue), _alive(std::make_shared<bool>(true)) {}

MainThreadRelay::~MainThreadRelay() {
    Revoke();
}

void MainThreadRelay::Revoke() {
    *_alive = false;
    // Handlers made after a revoke post again.
    _alive = std::make_shared<bool>(true);
}

// An empty handler stays empty, so the SDK can still tell which events nobody listens to.
AdEvents MainThreadRelay::Post(AdEvents events) const {
    return AdEvents{
        .Loaded = Post(std::move(events.Loaded)),
        .FailedToLoad = Post(std::move(events.FailedToLoad)),
        .Opening = Post(std::move(events.Opening)),
        .Closed = Post(std::move(events.Closed)),
        .FailedToShow = Post(std::move(events.FailedToShow)),
        .EarnedReward = Post(std::move(events.EarnedReward)),
    };
}

}  // namespace vt::ads
