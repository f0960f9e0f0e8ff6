/*
 * Fills the context of the free play scene with its rules, its touch controller and the presenters
 * of the HUD, the menus and the room's triggers. The rules are reached through di::IInitializable
 * and di::IDisposable alone; they work together through shared entities, the signal bus and
 * presenter ports. Part of what they resolve is bound here, below them; the rest, such as the
 * save, load and settings presenters and the repositories, has to come from outside, where
 * CommonInstaller binds it. The order of the initialisable bindings is the order in which they
 * start, so the rules come before the touch controller and the side menu.
 */
#include "views/shell/DailyInstaller.hpp"

#include <memory>
#include <utility>

#include "adapters/input/ITouchDevice.hpp"
#include "adapters/input/TouchController.hpp"
#include "adapters/presenters/atmosphere/AtmospherePresenter.hpp"
#include "adapters/presenters/atmosphere/FoodPresenter.hpp"
#include "adapters/presenters/atmosphere/IAtmosphereView.hpp"
#include "adapters/presenters/atmosphere/IDiningTableView.hpp"
#include "adapters/presenters/atmosphere/IFoodView.hpp"
#include "adapters/presenters/calendar/CalendarPresenter.hpp"
#include "adapters/presenters/calendar/ICalendarView.hpp"
#include "adapters/presenters/hud/IClockView.hpp"
#include "adapters/presenters/hud/IHpView.hpp"
#include "adapters/presenters/hud/IInformationView.hpp"
#include "adapters/presenters/hud/IMonthDisplayView.hpp"
#include "adapters/presenters/hud/ISideMenuView.hpp"
#include "adapters/presenters/hud/IWeatherIconView.hpp"
#include "adapters/presenters/hud/InformationUiPresenter.hpp"
#include "adapters/presenters/hud/SideMenuPresenter.hpp"
#include "adapters/presenters/trigger/INoticeIconView.hpp"
#include "adapters/presenters/trigger/ITriggerCharacterView.hpp"
#include "adapters/presenters/trigger/ITriggerDoorView.hpp"
#include "adapters/presenters/trigger/ITriggerPropView.hpp"
#include "adapters/presenters/trigger/TriggerPresenter.hpp"
#include "adapters/presenters/tutorial/ITutorialView.hpp"
#include "adapters/presenters/tutorial/TutorialPresenter.hpp"
#include "di/Context.hpp"
#include "di/SignalBus.hpp"
#include "domain/IRandomSource.hpp"
#include "domain/MonthSpritesData.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/daily/AtmosphereUseCase.hpp"
#include "usecases/daily/ChatUseCase.hpp"
#include "usecases/daily/DailyMenuUseCase.hpp"
#include "usecases/daily/DailyMoveUseCase.hpp"
#include "usecases/daily/DailySaveButtonHandler.hpp"
#include "usecases/daily/DisplayUseCase.hpp"
#include "usecases/daily/InputReceiver.hpp"
#include "usecases/daily/LifeUseCase.hpp"
#include "usecases/daily/SleepUseCase.hpp"
#include "usecases/event/JudgeEventsConditionUseCase.hpp"
#include "usecases/ports/commands/ICommandChangePosition.hpp"
#include "usecases/ports/commands/ICommandSleep.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"
#include "usecases/ports/controllers/IEventLoadButtonController.hpp"
#include "usecases/ports/controllers/IEventSaveButtonController.hpp"
#include "usecases/ports/controllers/IRoomLockController.hpp"
#include "usecases/ports/controllers/ITimeSkipButtonController.hpp"
#include "usecases/ports/presenters/ICharacterListPresenter.hpp"
#include "usecases/ports/presenters/IChatPresenter.hpp"
#include "usecases/ports/presenters/IDailyPositionPresenter.hpp"
#include "usecases/ports/presenters/ILoadPresenter.hpp"
#include "usecases/ports/presenters/ISavePresenter.hpp"
#include "usecases/ports/presenters/IScenarioCameraPresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"
#include "usecases/ports/presenters/ISettingPresenter.hpp"
#include "usecases/ports/presenters/ISleepInterstitialAdsPresenter.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt {

// The scheduler is kept by reference and must outlive this installer and the rules it is handed
// to. The month pictures may be null.
DailyInstaller::DailyInstaller(tasks::FrameScheduler& scheduler, std::shared_ptr<MonthSpritesData> monthSpritesData)
    : _scheduler(scheduler), _monthSpritesData(std::move(monthSpritesData)) {}

void DailyInstaller::InstallBindings(di::Context& context) {
    // A reference to the scheduler itself, so the lambdas that capture it stay valid after this
    // function has returned and do not depend on the installer.
    tasks::FrameScheduler& scheduler = _scheduler;

    // With no pictures given, a default object is bound, so those who resolve MonthSpritesData get
    // an object and not a null pointer. The member is copied and not moved, which leaves the
    // installer's own share in place.
    context.BindInstance(_monthSpritesData ? _monthSpritesData : std::make_shared<MonthSpritesData>());

    // The rules of free play, initialised in this order.
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Initialises first. Its presenter is bound below and is made when this factory resolves
        // it.
        return std::make_shared<AtmosphereUseCase>(c.Resolve<TimeEntity>(), c.Resolve<IAtmospherePresenter>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // The chat presenter and the sleep command are not bound here, nor by CommonInstaller, so
        // another part of the program has to supply them. SleepUseCase asks for the same two.
        return std::make_shared<ChatUseCase>(c.Resolve<di::SignalBus>(), c.Resolve<ChatEntity>(),
                                             c.Resolve<StoryEntity>(), c.Resolve<IChatPresenter>(),
                                             c.Resolve<IEventConditionRepository>(),
                                             c.Resolve<ICommandSleep>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // Brings both scenes' menus together: the calendar, side menu, trigger and tutorial
        // presenters are bound below, while the character list, load, save and settings presenters
        // are those of CommonInstaller, whose screens stay loaded.
        return std::make_shared<DailyMenuUseCase>(
            c.Resolve<di::SignalBus>(), c.Resolve<EventEntity>(), c.Resolve<PlayerPositionEntity>(),
            c.Resolve<RelationshipEntity>(), c.Resolve<SaveDataEntity>(), c.Resolve<TimeEntity>(),
            c.Resolve<TransitEntity>(), c.Resolve<ICalendarPresenter>(), c.Resolve<ICharacterListPresenter>(),
            c.Resolve<IEventContentRepository>(), c.Resolve<ILoadPresenter>(), c.Resolve<ISavePresenter>(),
            c.Resolve<ISettingPresenter>(), c.Resolve<ISideMenuPresenter>(), c.Resolve<ITriggerPresenter>(),
            c.Resolve<ITutorialPresenter>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // Takes the positions of the characters as a list and the player's as a single entity. The
        // list has no fixed length here; it follows the bindings of CharacterPositionEntity.
        return std::make_shared<DailyMoveUseCase>(
            c.Resolve<di::SignalBus>(), c.ResolveAll<CharacterPositionEntity>(), c.Resolve<PlayerPositionEntity>(),
            c.Resolve<SaveDataEntity>(), c.Resolve<SceneEntity>(), c.Resolve<TimeEntity>(),
            c.Resolve<WeatherEntity>(), c.Resolve<ICommandChangePosition>(), c.Resolve<IDailyPositionPresenter>(),
            c.Resolve<IPositionRepository>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Depends on the two button controllers alone, with no entity or presenter, so whatever it
        // does passes from one to the other.
        return std::make_shared<DailySaveButtonHandler>(c.Resolve<IEventSaveButtonController>(),
                                                        c.Resolve<IEventLoadButtonController>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Reads the time, place and weather entities and shows them through the information
        // presenter, which LifeUseCase and SleepUseCase use as well. A change to that port touches
        // all three.
        return std::make_shared<DisplayUseCase>(
            c.Resolve<di::SignalBus>(), c.Resolve<PlayerPositionEntity>(), c.Resolve<TimeEntity>(),
            c.Resolve<TransitEntity>(), c.Resolve<SceneEntity>(), c.Resolve<WeatherEntity>(),
            c.Resolve<ITimeSkipButtonController>(), c.Resolve<IInformationUiPresenter>(),
            c.Resolve<ISceneTransitionPresenter>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // Resolving IPlayerController makes the touch controller here, but that object initialises
        // later, in its own turn. InputReceiver's Initialize can't count on the controller being
        // started.
        return std::make_shared<InputReceiver>(
            c.Resolve<di::SignalBus>(), c.Resolve<AudioEntity>(), c.ResolveAll<CharacterPositionEntity>(),
            c.Resolve<ChatEntity>(), c.Resolve<EventEntity>(), c.Resolve<PlayerPositionEntity>(),
            c.Resolve<SceneEntity>(), c.Resolve<TimeEntity>(), c.Resolve<WeatherEntity>(),
            c.Resolve<IPlayerController>(), c.Resolve<IRoomLockController>(), c.Resolve<ITriggerPresenter>(),
            c.Resolve<ISceneTransitionPresenter>(), c.Resolve<IPositionRepository>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // Gets the state entities that event conditions can depend on, together with the condition
        // and content repositories. Those are filled by the fetch CommonInstaller starts, so this
        // rule needs that scene's bindings to be reachable.
        return std::make_shared<JudgeEventsConditionUseCase>(
            c.ResolveAll<CharacterPositionEntity>(), c.Resolve<ChatEntity>(), c.Resolve<EventEntity>(),
            c.Resolve<PlayerPositionEntity>(), c.Resolve<RelationshipEntity>(), c.Resolve<SceneEntity>(),
            c.Resolve<StoryEntity>(), c.Resolve<TimeEntity>(), c.Resolve<WeatherEntity>(),
            c.Resolve<IAdvDataController>(), c.Resolve<IEventConditionRepository>(),
            c.Resolve<IEventContentRepository>(), c.Resolve<IPositionRepository>(), c.Resolve<ILoadedScenes>(),
            scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Health, save data and time go in, and the display goes out through the information
        // presenter; without a scheduler it gets no means here to wait for a later frame.
        return std::make_shared<LifeUseCase>(c.Resolve<HpEntity>(), c.Resolve<SaveDataEntity>(),
                                             c.Resolve<TimeEntity>(), c.Resolve<IInformationUiPresenter>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // The last rule to initialise. It needs ports from several places: the information
        // presenter from below, the advert and the scene fade from CommonInstaller, and the chat,
        // camera and random source from elsewhere. If one is not bound, the whole rule can't be
        // made.
        return std::make_shared<SleepUseCase>(
            c.Resolve<di::SignalBus>(), c.Resolve<EventEntity>(), c.Resolve<HpEntity>(),
            c.Resolve<PlayerPositionEntity>(), c.Resolve<SceneEntity>(), c.Resolve<TimeEntity>(),
            c.Resolve<TransitEntity>(), c.Resolve<ICommandSleep>(), c.Resolve<IChatPresenter>(),
            c.Resolve<IInformationUiPresenter>(), c.Resolve<ISleepInterstitialAdsPresenter>(),
            c.Resolve<ISceneTransitionPresenter>(), c.Resolve<IScenarioCameraPresenter>(),
            c.Resolve<IRandomSource>(), scheduler);
    });

    // Taps on the floor, from every touch source of the room and the run.
    context.BindFactory<IPlayerController, di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // Bound with its port and both life-cycle interfaces, as it is used by InputReceiver and
        // also has work to start and to release. Its Initialize follows those of the rules, which
        // are bound earlier.
        return std::make_shared<TouchController>(c.Resolve<di::SignalBus>(), c.ResolveAll<ITouchDevice>(),
                                                 scheduler);
    });

    // The presenters of the HUD, the menus and the room's triggers.
    context.BindFactory<IAtmospherePresenter>(
        [](di::Context& c) { return std::make_shared<AtmospherePresenter>(c.Resolve<IAtmosphereView>()); });
    // Disposable but not initialisable: it has something to release at tear-down and no step of
    // its own in the initialise pass.
    context.BindFactory<ICalendarPresenter, di::IDisposable>(
        [](di::Context& c) { return std::make_shared<CalendarPresenter>(c.Resolve<ICalendarView>()); });
    context.BindFactory<IFoodPresenter>([](di::Context& c) {
        return std::make_shared<FoodPresenter>(c.Resolve<IFoodView>(), c.Resolve<IDiningTableView>());
    });
    context.BindFactory<IInformationUiPresenter>([](di::Context& c) {
        // Five separate HUD views stand behind one port, so the rules need not know which of them
        // shows the clock, health, month or weather. Each view is resolved singly and must be
        // present in the scene.
        return std::make_shared<InformationUiPresenter>(c.Resolve<IClockView>(), c.Resolve<IHpView>(),
                                                        c.Resolve<IInformationView>(), c.Resolve<IMonthDisplayView>(),
                                                        c.Resolve<IWeatherIconView>());
    });
    // Also initialised by the context, after DailyMenuUseCase, which already holds it through the
    // port by then. That rule must not expect the side menu to be ready during its own Initialize.
    context.BindFactory<ISideMenuPresenter, di::IInitializable, di::IDisposable>(
        [](di::Context& c) { return std::make_shared<SideMenuPresenter>(c.Resolve<ISideMenuView>()); });
    context.BindFactory<ITriggerPresenter>([](di::Context& c) {
        // Doors, props, characters and notice icons vary from room to room, so each kind is taken
        // as a list. DailyMenuUseCase and InputReceiver both drive them through this port.
        return std::make_shared<TriggerPresenter>(c.ResolveAll<ITriggerDoorView>(), c.ResolveAll<ITriggerPropView>(),
                                                  c.ResolveAll<ITriggerCharacterView>(),
                                                  c.ResolveAll<INoticeIconView>());
    });
    // Made when DailyMenuUseCase is, as that rule resolves the port. The second interface lets the
    // context release it at tear-down.
    context.BindFactory<ITutorialPresenter, di::IDisposable>(
        [](di::Context& c) { return std::make_shared<TutorialPresenter>(c.Resolve<ITutorialView>()); });
}

}  // namespace vt
