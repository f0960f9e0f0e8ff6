#pragma once
// The title screen's start button as the event runner hears it: one signal per
// tap starts a new game. Built in the `Scenario` scene.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/controllers/ITitleButtonsController.hpp"

namespace vt {

class IStartButton;

class TitleButtonsController final : public ITitleButtonsController, public di::IDisposable {
public:
    explicit TitleButtonsController(std::shared_ptr<IStartButton> startButton);
    TitleButtonsController(const TitleButtonsController&) = delete;
    TitleButtonsController& operator=(const TitleButtonsController&) = delete;

    rx::Observable<rx::Unit> GameStartObservable() const override {
        return _gameStartSubject.AsObservable();
    }

    // Ends the stream and the subscription.
    void Dispose() override;

private:
    rx::Subject<rx::Unit> _gameStartSubject;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
