#pragma once
// The player's walk targets in free play: the points of every touch source
// (the screen and the tap tester) merged into one stream, and none while play
// is paused.
//
// A pause shuts the gate at once. A resume opens it only at the end of the
// frame it arrives in, so the tap that closed a menu or a chat in that frame
// does not also walk the player away. A pause in that same frame cancels the
// pending reopening: the game stays paused.
//
// Built with the `Daily` base scene; the container initialises and disposes it.
// The frame loop must outlive it. Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Coordinate.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/ports/controllers/IPlayerController.hpp"

namespace vt {

namespace di {
class SignalBus;
}

class ITouchDevice;

class TouchController final : public IPlayerController,
                              public di::IInitializable,
                              public di::IDisposable {
public:
    TouchController(std::shared_ptr<di::SignalBus> signalBus,
                    std::vector<std::shared_ptr<ITouchDevice>> touchDevices,
                    tasks::FrameScheduler& scheduler);
    ~TouchController() override;
    TouchController(const TouchController&) = delete;
    TouchController& operator=(const TouchController&) = delete;

    rx::Observable<Coordinate> DestinationObservable() const override;

    void Initialize() override;
    void Dispose() override;

private:
    void CancelPendingResume();

    std::shared_ptr<di::SignalBus> _signalBus;
    const std::vector<std::shared_ptr<ITouchDevice>> _touchDevices;
    tasks::FrameScheduler& _scheduler;
    rx::Subject<Coordinate> _destinationSubject;
    bool _isPause = false;
    // The end-of-frame step that reopens the gate after a resume.
    std::optional<tasks::FrameScheduler::PostId> _pendingResume;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
