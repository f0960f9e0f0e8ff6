/*
 * Wires the context of the Scenario scene: the rules that last the whole run, the scenario engine
 * with its records, the presenters and controllers around them, and one factory for each scenario
 * command. A command made by such a factory works on a holder, and the rule concerned takes the
 * same holder by its port. The rules answer through presenters and controllers, several of which
 * are built over the engine, so control can pass from the script to a rule and back. Bindings may
 * name what is bound further down, since a factory resolves its parts when it runs.
 */
#include "views/shell/ScenarioInstaller.hpp"

#include <chrono>
#include <memory>
#include <utility>

#include "adapters/commands/AdvCommandCalcRelationship.hpp"
#include "adapters/commands/AdvCommandChangeAnimation.hpp"
#include "adapters/commands/AdvCommandChangeHp.hpp"
#include "adapters/commands/AdvCommandChangePosition.hpp"
#include "adapters/commands/AdvCommandChangeRelationship.hpp"
#include "adapters/commands/AdvCommandChangeScene.hpp"
#include "adapters/commands/AdvCommandChangeTime.hpp"
#include "adapters/commands/AdvCommandChangeWeather.hpp"
#include "adapters/commands/AdvCommandEat.hpp"
#include "adapters/commands/AdvCommandEffect.hpp"
#include "adapters/commands/AdvCommandEndingSelect.hpp"
#include "adapters/commands/AdvCommandFade.hpp"
#include "adapters/commands/AdvCommandInput.hpp"
#include "adapters/commands/AdvCommandOverrideScene.hpp"
#include "adapters/commands/AdvCommandSleep.hpp"
#include "adapters/commands/AdvCommandTarget.hpp"
#include "adapters/commands/AdvDataController.hpp"
#include "adapters/commands/AdvDataDevice.hpp"
#include "adapters/commands/ScenarioCustomCommandController.hpp"
#include "adapters/commands/ScenarioDataController.hpp"
#include "adapters/commands/ScenarioDataDevice.hpp"
#include "adapters/controllers/IAutoSaveDevice.hpp"
#include "adapters/controllers/ICaptureScreenDevice.hpp"
#include "adapters/controllers/ISaveConfirmDialogDevice.hpp"
#include "adapters/controllers/ISlotDevice.hpp"
#include "adapters/controllers/IStartButton.hpp"
#include "adapters/controllers/RoomLockController.hpp"
#include "adapters/controllers/SaveController.hpp"
#include "adapters/controllers/TitleButtonsController.hpp"
#include "adapters/devices/RoomLockDevice.hpp"
#include "adapters/presenters/ads/RewardAdsPresenter.hpp"
#include "adapters/presenters/ads/WeatherChangePresenter.hpp"
#include "adapters/presenters/audio/AudioPresenter.hpp"
#include "adapters/presenters/chat/ChatPresenter.hpp"
#include "adapters/presenters/ending/EndingSelectPresenter.hpp"
#include "adapters/presenters/event/EventPresenter.hpp"
#include "adapters/presenters/scenario/ScenarioCameraPresenter.hpp"
#include "adapters/presenters/scenario/ScenarioEffectPresenter.hpp"
#include "adapters/presenters/scenario/ScenarioTitlePresenter.hpp"
#include "ads/IAdsSdk.hpp"
#include "data/repositories/ScenarioParamRepository.hpp"
#include "di/Context.hpp"
#include "di/SignalBus.hpp"
#include "domain/IRandomSource.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerInformationEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "log/Log.hpp"
#include "scenario/IScenarioAssets.hpp"
#include "scenario/IScenarioPresentation.hpp"
#include "scenario/SaveRecords.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "storage/IDataDirectory.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/ports/commands/CommandCalcRelationship.hpp"
#include "usecases/ports/commands/CommandChangeAnimation.hpp"
#include "usecases/ports/commands/CommandChangeHp.hpp"
#include "usecases/ports/commands/CommandChangeRelationship.hpp"
#include "usecases/ports/commands/CommandChangePosition.hpp"
#include "usecases/ports/commands/CommandChangeScene.hpp"
#include "usecases/ports/commands/CommandChangeTime.hpp"
#include "usecases/ports/commands/CommandChangeWeather.hpp"
#include "usecases/ports/commands/CommandEat.hpp"
#include "usecases/ports/commands/CommandEffect.hpp"
#include "usecases/ports/commands/CommandEndingSelect.hpp"
#include "usecases/ports/commands/CommandFade.hpp"
#include "usecases/ports/commands/CommandInput.hpp"
#include "usecases/ports/commands/CommandOverrideScene.hpp"
#include "usecases/ports/commands/CommandSleep.hpp"
#include "usecases/ports/commands/CommandTarget.hpp"
#include "adapters/presenters/scenario/IScenarioEffectView.hpp"
#include "data/repositories/ports/ICloudScenarioDataStore.hpp"
#include "data/repositories/ports/ILocalScenarioDataStore.hpp"
#include "usecases/daily/WeatherUseCase.hpp"
#include "usecases/ending/EndingUseCase.hpp"
#include "usecases/event/ExecuteEventUseCase.hpp"
#include "usecases/event/OverrideSceneUseCase.hpp"
#include "usecases/event/SendEventDataUseCase.hpp"
#include "usecases/event/TransitUseCase.hpp"
#include "usecases/ports/controllers/IAudioController.hpp"
#include "usecases/ports/controllers/ILoadController.hpp"
#include "usecases/ports/controllers/ISaveController.hpp"
#include "usecases/ports/controllers/ITitleButtonsController.hpp"
#include "usecases/ports/presenters/ICharacterInfoPresenter.hpp"
#include "usecases/ports/presenters/IEndingPresenter.hpp"
#include "usecases/ports/presenters/IEventListInterstitialAdsPresenter.hpp"
#include "usecases/ports/presenters/ILoadPresenter.hpp"
#include "usecases/ports/presenters/ILoadingPresenter.hpp"
#include "usecases/ports/presenters/ISavePresenter.hpp"
#include "usecases/ports/presenters/ISaveSlotPresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"
#include "usecases/ports/presenters/ISleepInterstitialAdsPresenter.hpp"
#include "usecases/ports/presenters/ITitlePresenter.hpp"
#include "usecases/ports/repositories/ICharacterInfoRepository.hpp"
#include "usecases/ports/repositories/IEndingInfoRepository.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/ports/repositories/ILoadRepository.hpp"
#include "usecases/ports/repositories/ISaveRepository.hpp"
#include "usecases/ports/repositories/IUserDataRepository.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"
#include "usecases/ports/system/ILocalClock.hpp"
#include "usecases/save/AutoSaveUseCase.hpp"
#include "usecases/save/SaveLoadUseCase.hpp"
#include "usecases/settings/AudioUseCase.hpp"
#include "views/audio/SePlayer.hpp"
#include "views/shell/EffectsSoundManager.hpp"
#include "views/shell/InstallerSupport.hpp"

namespace vt {

namespace {

// The run's shutdown: cancelled when the scene's context is torn down, so a
// command still waiting for the game lets its script go instead of waiting on
// rules that are gone.
class ScenarioShutdown final : public di::IDisposable {
public:
    // The tokens handed out come from the one source, so a single Dispose reaches every waiting
    // command's factory. The source is a member, which means this object has to stay bound for as
    // long as commands can wait.
    tasks::CancellationToken Token() const { return _source.Token(); }
    void Dispose() override { _source.Cancel(); }

private:
    tasks::CancellationTokenSource _source;
};

// A command that answers at once takes only its holder.
template <typename Command, typename Holder>
void BindCommandFactory(di::Context& context) {
    using Factory = typename Command::Factory;
    // The binding's key is the command's nested Factory type, the same type the command hook asks
    // for further down. BindCommandFactory<AdvCommandEat, CommandEat>, for example, binds
    // AdvCommandEat::Factory over the CommandEat holder. The holder is resolved by its class,
    // while the rules take it by its port.
    context.BindFactory<Factory>(
        [](di::Context& c) { return std::make_shared<Factory>(c.Resolve<Holder>()); });
}

// A command that waits for the game also takes the frame scheduler and the
// run's shutdown token.
template <typename Command, typename Holder>
void BindWaitingCommandFactory(di::Context& context, tasks::FrameScheduler& scheduler) {
    using Factory = typename Command::Factory;
    // The parameter is itself a reference, so this capture refers to the scheduler object and not
    // to this function's frame. The lambda stays valid after the function has returned, provided
    // the scheduler outlives the context.
    context.BindFactory<Factory>([&scheduler](di::Context& c) {
        // The token is taken once, when the factory is built, and the factory passes through life
        // with it. ScenarioShutdown therefore has to be one shared object: a token from a second
        // instance would not be cancelled by the context's teardown.
        return std::make_shared<Factory>(c.Resolve<Holder>(), scheduler,
                                         c.Resolve<ScenarioShutdown>()->Token());
    });
}

}  // namespace

// No rule here receives another rule. They meet through the entities, the signal bus, the command
// holders and the ports, so what ties two of them together is the fact that both resolve the same
// object. Keep the rules' bindings ahead of the rest and in their present sequence, because their
// place in this function decides when they are initialised.
void ScenarioInstaller::InstallBindings(di::Context& context) {
    // A local name lets the lambdas capture the scheduler alone. Naming the member inside them
    // would capture this, and the installer would then have to outlive every factory call.
    tasks::FrameScheduler& scheduler = _scheduler;

    // The rules of the whole run, initialised in this order.
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // The audio rule listens beyond the sound settings: it also takes the character info
        // screen and the three ad presenters. Of its parts, IAudioPresenter and
        // IRewardAdsPresenter are bound later in this function, which is fine because nothing is
        // resolved until the factory runs.
        return std::make_shared<AudioUseCase>(
            c.Resolve<AudioEntity>(), c.Resolve<SceneEntity>(), c.Resolve<SystemDataEntity>(),
            c.Resolve<IAudioController>(), c.Resolve<IAudioPresenter>(),
            c.Resolve<ICharacterInfoPresenter>(), c.Resolve<IEventListInterstitialAdsPresenter>(),
            c.Resolve<ISleepInterstitialAdsPresenter>(), c.Resolve<IRewardAdsPresenter>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // The save controller given here is the port that ExecuteEventUseCase and SaveLoadUseCase
        // take as well, so the three rules share one source of save requests.
        return std::make_shared<AutoSaveUseCase>(c.Resolve<PlayerPositionEntity>(),
                                                 c.Resolve<SceneEntity>(), c.Resolve<ISaveController>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // Arguments are matched by position, and the constructor takes SceneEntity near the end,
        // apart from the other entities. Since the pointer types are unrelated, swapping two of
        // them fails to compile instead of wiring the wrong part.
        return std::make_shared<EndingUseCase>(
            c.Resolve<di::SignalBus>(), c.Resolve<AudioEntity>(), c.Resolve<EventEntity>(),
            c.Resolve<HpEntity>(), c.Resolve<PlayerPositionEntity>(), c.Resolve<RelationshipEntity>(),
            c.Resolve<SaveDataEntity>(), c.Resolve<SystemDataEntity>(), c.Resolve<TimeEntity>(),
            c.Resolve<TransitEntity>(), c.Resolve<IAdvDataController>(),
            c.Resolve<ICommandEndingSelect>(), c.Resolve<IEndingPresenter>(),
            c.Resolve<IEndingSelectPresenter>(), c.Resolve<IEventPresenter>(),
            c.Resolve<ISceneTransitionPresenter>(), c.Resolve<ICharacterInfoRepository>(),
            c.Resolve<IEndingInfoRepository>(), c.Resolve<IEventContentRepository>(),
            c.Resolve<ILocalClock>(), c.Resolve<LocalizeManager>(), c.Resolve<SceneEntity>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // ResolveAll gives the seven character positions from Daikoku to Jurojin, the order the
        // project installer binds them in, and the placing rules depend on that order. C++ leaves
        // open in which order the arguments of one call are evaluated, so no part here may count
        // on another having been resolved first.
        return std::make_shared<ExecuteEventUseCase>(
            c.Resolve<di::SignalBus>(), c.ResolveAll<CharacterPositionEntity>(), c.Resolve<EventEntity>(),
            c.Resolve<HpEntity>(), c.Resolve<PlayerPositionEntity>(), c.Resolve<RelationshipEntity>(),
            c.Resolve<SaveDataEntity>(), c.Resolve<SceneEntity>(), c.Resolve<StoryEntity>(),
            c.Resolve<SystemDataEntity>(), c.Resolve<TimeEntity>(), c.Resolve<TransitEntity>(),
            c.Resolve<WeatherEntity>(), c.Resolve<IAdvDataController>(), c.Resolve<ISaveController>(),
            c.Resolve<ITitleButtonsController>(), c.Resolve<ICharacterInfoPresenter>(),
            c.Resolve<IEventPresenter>(), c.Resolve<IEventListInterstitialAdsPresenter>(),
            c.Resolve<ILoadingPresenter>(), c.Resolve<IScenarioEffectPresenter>(),
            c.Resolve<ISceneTransitionPresenter>(), c.Resolve<IScenarioTitlePresenter>(),
            c.Resolve<IEventConditionRepository>(), c.Resolve<IEventContentRepository>(),
            c.Resolve<IRandomSource>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Works on the same seven position objects as ExecuteEventUseCase, so a change made by one
        // rule is what the other reads next.
        return std::make_shared<OverrideSceneUseCase>(c.ResolveAll<CharacterPositionEntity>(),
                                                      c.Resolve<SaveDataEntity>(), c.Resolve<TimeEntity>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // A load copies the slot's state into the bound entities instead of replacing them, which
        // is why so many are listed: they are the very objects the other rules hold. New state
        // that has to survive a save needs its entity here too. The room-entry table is passed as
        // an object and not as a pointer, so it must already be bound when this factory runs.
        return std::make_shared<SaveLoadUseCase>(
            c.Resolve<di::SignalBus>(), c.ResolveAll<CharacterPositionEntity>(), c.Resolve<EventEntity>(),
            c.Resolve<HpEntity>(), c.Resolve<PlayerInformationEntity>(), c.Resolve<PlayerPositionEntity>(),
            c.Resolve<RelationshipEntity>(), c.Resolve<SaveDataEntity>(), c.Resolve<SceneEntity>(),
            c.Resolve<StoryEntity>(), c.Resolve<TimeEntity>(), c.Resolve<TransitEntity>(),
            c.Resolve<WeatherEntity>(), c.Resolve<ICommandTarget>(), c.Resolve<ILoadController>(),
            c.Resolve<ISaveController>(), c.Resolve<IScenarioDataController>(),
            c.Resolve<IScenarioParamRepository>(), c.Resolve<ICharacterInfoRepository>(),
            c.Resolve<IEventContentRepository>(), c.Resolve<ILoadRepository>(), c.Resolve<ISaveRepository>(),
            c.Resolve<IUserDataRepository>(), c.Resolve<IEventPresenter>(), c.Resolve<ILoadPresenter>(),
            c.Resolve<ISavePresenter>(), c.Resolve<ISaveSlotPresenter>(), c.Resolve<IScenarioEffectPresenter>(),
            c.Resolve<ISceneTransitionPresenter>(), *c.Resolve<InitialPositionData>(),
            c.Resolve<ILocalClock>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Of the rules bound here, this one alone takes ChatEntity. It reaches the engine's
        // parameters through IAdvDataController, so it needs no reference to the engine itself.
        return std::make_shared<SendEventDataUseCase>(c.Resolve<ChatEntity>(), c.Resolve<EventEntity>(),
                                                      c.Resolve<PlayerPositionEntity>(),
                                                      c.Resolve<SaveDataEntity>(), c.Resolve<TimeEntity>(),
                                                      c.Resolve<IAdvDataController>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // TransitEntity is the meeting point with EndingUseCase, ExecuteEventUseCase and
        // SaveLoadUseCase, which hold it too. A transit one of them sets off is seen here through
        // the entity, without a direct call.
        return std::make_shared<TransitUseCase>(c.Resolve<AudioEntity>(), c.Resolve<TransitEntity>(),
                                                c.Resolve<ITitlePresenter>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // ICommandChangeWeather has to be the same object as the CommandChangeWeather class that
        // the command's factory resolves below. The two names of one holder are what joins the
        // script's weather command to this rule.
        return std::make_shared<WeatherUseCase>(c.Resolve<di::SignalBus>(), c.Resolve<SaveDataEntity>(),
                                                c.Resolve<TimeEntity>(), c.Resolve<WeatherEntity>(),
                                                c.Resolve<ICommandChangeWeather>(),
                                                c.Resolve<IWeatherChangePresenter>());
    });

    // The scenario engine and its records: one for the whole run.
    context.BindFactory<scenario::SaveRecords>([](di::Context& c) {
        // The callback owns a share of the clock, so it stays valid as long as the records keep
        // it. The time is read at each call and not fixed when the records are built.
        std::shared_ptr<ILocalClock> clock = c.Resolve<ILocalClock>();
        return std::make_shared<scenario::SaveRecords>(*c.Resolve<storage::IDataDirectory>(),
                                                       scenario::RecordSettings{},
                                                       [clock] { return clock->Now(); });
    });
    context.BindFactory<scenario::ScenarioEngine>([&scheduler](di::Context& c) {
        // The presentation, the assets and the records are passed dereferenced, so the engine gets
        // no share in owning them and the context has to keep them alive. That matters because the
        // starter's frame callbacks hold the engine itself by shared pointer, but not these three.
        // The assets are the scene's ScenarioAssetFileManager component.
        return std::make_shared<scenario::ScenarioEngine>(scheduler, *c.Resolve<scenario::IScenarioPresentation>(),
                                                          *c.Resolve<scenario::IScenarioAssets>(),
                                                          *c.Resolve<scenario::SaveRecords>());
    });

    // The presenters of the stage.
    context.BindFactory<IAudioPresenter>([](di::Context& c) {
        return std::make_shared<AudioPresenter>(c.Resolve<IAudioSliderView>(), c.Resolve<IBgmPlayer>(),
                                                c.Resolve<ISePlayer>());
    });
    // Two names for one presenter: the rules and screens ask for the port, while the disposing
    // wrapper below needs the class, since that is the type it calls Dispose on. Dropping the
    // class from this list would leave the wrapper with nothing to resolve.
    context.BindFactory<ChatPresenter, IChatPresenter>([&scheduler](di::Context& c) {
        return std::make_shared<ChatPresenter>(*c.Resolve<scenario::ScenarioEngine>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        return std::make_shared<DisposeWithContext<ChatPresenter>>(c.Resolve<ChatPresenter>());
    });
    context.BindFactory<IEndingSelectPresenter>([](di::Context& c) {
        // Takes as many character views as the context answers, so adding a view to the scene
        // needs no change here.
        return std::make_shared<EndingSelectPresenter>(c.ResolveAll<IEndingSelectCharacterView>());
    });
    // Follows the chat presenter's pattern: the class for the wrapper, the port for the rules.
    // EndingUseCase, ExecuteEventUseCase and SaveLoadUseCase all drive the engine through this
    // presenter.
    context.BindFactory<EventPresenter, IEventPresenter>([&scheduler](di::Context& c) {
        return std::make_shared<EventPresenter>(*c.Resolve<scenario::ScenarioEngine>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        return std::make_shared<DisposeWithContext<EventPresenter>>(c.Resolve<EventPresenter>());
    });
    // This presenter is a container disposable itself, so it is bound as one and needs no wrapper.
    // The same holds for the title presenter below.
    context.BindFactory<IRewardAdsPresenter, di::IDisposable>([&scheduler](di::Context& c) {
        // The SDK is the run's, bound in the project context, which outlives this one.
        return std::make_shared<RewardAdsPresenter>(
            *c.Resolve<ads::IAdsSdk>(), scheduler.MainThread(), c.Resolve<IAutoSaveRewardAdView>(),
            c.Resolve<IEventCondRewardAdView>(), c.Resolve<IWeatherChangeRewardAdView>(),
            *c.Resolve<RewardAdUnitIds>());
    });
    context.BindFactory<IScenarioEffectPresenter>([](di::Context& c) {
        // ExecuteEventUseCase and SaveLoadUseCase both take this port, so an event and a load put
        // their effects on the same view.
        return std::make_shared<ScenarioEffectPresenter>(c.Resolve<IScenarioEffectView>());
    });
    context.BindFactory<IScenarioCameraPresenter>([](di::Context& c) {
        return std::make_shared<ScenarioCameraPresenter>(c.Resolve<IScenarioCameraView>());
    });
    context.BindFactory<IScenarioTitlePresenter, di::IDisposable>([](di::Context& c) {
        return std::make_shared<ScenarioTitlePresenter>(c.Resolve<IScenarioTitleView>(),
                                                        c.Resolve<ICharacterDetailedView>(),
                                                        c.Resolve<ILoadedScenes>());
    });
    context.BindFactory<IWeatherChangePresenter>([](di::Context& c) {
        // The view is the one RewardAdsPresenter also receives for the weather change, so the two
        // presenters act on the same piece of the screen.
        return std::make_shared<WeatherChangePresenter>(c.Resolve<IWeatherChangeRewardAdView>());
    });

    // The sixteen command factories and the hook that takes them. The waiting
    // commands let their script go when the run shuts down.
    context.BindFactory<ScenarioShutdown, di::IDisposable>(
        [](di::Context&) { return std::make_shared<ScenarioShutdown>(); });
    // Eight of the sixteen commands wait and eight answer at once. The factory's constructor
    // decides which helper fits: the holder alone, or the holder, the scheduler and the token.
    // ScenarioShutdown, bound just above, needs both of its names: the helper finds it by class to
    // take a token, and the context's teardown reaches Cancel through IDisposable.
    BindWaitingCommandFactory<AdvCommandCalcRelationship, CommandCalcRelationship>(context, scheduler);
    BindWaitingCommandFactory<AdvCommandChangeAnimation, CommandChangeAnimation>(context, scheduler);
    BindCommandFactory<AdvCommandChangeHp, CommandChangeHp>(context);
    BindCommandFactory<AdvCommandChangeRelationship, CommandChangeRelationship>(context);
    BindWaitingCommandFactory<AdvCommandChangePosition, CommandChangePosition>(context, scheduler);
    BindWaitingCommandFactory<AdvCommandChangeScene, CommandChangeScene>(context, scheduler);
    BindCommandFactory<AdvCommandChangeTime, CommandChangeTime>(context);
    BindCommandFactory<AdvCommandChangeWeather, CommandChangeWeather>(context);
    // The rule behind this holder is EatUseCase, which the Cafeteria's installer binds and which
    // takes the holder as ICommandEat. This context supplies the command's side and leaves the
    // rule to the room.
    BindCommandFactory<AdvCommandEat, CommandEat>(context);
    BindWaitingCommandFactory<AdvCommandEffect, CommandEffect>(context, scheduler);
    // EndingUseCase takes this holder by its port, ICommandEndingSelect.
    BindCommandFactory<AdvCommandEndingSelect, CommandEndingSelect>(context);
    BindWaitingCommandFactory<AdvCommandFade, CommandFade>(context, scheduler);
    BindWaitingCommandFactory<AdvCommandInput, CommandInput>(context, scheduler);
    BindCommandFactory<AdvCommandSleep, CommandSleep>(context);
    // The other end of this holder is SaveLoadUseCase, which takes it as ICommandTarget. As a
    // waiting command it carries the shutdown token, so a script held here is released at
    // teardown.
    BindWaitingCommandFactory<AdvCommandTarget, CommandTarget>(context, scheduler);
    BindCommandFactory<AdvCommandOverrideScene, CommandOverrideScene>(context);
    context.BindFactory<ScenarioCustomCommandController>([](di::Context& c) {
        // The factories stand in the same order as their bindings above. A new command needs three
        // matching changes: its holder, a binding through one of the two helpers, and a place in
        // this list. ScenarioEngineStarter hands the finished hook to the engine before the boot,
        // because the book resolves its command rows while it is built.
        return std::make_shared<ScenarioCustomCommandController>(
            *c.Resolve<AdvCommandCalcRelationship::Factory>(), *c.Resolve<AdvCommandChangeAnimation::Factory>(),
            *c.Resolve<AdvCommandChangeHp::Factory>(), *c.Resolve<AdvCommandChangeRelationship::Factory>(),
            *c.Resolve<AdvCommandChangePosition::Factory>(), *c.Resolve<AdvCommandChangeScene::Factory>(),
            *c.Resolve<AdvCommandChangeTime::Factory>(), *c.Resolve<AdvCommandChangeWeather::Factory>(),
            *c.Resolve<AdvCommandEat::Factory>(), *c.Resolve<AdvCommandEffect::Factory>(),
            *c.Resolve<AdvCommandEndingSelect::Factory>(), *c.Resolve<AdvCommandFade::Factory>(),
            *c.Resolve<AdvCommandInput::Factory>(), *c.Resolve<AdvCommandSleep::Factory>(),
            *c.Resolve<AdvCommandTarget::Factory>(), *c.Resolve<AdvCommandOverrideScene::Factory>());
    });

    // The parameter bridge, the room locks, the saves from the screens, the
    // title's start button, the parameter bytes of the slots and the effects.
    context.BindFactory<IAdvDataController>([](di::Context& c) {
        // The device is made on the spot and not bound, so the controller is its sole owner and
        // other code reaches the engine's parameters through the port. The room lock and scenario
        // data controllers below are built the same way.
        return std::make_shared<AdvDataController>(
            std::make_shared<AdvDataDevice>(*c.Resolve<scenario::ScenarioEngine>()));
    });
    context.BindFactory<IRoomLockController>([](di::Context& c) {
        return std::make_shared<RoomLockController>(
            std::make_shared<RoomLockDevice>(*c.Resolve<scenario::ScenarioEngine>()));
    });
    // ResolveAll also answers what the parent contexts hold, which the slot cards need.
    // ResolveOwnAll, meant for a single screen's own cards, would strip the inherited ones from
    // the list.
    context.BindFactory<ISaveController, di::IDisposable>([](di::Context& c) {
        // Every slot card: the save and load screens are Common's. A card
        // reports on the stream of its own screen's mode, so a tap on a load
        // card never asks to save.
        return std::make_shared<SaveController>(c.Resolve<IAutoSaveDevice>(), c.Resolve<ISaveConfirmDialogDevice>(),
                                                c.ResolveAll<ISlotDevice>(), c.Resolve<ICaptureScreenDevice>(),
                                                c.Resolve<ILoadedScenes>());
    });
    context.BindFactory<IScenarioDataController>([](di::Context& c) {
        return std::make_shared<ScenarioDataController>(
            std::make_shared<ScenarioDataDevice>(*c.Resolve<scenario::ScenarioEngine>()));
    });
    context.BindFactory<ITitleButtonsController, di::IDisposable>(
        [](di::Context& c) { return std::make_shared<TitleButtonsController>(c.Resolve<IStartButton>()); });
    // Bound as initialisable too, so it takes part in the context's start. Its place after the
    // rules puts it behind them in that order, and a rule's own Initialize should not count on
    // this repository being ready.
    context.BindFactory<IScenarioParamRepository, di::IInitializable>([](di::Context& c) {
        // The data directory is the run's (project context).
        return std::make_shared<ScenarioParamRepository>(c.Resolve<ICloudScenarioDataStore>(),
                                                         c.Resolve<ILocalScenarioDataStore>(),
                                                         *c.Resolve<storage::IDataDirectory>());
    });
    context.BindFactory<ISePlayer>([&scheduler](di::Context& c) {
        // Starts as an empty handle, which stands for having no manager. TryResolve allows for a
        // scene that names none, where Resolve would demand one.
        engine::ComponentHandle<audio::SoundManager> effects;
        if (const auto named = c.TryResolve<EffectsSoundManager>()) {
            effects = named->SoundManager();
        } else {
            log::Warning("The Scenario scene names no effects sound manager; sound effects stay silent");
        }
        // Built in both cases, because AudioPresenter needs an ISePlayer whatever the scene holds.
        // A missing manager thus costs the sound effects and not the whole audio setup.
        return std::make_shared<SePlayer>(effects, scheduler);
    });
}

}  // namespace vt
