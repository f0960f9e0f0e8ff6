#pragma once
// Switches off the save and load buttons that belong to story events while
// the game is in free play (free play has the side menu's own).
//
// Built with the `Daily` base scene and rebuilt at every transit. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class IEventSaveButtonController;
class IEventLoadButtonController;

class DailySaveButtonHandler final : public di::IInitializable, public di::IDisposable {
public:
    DailySaveButtonHandler(std::shared_ptr<IEventSaveButtonController> eventSaveButtonController,
                           std::shared_ptr<IEventLoadButtonController> eventLoadButtonController);
    DailySaveButtonHandler(const DailySaveButtonHandler&) = delete;
    DailySaveButtonHandler& operator=(const DailySaveButtonHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<IEventSaveButtonController> _eventSaveButtonController;
    std::shared_ptr<IEventLoadButtonController> _eventLoadButtonController;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
