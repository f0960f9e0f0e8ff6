/*
 * Fills the context of a scene kept for the whole run with factories for its rules, controllers,
 * presenters, repositories and data stores. A rule asks for ports, and the factory behind a port
 * asks in turn for views, repositories or stores, down to the cloud client. Many factories resolve
 * types bound further down, so they can run only after InstallBindings has bound those too.
 * Objects bound as di::IInitializable start in binding order; SystemDataUseCase and
 * TransactUseCase are wrapped as DeferredStart instead, and BootStart, the last binding, starts
 * them. The scheduler and the scene manager are shared by reference and must outlive the objects
 * that use them.
 */
#include "views/shell/CommonInstaller.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "adapters/controllers/AudioController.hpp"
#include "adapters/controllers/IAudioDevice.hpp"
#include "adapters/controllers/ILoadConfirmDialogDevice.hpp"
#include "adapters/controllers/ISlotDevice.hpp"
#include "adapters/controllers/LoadController.hpp"
#include "adapters/presenters/achievement/AchievementPresenter.hpp"
#include "adapters/presenters/ads/IEventCondRewardAdView.hpp"
#include "adapters/presenters/ads/InterstitialAdsPresenter.hpp"
#include "adapters/presenters/camera/ISceneFadeView.hpp"
#include "adapters/presenters/camera/SceneTransitionPresenter.hpp"
#include "adapters/presenters/character/CharacterInfoPresenter.hpp"
#include "adapters/presenters/character/CharacterListPresenter.hpp"
#include "adapters/presenters/character/ICharacterButtonView.hpp"
#include "adapters/presenters/character/ICharacterDetailedView.hpp"
#include "adapters/presenters/character/ICharacterListView.hpp"
#include "adapters/presenters/character/IEventSender.hpp"
#include "adapters/presenters/ending/EndingPresenter.hpp"
#include "adapters/presenters/ending/IEndCreditRollView.hpp"
#include "adapters/presenters/ending/IEndingView.hpp"
#include "adapters/presenters/language/SaveLoadLocalizePresenter.hpp"
#include "adapters/presenters/language/ScenarioLanguagePresenter.hpp"
#include "adapters/presenters/loading/ILoadingView.hpp"
#include "adapters/presenters/loading/LoadingPresenter.hpp"
#include "adapters/presenters/save/ILoadConfirmDialogView.hpp"
#include "adapters/presenters/save/ILoadView.hpp"
#include "adapters/presenters/save/ISaveConfirmDialogView.hpp"
#include "adapters/presenters/save/ISaveView.hpp"
#include "adapters/presenters/save/ISaveWaitingView.hpp"
#include "adapters/presenters/save/ISlotView.hpp"
#include "adapters/presenters/save/LoadPresenter.hpp"
#include "adapters/presenters/save/SavePresenter.hpp"
#include "adapters/presenters/save/SaveSlotPresenter.hpp"
#include "adapters/presenters/title/ISettingView.hpp"
#include "adapters/presenters/title/ITitleView.hpp"
#include "adapters/presenters/title/SettingPresenter.hpp"
#include "adapters/presenters/title/TitlePresenter.hpp"
#include "ads/IAdsSdk.hpp"
#include "cloud/CloudClient.hpp"
#include "cloud/DeviceIdentity.hpp"
#include "cloud/UserDataWriter.hpp"
#include "data/datastores/CharacterInfoDataStore.hpp"
#include "data/datastores/CharactersPositionDataStore.hpp"
#include "data/datastores/EndingInfoDataStore.hpp"
#include "data/datastores/EventConditionDataStore.hpp"
#include "data/datastores/EventContentDataStore.hpp"
#include "data/datastores/LocalGameDataStore.hpp"
#include "data/datastores/LocalScenarioDataStore.hpp"
#include "data/datastores/LocalUserDataStore.hpp"
#include "data/datastores/PlayFabGameDataStore.hpp"
#include "data/datastores/PlayFabLoginDataStore.hpp"
#include "data/datastores/PlayFabScenarioDataStore.hpp"
#include "data/datastores/PlayFabUserDataStore.hpp"
#include "data/repositories/AchievementItemRepository.hpp"
#include "data/repositories/CharacterInfoRepository.hpp"
#include "data/repositories/CloudLoginRepository.hpp"
#include "data/repositories/EndingInfoRepository.hpp"
#include "data/repositories/EventConditionRepository.hpp"
#include "data/repositories/EventContentRepository.hpp"
#include "data/repositories/GameDataRepository.hpp"
#include "data/repositories/LoadRepository.hpp"
#include "data/repositories/PositionRepository.hpp"
#include "data/repositories/SaveRepository.hpp"
#include "data/repositories/UserDataRepository.hpp"
#include "di/Context.hpp"
#include "di/SignalBus.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/MonthSpritesData.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "http/IHttpClient.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "settings/ServiceSettings.hpp"
#include "storage/IDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/daily/SceneChangeUseCase.hpp"
#include "usecases/daily/TimeUseCase.hpp"
#include "usecases/event/EventUseCase.hpp"
#include "usecases/event/RelateUseCase.hpp"
#include "usecases/ports/commands/ICommandCalcRelationship.hpp"
#include "usecases/ports/commands/ICommandChangeRelationship.hpp"
#include "usecases/ports/commands/ICommandChangeTime.hpp"
#include "usecases/ports/controllers/IDownloadCheckController.hpp"
#include "usecases/ports/controllers/ILanguageSwitcher.hpp"
#include "usecases/ports/controllers/INetworkErrorController.hpp"
#include "usecases/ports/presenters/IEventListInterstitialAdsPresenter.hpp"
#include "usecases/ports/presenters/ILanguagePanel.hpp"
#include "usecases/ports/presenters/ISaveLoadLocalizePresenter.hpp"
#include "usecases/ports/presenters/ISleepInterstitialAdsPresenter.hpp"
#include "usecases/ports/system/IDeviceLanguage.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"
#include "usecases/ports/system/INetworkReachability.hpp"
#include "usecases/ports/system/ISettingsStore.hpp"
#include "usecases/screens/AchievementUseCase.hpp"
#include "usecases/screens/CharacterInfoUseCase.hpp"
#include "usecases/settings/LanguageUseCase.hpp"
#include "usecases/system/SystemDataUseCase.hpp"
#include "usecases/system/TransactUseCase.hpp"

namespace vt {

namespace {

// A rule whose start reaches the data stores at once; started by BootStart.
class DeferredStart {
public:
    virtual ~DeferredStart() = default;
    // Called by BootStart. Nothing is returned, so a rule that can't start has to deal with that
    // itself.
    virtual void Start() = 0;
};

// Wraps a use case so that the context sees a DeferredStart and a di::IDisposable but no
// di::IInitializable: the start waits for BootStart while the clean-up stays with the context.
// UseCase needs no common base, just Initialize() and Dispose() members, checked when the template
// is compiled.
template <typename UseCase>
class DeferredStartOf final : public DeferredStart, public di::IDisposable {
public:
    // Takes a share of the use case. The context knows the wrapper and not what is inside, so this
    // share is what keeps the use case alive.
    explicit DeferredStartOf(std::shared_ptr<UseCase> useCase) : _useCase(std::move(useCase)) {}
    // There is no guard here: a second Start would run the use case's Initialize a second time.
    void Start() override { _useCase->Initialize(); }
    // Forwards without asking whether Start has run, so the use case must accept a Dispose with no
    // Initialize before it, as when the context is torn down before BootStart had its turn.
    void Dispose() override { _useCase->Dispose(); }

private:
    std::shared_ptr<UseCase> _useCase;
};

// Bound last, so it starts the boot and the designer tables after every
// other object of the context has initialised, in their binding order.
class BootStart final : public di::IInitializable {
public:
    // The list is fixed at construction; a DeferredStart made later would not be started by this
    // object.
    explicit BootStart(std::vector<std::shared_ptr<DeferredStart>> starts) : _starts(std::move(starts)) {}
    // Runs the starts one after another in list order. An exception from one leaves the loop, so
    // the ones after it are not started.
    void Initialize() override {
        for (const auto& start : _starts) {
            start->Start();
        }
    }

private:
    // Shared owners, so the wrappers, and through them their use cases, live at least as long as
    // this object.
    std::vector<std::shared_ptr<DeferredStart>> _starts;
};

// UseCase must be named at the call, since the arguments give no way to deduce it; Make is
// deduced. Make receives the resolving context and must return something that converts to
// std::shared_ptr<UseCase>.
template <typename UseCase, typename Make>
void BindDeferred(di::Context& context, Make make) {
    // The maker is moved into the stored lambda because the factory runs after this function has
    // returned, when the parameter itself is gone.
    context.BindFactory<DeferredStart, di::IDisposable>(
        [make = std::move(make)](di::Context& c) { return std::make_shared<DeferredStartOf<UseCase>>(make(c)); });
}

// The running scenario engine: the Scenario scene's, once that scene is up.
ScenarioLanguagePresenter::EngineLookup ScenarioEngineOf(engine::SceneManager& scenes) {
    // Gives back a lookup and not an engine, since Common is loaded first and the Scenario scene
    // may not be there yet. Each call searches afresh, so nothing stale is kept between calls. The
    // lambda refers to the scene manager itself, which must outlive it.
    return [&scenes]() -> scenario::ScenarioEngine* {
        // This local share keeps the scene object alive until the call returns, even if the
        // manager lets go of it meanwhile.
        const std::shared_ptr<engine::Scene> scene = scenes.Find("Scenario");
        // Tested from left to right, since the later tests need the scene pointer. No such scene,
        // a scene still loading and a scene without a context all give null, so the caller has to
        // treat null as an ordinary answer.
        if (!scene || !scene->IsLoaded() || scene->GetContext() == nullptr) {
            return nullptr;
        }
        // With no engine bound, TryResolve gives an empty pointer and get() turns it into null.
        // The shared pointer is a temporary that dies with this statement, so the raw pointer
        // holds no share: use it at once and look it up again next time.
        return scene->GetContext()->TryResolve<scenario::ScenarioEngine>().get();
    };
}

}  // namespace

// The two references are kept as they are, so their objects must outlive this installer. The month
// pictures may be null and the debug hook may be empty; InstallBindings handles both cases.
CommonInstaller::CommonInstaller(engine::SceneManager& scenes, tasks::FrameScheduler& scheduler,
                                 std::shared_ptr<MonthSpritesData> monthSpritesData,
                                 std::function<void(di::Context&)> debugBindings)
    : _scenes(scenes),
      _scheduler(scheduler),
      _monthSpritesData(std::move(monthSpritesData)),
      _debugBindings(std::move(debugBindings)) {}

// Records factories and makes few objects itself: the entities, and the month pictures when none
// were given. The place of a binding matters where it includes di::IInitializable, as that sets
// its turn in the initialise pass; a dependency may be bound below the factory that resolves it.
void CommonInstaller::InstallBindings(di::Context& context) {
    // Both locals are references, so a lambda that captures them by reference reaches the
    // scheduler or manager itself. It stays valid after this function returns, and needs no
    // pointer to the installer.
    tasks::FrameScheduler& scheduler = _scheduler;
    engine::SceneManager& scenes = _scenes;

    // The entities are made on the spot as single instances, so those who resolve one work on the
    // same object. CharacterInfoUseCase, EventUseCase and TimeUseCase, for example, all share the
    // one EventEntity.
    context.BindInstance(std::make_shared<AudioEntity>());
    context.BindInstance(std::make_shared<EventEntity>());
    context.BindInstance(std::make_shared<SaveDataEntity>());
    // Shared by AchievementUseCase, CharacterInfoUseCase and SystemDataUseCase. The last starts
    // through BootStart, so the first two can't count on its work being in the entity when they
    // initialise.
    context.BindInstance(std::make_shared<SystemDataEntity>());
    // The debug console's options (by their own type), from the program.
    if (_debugBindings) {
        // Runs at once, not as a factory: the four entities are already bound here, the rules and
        // ports below are not. An empty std::function would throw when called, hence the test.
        _debugBindings(context);
    }

    // The rules of the whole run, initialised in this order; the boot and the
    // tables start after the pass (see BootStart).
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Bound by the two life-cycle interfaces and not by its own type, so other objects can't
        // resolve it; it acts through the entity and the ports it is given. It is the first rule
        // to initialise, before TransactUseCase has begun to fetch the tables behind its ending
        // and event repositories.
        return std::make_shared<AchievementUseCase>(c.Resolve<SystemDataEntity>(), c.Resolve<IAchievementPresenter>(),
                                                    c.Resolve<IEndingInfoRepository>(),
                                                    c.Resolve<IEventContentRepository>(),
                                                    c.Resolve<IAchievementItemRepository>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // Takes the character and event content repositories, which TransactUseCase also receives.
        // That one starts after the pass, so at this rule's Initialize the first fetch has not
        // begun.
        return std::make_shared<CharacterInfoUseCase>(
            c.Resolve<EventEntity>(), c.Resolve<SystemDataEntity>(), c.Resolve<ICharacterInfoPresenter>(),
            c.Resolve<ICharacterInfoRepository>(), c.Resolve<IEventContentRepository>(), c.Resolve<ILoadedScenes>(),
            c.Resolve<LocalizeManager>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Works on two of the instances bound at the top and takes no port, so its effects reach
        // the other rules through those shared entities.
        return std::make_shared<EventUseCase>(c.Resolve<EventEntity>(), c.Resolve<SaveDataEntity>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // Panels and switchers are resolved as lists, so a component that adds one joins in with
        // no change here. The other arguments are single and each needs a binding.
        return std::make_shared<LanguageUseCase>(
            c.ResolveAll<ILanguagePanel>(), c.ResolveAll<ILanguageSwitcher>(), c.Resolve<ISettingPresenter>(),
            c.Resolve<IScenarioLanguagePresenter>(), c.Resolve<ISaveLoadLocalizePresenter>(),
            c.Resolve<ISettingsStore>(), c.Resolve<IDeviceLanguage>(), c.Resolve<ILoadedScenes>(),
            c.Resolve<LocalizeManager>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // The character positions, the relationship entity and the two commands are not bound in
        // this installer; the context has to find them in what surrounds it. SaveDataEntity is the
        // instance from above.
        return std::make_shared<RelateUseCase>(c.ResolveAll<CharacterPositionEntity>(), c.Resolve<RelationshipEntity>(),
                                               c.Resolve<SaveDataEntity>(), c.Resolve<ICommandCalcRelationship>(),
                                               c.Resolve<ICommandChangeRelationship>());
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([&scheduler](di::Context& c) {
        // The presenter it gets is the scene fade bound further down, whose view sits in this
        // scene, so a change between other scenes can still be covered while they are swapped.
        return std::make_shared<SceneChangeUseCase>(c.Resolve<di::SignalBus>(), c.Resolve<PlayerPositionEntity>(),
                                                    c.Resolve<SceneEntity>(), c.Resolve<TransitEntity>(),
                                                    c.Resolve<ISceneTransitionPresenter>(), scheduler);
    });
    BindDeferred<SystemDataUseCase>(context, [&scheduler](di::Context& c) {
        // Its place among the rules does not set its start. It is bound between SceneChangeUseCase
        // and TimeUseCase, yet its Initialize comes after both, when BootStart calls Start on the
        // wrapper.
        return std::make_shared<SystemDataUseCase>(c.Resolve<SystemDataEntity>(), c.Resolve<ILoadingPresenter>(),
                                                   c.Resolve<ICloudLoginRepository>(), c.Resolve<ISaveRepository>(),
                                                   c.Resolve<IUserDataRepository>(), scheduler);
    });
    context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
        // The last of the rules to take part in the initialise pass. After it come the stores
        // bound with di::IInitializable: LocalGameDataStore, LocalUserDataStore,
        // PlayFabLoginDataStore, and then BootStart.
        return std::make_shared<TimeUseCase>(c.Resolve<EventEntity>(), c.Resolve<SaveDataEntity>(),
                                             c.Resolve<TimeEntity>(), c.Resolve<ICommandChangeTime>());
    });
    BindDeferred<TransactUseCase>(context, [&scheduler](di::Context& c) {
        // Held back like SystemDataUseCase, since fetching reads the stores' cache. Five of the
        // repositories given here serve designer tables or positions; the login and game data
        // repositories stand between them and the cloud.
        return std::make_shared<TransactUseCase>(
            c.Resolve<INetworkErrorController>(), c.Resolve<IDownloadCheckController>(),
            c.Resolve<ICharacterInfoRepository>(), c.Resolve<ICloudLoginRepository>(),
            c.Resolve<IEndingInfoRepository>(), c.Resolve<IEventConditionRepository>(),
            c.Resolve<IEventContentRepository>(), c.Resolve<IGameDataRepository>(), c.Resolve<IPositionRepository>(),
            c.Resolve<INetworkReachability>(), scheduler);
    });

    // Controllers.
    context.BindFactory<IAudioController, di::IDisposable>(
        [](di::Context& c) { return std::make_shared<AudioController>(c.Resolve<IAudioDevice>()); });
    // Bound by its port alone, so the context neither initialises nor disposes it, unlike
    // AudioController above. It takes the whole list of slot devices but a single confirm dialog.
    context.BindFactory<ILoadController>([](di::Context& c) {
        return std::make_shared<LoadController>(c.ResolveAll<ISlotDevice>(), c.Resolve<ILoadConfirmDialogDevice>());
    });

    // Presenters of the screens Common holds.
    context.BindFactory<ICharacterInfoPresenter, di::IDisposable>([](di::Context& c) {
        // CharacterInfoUseCase resolves this port, so the presenter and its views are made along
        // with that rule, ahead of its Initialize. The buttons come as a list, the detail page and
        // the advert view as single objects.
        return std::make_shared<CharacterInfoPresenter>(c.ResolveAll<ICharacterButtonView>(), c.Resolve<IEventSender>(),
                                                        c.Resolve<ICharacterDetailedView>(),
                                                        c.Resolve<IEventCondRewardAdView>(), c.Resolve<ILoadedScenes>());
    });
    // The rules bound here don't ask for this port; DailyMenuUseCase, bound by DailyInstaller,
    // does.
    context.BindFactory<ICharacterListPresenter>(
        [](di::Context& c) { return std::make_shared<CharacterListPresenter>(c.Resolve<ICharacterListView>()); });
    // Needs both the credit roll and the ending view, so the scene must hold the two of them
    // before the port can be resolved.
    context.BindFactory<IEndingPresenter>([](di::Context& c) {
        return std::make_shared<EndingPresenter>(c.Resolve<IEndCreditRollView>(), c.Resolve<IEndingView>());
    });
    // The advert units are settings of the build; the SDK is the run's.
    context.BindFactory<IEventListInterstitialAdsPresenter, di::IDisposable>([&scheduler](di::Context& c) {
        // The template argument is the port to implement, so one class serves both adverts and
        // each keeps its own binding and unit id. The SDK is passed as a plain reference: the
        // presenter takes no share, and the SDK must outlive it.
        return std::make_shared<InterstitialAdsPresenter<IEventListInterstitialAdsPresenter>>(
            *c.Resolve<ads::IAdsSdk>(), scheduler, c.Resolve<settings::ServiceSettings>()->ads.eventListInterstitialUnitId);
    });
    context.BindFactory<ISleepInterstitialAdsPresenter, di::IDisposable>([&scheduler](di::Context& c) {
        // Differs from the binding above in port and unit id alone; swapping the ids would still
        // compile, as nothing in the types ties an id to its port. SleepUseCase in DailyInstaller
        // asks for this one.
        return std::make_shared<InterstitialAdsPresenter<ISleepInterstitialAdsPresenter>>(
            *c.Resolve<ads::IAdsSdk>(), scheduler, c.Resolve<settings::ServiceSettings>()->ads.sleepInterstitialUnitId);
    });
    // Covers the showing side of the load screen. Its input side is LoadController, which takes
    // the device interfaces of the slots and of the same kind of dialog.
    context.BindFactory<ILoadPresenter>([](di::Context& c) {
        return std::make_shared<LoadPresenter>(c.Resolve<ILoadView>(), c.Resolve<ILoadConfirmDialogView>());
    });
    context.BindFactory<ILoadingPresenter>(
        [](di::Context& c) { return std::make_shared<LoadingPresenter>(c.Resolve<ILoadingView>()); });
    // The save screen needs one view more than the load screen: besides the page and the confirm
    // dialog there is the waiting view.
    context.BindFactory<ISavePresenter>([](di::Context& c) {
        return std::make_shared<SavePresenter>(c.Resolve<ISaveView>(), c.Resolve<ISaveConfirmDialogView>(),
                                               c.Resolve<ISaveWaitingView>());
    });
    // Receives the full list of slot cards, those of the load screen included, because ResolveAll
    // does not tell the two screens apart.
    context.BindFactory<ISaveSlotPresenter>(
        [](di::Context& c) { return std::make_shared<SaveSlotPresenter>(c.ResolveAll<ISlotView>()); });
    // The save screen's cards come before the load screen's in the scene, so
    // every card, in scene order, is the save cards then the load cards.
    context.BindFactory<ISaveLoadLocalizePresenter>([](di::Context& c) {
        // The second list is left empty because the first already holds both screens' cards. With
        // three save and three load cards it would have six entries; passing the load cards again
        // would handle them twice. Moving the screens in the scene changes this order.
        return std::make_shared<SaveLoadLocalizePresenter>(c.ResolveAll<ISlotView>(),
                                                           std::vector<std::shared_ptr<ISlotView>>{});
    });
    // The context argument is not used: the engine belongs to another scene's context, so the
    // presenter is given the lookup and asks for the engine when it needs it.
    context.BindFactory<IScenarioLanguagePresenter>([&scheduler, &scenes](di::Context&) {
        return std::make_shared<ScenarioLanguagePresenter>(ScenarioEngineOf(scenes), scheduler);
    });
    // SceneChangeUseCase asks for this port here, and so do DisplayUseCase, InputReceiver and
    // SleepUseCase in DailyInstaller.
    context.BindFactory<ISceneTransitionPresenter>(
        [](di::Context& c) { return std::make_shared<SceneTransitionPresenter>(c.Resolve<ISceneFadeView>()); });
    context.BindFactory<ISettingPresenter>(
        [](di::Context& c) { return std::make_shared<SettingPresenter>(c.Resolve<ISettingView>()); });
    // One presenter stands over three views, and AchievementUseCase reaches them through this
    // port. Bound as disposable too, so the context releases it at tear-down.
    context.BindFactory<IAchievementPresenter, di::IDisposable>([](di::Context& c) {
        return std::make_shared<AchievementPresenter>(c.Resolve<IAchievementItemContainerView>(),
                                                      c.Resolve<IAchievementMessageView>(),
                                                      c.Resolve<ISystemEndingsItemContainerView>());
    });
    context.BindFactory<ITitlePresenter>(
        [](di::Context& c) { return std::make_shared<TitlePresenter>(c.Resolve<ITitleView>()); });

    // Repositories.
    context.BindFactory<IAchievementItemRepository>(
        [](di::Context& c) { return std::make_shared<AchievementItemRepository>(c.Resolve<LocalizeManager>()); });
    // Pairs the raw table with the text table: the data store is bound below, while
    // LocalizeManager comes from outside this installer. The ending and event content repositories
    // are built on the same pattern.
    context.BindFactory<ICharacterInfoRepository>([](di::Context& c) {
        return std::make_shared<CharacterInfoRepository>(c.Resolve<ICharacterInfoDataStore>(),
                                                         c.Resolve<LocalizeManager>());
    });
    // The one repository here that is also bound as disposable, so its clean-up runs with the
    // context's.
    context.BindFactory<ICloudLoginRepository, di::IDisposable>(
        [](di::Context& c) { return std::make_shared<CloudLoginRepository>(c.Resolve<ICloudLoginDataStore>()); });
    context.BindFactory<IEndingInfoRepository>([](di::Context& c) {
        return std::make_shared<EndingInfoRepository>(c.Resolve<IEndingInfoDataStore>(), c.Resolve<LocalizeManager>());
    });
    // Takes no LocalizeManager, unlike the event content repository that follows: conditions are
    // served without the text table.
    context.BindFactory<IEventConditionRepository>([](di::Context& c) {
        return std::make_shared<EventConditionRepository>(c.Resolve<IEventConditionDataStore>());
    });
    context.BindFactory<IEventContentRepository>([](di::Context& c) {
        return std::make_shared<EventContentRepository>(c.Resolve<IEventContentDataStore>(),
                                                        c.Resolve<LocalizeManager>());
    });
    // Gets the login, the cloud and the local store together, so the choice between the cloud's
    // copy and the device's lies inside the repository and not with its callers.
    context.BindFactory<IGameDataRepository>([](di::Context& c) {
        return std::make_shared<GameDataRepository>(c.Resolve<ICloudLoginDataStore>(), c.Resolve<ICloudGameDataStore>(),
                                                    c.Resolve<ILocalGameDataStore>());
    });
    context.BindFactory<ILoadRepository>([](di::Context&) { return std::make_shared<LoadRepository>(); });
    context.BindFactory<IPositionRepository>([](di::Context& c) {
        return std::make_shared<PositionRepository>(c.Resolve<ICharactersPositionDataStore>());
    });
    // Works on the cloud and the local user data but gets no login store. UserDataRepository below
    // takes the same two stores and the login as well.
    context.BindFactory<ISaveRepository>([](di::Context& c) {
        return std::make_shared<SaveRepository>(c.Resolve<ICloudUserDataStore>(), c.Resolve<ILocalUserDataStore>());
    });
    context.BindFactory<IUserDataRepository>([](di::Context& c) {
        return std::make_shared<UserDataRepository>(c.Resolve<ICloudLoginDataStore>(), c.Resolve<ICloudUserDataStore>(),
                                                    c.Resolve<ILocalUserDataStore>());
    });

    // Data stores: the designer tables in memory, the device's files, the cloud.
    context.BindFactory<ICharacterInfoDataStore>(
        [](di::Context&) { return std::make_shared<CharacterInfoDataStore>(); });
    // Like the other designer tables it is made with no arguments, so it has no file or cloud
    // access of its own and has to be filled from outside.
    context.BindFactory<ICharactersPositionDataStore>(
        [](di::Context&) { return std::make_shared<CharactersPositionDataStore>(); });
    context.BindFactory<IEndingInfoDataStore>([](di::Context&) { return std::make_shared<EndingInfoDataStore>(); });
    context.BindFactory<IEventConditionDataStore>(
        [](di::Context&) { return std::make_shared<EventConditionDataStore>(); });
    context.BindFactory<IEventContentDataStore>(
        [](di::Context&) { return std::make_shared<EventContentDataStore>(); });
    // The extra di::IInitializable gives the store its step in the pass, where it makes its
    // folder. Dropping it would leave BootStart's work to read from a place not yet prepared. The
    // directory is passed by reference and must outlive the store.
    context.BindFactory<ILocalGameDataStore, di::IInitializable>([](di::Context& c) {
        return std::make_shared<LocalGameDataStore>(*c.Resolve<storage::IDataDirectory>());
    });
    context.BindFactory<ILocalScenarioDataStore>(
        [](di::Context&) { return std::make_shared<LocalScenarioDataStore>(); });
    // Initialises after LocalGameDataStore and before the login store, as bound. It takes the
    // scheduler too, which the game data store does without.
    context.BindFactory<ILocalUserDataStore, di::IInitializable>([&scheduler](di::Context& c) {
        return std::make_shared<LocalUserDataStore>(*c.Resolve<storage::IDataDirectory>(), scheduler);
    });
    // Resolving this store makes the cloud client if it does not exist yet. The store gets a plain
    // reference, so the context's share is what keeps the client alive.
    context.BindFactory<ICloudGameDataStore>(
        [](di::Context& c) { return std::make_shared<PlayFabGameDataStore>(*c.Resolve<cloud::CloudClient>()); });
    context.BindFactory<ICloudLoginDataStore, di::IInitializable>([&scheduler](di::Context& c) {
        // The device's login facts: the program's when it gives them, else
        // this machine's, read when the first login needs them.
        std::shared_ptr<cloud::DeviceLogin> given = c.TryResolve<cloud::DeviceLogin>();
        // The client, the directory and the scheduler go in as references, while the login facts
        // go in as a function, so making the store does not yet read the machine. The lambda holds
        // its own share of the given login, which is empty when none is bound.
        return std::make_shared<PlayFabLoginDataStore>(
            *c.Resolve<storage::IDataDirectory>(), scheduler, *c.Resolve<cloud::CloudClient>(), [given] {
                // One branch runs per call: with a login given, the process environment is not
                // read at all. The result is returned by value, so the store gets a copy and can't
                // change the program's object.
                return given ? *given
                             : cloud::DeviceIdentity::Desktop(settings::ServiceSettings::ProcessEnvironment(),
                                                              "vantorel");
            });
    });
    // Uses the same writer type as the user data store below, so writes of user data from both go
    // through the run's UserDataWriter and not straight through the client.
    context.BindFactory<ICloudScenarioDataStore>([&scheduler](di::Context& c) {
        return std::make_shared<PlayFabScenarioDataStore>(*c.Resolve<cloud::CloudClient>(),
                                                          *c.Resolve<cloud::UserDataWriter>(), scheduler);
    });
    context.BindFactory<ICloudUserDataStore>([](di::Context& c) {
        return std::make_shared<PlayFabUserDataStore>(*c.Resolve<cloud::CloudClient>(),
                                                      *c.Resolve<cloud::UserDataWriter>());
    });

    // The run's cloud client and its writer of user data, made with the
    // first store that uses them, so they go after the stores at tear-down.
    context.BindFactory<cloud::CloudClient>([&scheduler](di::Context& c) {
        // Bound by its own class, with no port, because just the stores and the writer use it. The
        // HTTP client must outlive it; from the service settings it receives the cloud part alone.
        return std::make_shared<cloud::CloudClient>(*c.Resolve<http::IHttpClient>(), scheduler,
                                                    c.Resolve<settings::ServiceSettings>()->cloud);
    });
    context.BindFactory<cloud::UserDataWriter>([&scheduler](di::Context& c) {
        // Resolving the client first means that it exists before the writer that refers to it.
        return std::make_shared<cloud::UserDataWriter>(*c.Resolve<cloud::CloudClient>(), scheduler);
    });
    // The ending's calendar page shows the month pictures too.
    context.BindInstance(_monthSpritesData ? _monthSpritesData : std::make_shared<MonthSpritesData>());

    // Must stay the last binding with di::IInitializable: one added below would initialise after
    // the boot had begun. Making BootStart resolves the list of DeferredStart, so
    // SystemDataUseCase and TransactUseCase exist, with their dependencies, before the first of
    // them starts.
    context.BindFactory<di::IInitializable>(
        [](di::Context& c) { return std::make_shared<BootStart>(c.ResolveAll<DeferredStart>()); });
}

}  // namespace vt
