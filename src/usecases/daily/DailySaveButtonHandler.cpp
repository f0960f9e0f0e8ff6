/*
 * Initialize deactivates both event buttons once, and nothing in this class activates them again,
 * Dispose included.
 */
#include "usecases/daily/DailySaveButtonHandler.hpp"

#include <stdexcept>
#include <utility>

#include "usecases/ports/controllers/IEventLoadButtonController.hpp"
#include "usecases/ports/controllers/IEventSaveButtonController.hpp"

namespace vt {

DailySaveButtonHandler::DailySaveButtonHandler(
    std::shared_ptr<IEventSaveButtonController> eventSaveButtonController,
    std::shared_ptr<IEventLoadButtonController> eventLoadButtonController)
    : _eventSaveButtonController(std::move(eventSaveButtonController)),
      _eventLoadButtonController(std::move(eventLoadButtonController)) {
    // Both pointers are checked here, after the move into the members, so Initialize can call
    // through them without testing for null.
    if (!_eventSaveButtonController || !_eventLoadButtonController) {
        throw std::invalid_argument("DailySaveButtonHandler needs both buttons");
    }
}

void DailySaveButtonHandler::Initialize() {
    _eventSaveButtonController->Deactivate();
    _eventLoadButtonController->Deactivate();
}

void DailySaveButtonHandler::Dispose() {
    _disposables.Dispose();
}

}  // namespace vt
