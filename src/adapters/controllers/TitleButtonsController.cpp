/*
 * Passes each start signal on to its own subject; Dispose ends that subscription first, as its
 * callback holds a bare `this`, and then completes the stream.
 */
#include "adapters/controllers/TitleButtonsController.hpp"

#include "adapters/controllers/IStartButton.hpp"

namespace vt {

TitleButtonsController::TitleButtonsController(std::shared_ptr<IStartButton> startButton) {
    startButton->StartObservable()
        .Subscribe([this] { _gameStartSubject.OnNext(); })
        .AddTo(_disposable);
}

void TitleButtonsController::Dispose() {
    _disposable.Dispose();
    _gameStartSubject.OnCompleted();
}

}  // namespace vt
