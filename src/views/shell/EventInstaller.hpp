#pragma once
// The installer of the Event base scene: the reactions of the room to the
// scenario's commands while an event plays. Re-created on every transit into
// event mode. It binds, in order:
//   AtmosphereUseCase, EventAnimationUseCase, EventInputReceiver,
//   EventLifeUseCase, EventMoveUseCase, EventSaveUseCase,
//   EventSceneChangeUseCase, each only as initialisable and disposable;
//   the presenters AtmospherePresenter, EventCharacterAnimationPresenter
//   (ICharacterAnimationPresenter), FieldCameraPresenter and
//   InputFieldPresenter (disposable).
//
// The scene resolves from its room (the event position presenter), Scenario
// and Common. Its components answer IAtmosphereView, every
// IAnimationFigureView, IFollowingCameraView, IEventPlayerFigureView, every
// IEventCharacterFigureView, IInputFieldView and the event save and load
// button controllers.

#include "di/Installer.hpp"

namespace vt::tasks {
class FrameScheduler;
}

namespace vt {

class EventInstaller final : public di::IInstaller {
public:
    explicit EventInstaller(tasks::FrameScheduler& scheduler) : _scheduler(scheduler) {}

    void InstallBindings(di::Context& context) override;

private:
    tasks::FrameScheduler& _scheduler;
};

}  // namespace vt
