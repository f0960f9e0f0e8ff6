#pragma once
// The save and load buttons of the event stage: a tap opens the save or the
// load screen. While the running event is a replay started from the event
// list (which is never saved, and whose load would leave the replay) both
// buttons are shown but cannot be tapped; the choice is made once, when the
// stage is set up, and a tap opens its screen without asking again.
//
// Built with the `Event` base scene and rebuilt at every transit, so each
// stage of an event decides anew. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class EventEntity;
class IEventLoadButtonController;
class IEventSaveButtonController;
class ILoadPresenter;
class ISavePresenter;

class EventSaveUseCase final : public di::IInitializable, public di::IDisposable {
public:
    EventSaveUseCase(std::shared_ptr<const EventEntity> eventEntity,
                     std::shared_ptr<IEventSaveButtonController> eventSaveButtonController,
                     std::shared_ptr<IEventLoadButtonController> eventLoadButtonController,
                     std::shared_ptr<ISavePresenter> savePresenter,
                     std::shared_ptr<ILoadPresenter> loadPresenter);
    EventSaveUseCase(const EventSaveUseCase&) = delete;
    EventSaveUseCase& operator=(const EventSaveUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const EventEntity> _eventEntity;
    std::shared_ptr<IEventSaveButtonController> _eventSaveButtonController;
    std::shared_ptr<IEventLoadButtonController> _eventLoadButtonController;
    std::shared_ptr<ISavePresenter> _savePresenter;
    std::shared_ptr<ILoadPresenter> _loadPresenter;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
