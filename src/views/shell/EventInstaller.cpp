/*
 * Registers how the event scene's use cases and presenters are built, without building them here.
 * Each factory asks the context for its collaborators when it runs, which lets the use cases name
 * presenter ports that are bound further down. Commands travel from the scenario through the
 * command ports to the use cases, which work on the shared entities and drive the room through the
 * presenters; the presenters in turn reach the scene's components through view ports.
 */
#include "views/shell/EventInstaller.hpp"

#include <memory>

#include "adapters/presenters/atmosphere/AtmospherePresenter.hpp"
#include "adapters/presenters/atmosphere/IAtmosphereView.hpp"
#include "adapters/presenters/camera/FieldCameraPresenter.hpp"
#include "adapters/presenters/camera/IFollowingCameraView.hpp"
#include "adapters/presenters/event/EventCharacterAnimationPresenter.hpp"
#include "adapters/presenters/event/IAnimationFigureView.hpp"
#include "adapters/presenters/event/IEventCharacterFigureView.hpp"
#include "adapters/presenters/event/IEventPlayerFigureView.hpp"
#include "adapters/presenters/event/IInputFieldView.hpp"
#include "adapters/presenters/event/InputFieldPresenter.hpp"
#include "di/Context.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerInformationEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/daily/AtmosphereUseCase.hpp"
#include "usecases/event/EventAnimationUseCase.hpp"
#include "usecases/event/EventInputReceiver.hpp"
#include "usecases/event/EventLifeUseCase.hpp"
#include "usecases/event/EventMoveUseCase.hpp"
#include "usecases/event/EventSaveUseCase.hpp"
#include "usecases/event/EventSceneChangeUseCase.hpp"
#include "usecases/ports/commands/ICommandChangeAnimation.hpp"
#include "usecases/ports/commands/ICommandChangeHp.hpp"
#include "usecases/ports/commands/ICommandChangePosition.hpp"
#include "usecases/ports/commands/ICommandChangeScene.hpp"
#include "usecases/ports/commands/ICommandChangeWeather.hpp"
#include "usecases/ports/commands/ICommandEffect.hpp"
#include "usecases/ports/commands/ICommandFade.hpp"
#include "usecases/ports/commands/ICommandInput.hpp"
#include "usecases/ports/commands/ICommandOverrideScene.hpp"
#include "usecases/ports/commands/ICommandTarget.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"
#include "usecases/ports/controllers/IEventLoadButtonController.hpp"
#include "usecases/ports/controllers/IEventSaveButtonController.hpp"
#include "usecases/ports/presenters/IEventPositionPresenter.hpp"
#include "usecases/ports/presenters/ILoadPresenter.hpp"
#include "usecases/ports/presenters/ISavePresenter.hpp"
#include "usecases/ports/presenters/IScenarioEffectPresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"
#include "views/shell/InstallerSupport.hpp"

namespace vt {

void EventInstaller::InstallBindings(di::Context& context) {
    // The factories that need the scheduler capture this reference instead of the installer. It
    // names the scheduler itself, so it stays good after this method returns, but the scheduler
    // must outlive the factories.
    tasks::FrameScheduler& scheduler = _scheduler;

    // The reactions to the scenario's commands, initialised in this order.
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // The same use case as in daily mode. The presenter it resolves is bound in this method
        // too, so each base scene drives its own atmosphere view.
        return std::make_shared<AtmosphereUseCase>(c.Resolve<TimeEntity>(), c.Resolve<IAtmospherePresenter>());
    });
    // Takes the scheduler, as does the presenter behind ICharacterAnimationPresenter below; both
    // must be given the same one to run on the same frames.
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        return std::make_shared<EventAnimationUseCase>(c.Resolve<SaveDataEntity>(), c.Resolve<IAdvDataController>(),
                                                       c.Resolve<ICommandChangeAnimation>(),
                                                       c.Resolve<ICharacterAnimationPresenter>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // ResolveAll is needed for the characters: GeneralInstaller binds CharacterPositionEntity
        // once per character, so a single Resolve could not stand for all of them. The remaining
        // arguments are matched by position, so a new dependency must take the same place here as
        // in the constructor.
        return std::make_shared<EventInputReceiver>(
            c.ResolveAll<CharacterPositionEntity>(), c.Resolve<HpEntity>(), c.Resolve<PlayerInformationEntity>(),
            c.Resolve<SaveDataEntity>(), c.Resolve<SystemDataEntity>(), c.Resolve<TimeEntity>(),
            c.Resolve<WeatherEntity>(), c.Resolve<ICommandChangeHp>(), c.Resolve<ICommandChangeWeather>(),
            c.Resolve<ICommandEffect>(), c.Resolve<ICommandFade>(), c.Resolve<ICommandInput>(),
            c.Resolve<ICommandTarget>(), c.Resolve<ICommandOverrideScene>(), c.Resolve<IFieldCameraPresenter>(),
            c.Resolve<IInputFieldPresenter>(), c.Resolve<ISceneTransitionPresenter>(),
            c.Resolve<IScenarioEffectPresenter>());
    });
    // Works from entities alone: it takes neither a command port nor a presenter. ICommandChangeHp
    // goes to EventInputReceiver instead, so a change to how that command is handled does not
    // start here.
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        return std::make_shared<EventLifeUseCase>(c.Resolve<HpEntity>(), c.Resolve<SaveDataEntity>(),
                                                  c.Resolve<TimeEntity>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Shares the character positions and the camera port with EventInputReceiver, so both can
        // act on the same characters and camera. IEventPositionPresenter is not bound in this
        // method; it comes from the room.
        return std::make_shared<EventMoveUseCase>(c.ResolveAll<CharacterPositionEntity>(),
                                                  c.Resolve<PlayerPositionEntity>(), c.Resolve<SaveDataEntity>(),
                                                  c.Resolve<SceneEntity>(), c.Resolve<ICommandChangePosition>(),
                                                  c.Resolve<IEventPositionPresenter>(),
                                                  c.Resolve<IFieldCameraPresenter>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // The two button controllers are components of the scene, while the save and load
        // presenters are not bound here and must be found through the scene's parents.
        return std::make_shared<EventSaveUseCase>(c.Resolve<EventEntity>(), c.Resolve<IEventSaveButtonController>(),
                                                  c.Resolve<IEventLoadButtonController>(), c.Resolve<ISavePresenter>(),
                                                  c.Resolve<ILoadPresenter>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // TransitEntity is the project's object that holds the scene loader, so a scene change
        // asked for by the scenario goes through the same object as other transits. EventEntity
        // comes after the presenter here, not beside the other entities, because the constructor's
        // order decides.
        return std::make_shared<EventSceneChangeUseCase>(
            c.Resolve<PlayerPositionEntity>(), c.Resolve<SaveDataEntity>(), c.Resolve<SceneEntity>(),
            c.Resolve<TransitEntity>(), c.Resolve<ICommandChangeScene>(), c.Resolve<ISceneTransitionPresenter>(),
            c.Resolve<EventEntity>(), scheduler);
    });

    // The presenters of the event's room.
    context.BindFactory<IAtmospherePresenter>(
        [](di::Context& c) { return std::make_shared<AtmospherePresenter>(c.Resolve<IAtmosphereView>()); });
    context.BindFactory<ICharacterAnimationPresenter>([&scheduler](di::Context& c) {
        // Collects the animation figures as a list, so a room may supply several under one
        // interface without a change here.
        return std::make_shared<EventCharacterAnimationPresenter>(c.ResolveAll<IAnimationFigureView>(), scheduler);
    });
    context.BindFactory<IFieldCameraPresenter>([](di::Context& c) {
        // The player's figure is a single binding and the characters' figures are a list. A scene
        // must therefore supply exactly one player figure and one following camera for this
        // factory to resolve.
        return std::make_shared<FieldCameraPresenter>(c.Resolve<IFollowingCameraView>(),
                                                      c.Resolve<IEventPlayerFigureView>(),
                                                      c.ResolveAll<IEventCharacterFigureView>());
    });
    // Bound under two types: EventInputReceiver asks for the port, and the disposing wrapper below
    // asks for the concrete class. Dropping either one breaks its user.
    context.BindFactory<InputFieldPresenter, IInputFieldPresenter>(
        [](di::Context& c) { return std::make_shared<InputFieldPresenter>(c.Resolve<IInputFieldView>()); });
    // The presenter itself is bound neither as initialisable nor as disposable. This wrapper is,
    // and it resolves the presenter by its concrete type to tie its disposal to the context. The
    // other presenters in this method have no such wrapper.
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        return std::make_shared<DisposeWithContext<InputFieldPresenter>>(c.Resolve<InputFieldPresenter>());
    });
}

}  // namespace vt
