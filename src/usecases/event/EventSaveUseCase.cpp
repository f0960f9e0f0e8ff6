/*
 * Connects each button's tap stream to Open on its own presenter, then sets both buttons from one
 * reading of the event's origin. Nothing reacts until Initialize has run, and both subscriptions
 * sit in one container that Dispose empties.
 */
#include "usecases/event/EventSaveUseCase.hpp"

#include <stdexcept>
#include <utility>

#include "domain/entities/EventEntity.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/controllers/IEventLoadButtonController.hpp"
#include "usecases/ports/controllers/IEventSaveButtonController.hpp"
#include "usecases/ports/presenters/ILoadPresenter.hpp"
#include "usecases/ports/presenters/ISavePresenter.hpp"

namespace vt {

EventSaveUseCase::EventSaveUseCase(
    std::shared_ptr<const EventEntity> eventEntity,
    std::shared_ptr<IEventSaveButtonController> eventSaveButtonController,
    std::shared_ptr<IEventLoadButtonController> eventLoadButtonController,
    std::shared_ptr<ISavePresenter> savePresenter, std::shared_ptr<ILoadPresenter> loadPresenter)
    : _eventEntity(std::move(eventEntity)),
      _eventSaveButtonController(std::move(eventSaveButtonController)),
      _eventLoadButtonController(std::move(eventLoadButtonController)),
      _savePresenter(std::move(savePresenter)),
      _loadPresenter(std::move(loadPresenter)) {
    if (!_eventEntity || !_eventSaveButtonController || !_eventLoadButtonController ||
        !_savePresenter || !_loadPresenter) {
        // Refusing a null here lets the methods below use the pointers without checking them.
        throw std::invalid_argument("EventSaveUseCase needs every collaborator");
    }
}

void EventSaveUseCase::Initialize() {
    // Both tap handlers capture a bare this, so their subscriptions must end before the object
    // does.
    _eventSaveButtonController->OnClickSaveObservable()
        .Subscribe([this](const rx::Unit&) { _savePresenter->Open(); })
        .AddTo(_disposables);
    _eventLoadButtonController->OnClickLoadObservable()
        .Subscribe([this](const rx::Unit&) { _loadPresenter->Open(); })
        .AddTo(_disposables);
    // Each branch sets both buttons outright, so the result does not depend on the state they were
    // in before.
    if (_eventEntity->FromEventList()) {
        _eventSaveButtonController->Deactivate();
        _eventLoadButtonController->Deactivate();
    } else {
        _eventSaveButtonController->Activate();
        _eventLoadButtonController->Activate();
    }
}

void EventSaveUseCase::Dispose() {
    _disposables.Dispose();
}

}  // namespace vt
