/*
 * Merges the taps of several devices into one destination stream behind a pause gate. Nothing
 * flows until `Initialize` subscribes; from then on the signals move `_isPause`, which the filter
 * reads afresh for each tap, so taps made while it is set are dropped, not queued.
 */
#include "adapters/input/TouchController.hpp"

#include "adapters/input/ITouchDevice.hpp"
#include "di/SignalBus.hpp"
#include "domain/PauseSignals.hpp"
#include "rx/OperatorsFilter.hpp"
#include "rx/OperatorsMerge.hpp"

namespace vt {

TouchController::TouchController(std::shared_ptr<di::SignalBus> signalBus,
                                 std::vector<std::shared_ptr<ITouchDevice>> touchDevices,
                                 tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _touchDevices(std::move(touchDevices)),
      _scheduler(scheduler) {}

TouchController::~TouchController() {
    // The posted step captures `this`, so it must not run after the controller is gone.
    CancelPendingResume();
}

rx::Observable<Coordinate> TouchController::DestinationObservable() const {
    return _destinationSubject.AsObservable();
}

void TouchController::Initialize() {
    _signalBus
        ->Subscribe<PauseSignal>([this](const PauseSignal&) {
            CancelPendingResume();
            _isPause = true;
        })
        .AddTo(_disposable);
    _signalBus
        ->Subscribe<ResumeSignal>([this](const ResumeSignal&) {
            // A second resume in one frame replaces the first post, so at most one is pending.
            CancelPendingResume();
            _pendingResume = _scheduler.Post(tasks::FramePhase::EndOfFrame, [this] {
                // The post is spent once it runs; forgetting its id keeps a later cancel from
                // using it.
                _pendingResume.reset();
                _isPause = false;
            });
        })
        .AddTo(_disposable);

    std::vector<rx::Observable<Coordinate>> sources;
    sources.reserve(_touchDevices.size());
    for (const auto& device : _touchDevices) {
        sources.push_back(device->TargetCoordinateObservable());
    }
    rx::Merge(std::move(sources))
        .Where([this](const Coordinate&) { return !_isPause; })
        .Subscribe([this](const Coordinate& point) { _destinationSubject.OnNext(point); })
        .AddTo(_disposable);
}

void TouchController::Dispose() {
    // `_disposable` does not hold the post, so it is cancelled separately.
    CancelPendingResume();
    _disposable.Dispose();
}

void TouchController::CancelPendingResume() {
    if (_pendingResume) {
        _scheduler.CancelPost(*_pendingResume);
        _pendingResume.reset();
    }
}

}  // namespace vt
