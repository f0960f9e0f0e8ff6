// Every port of the rules, compiled together, each with its fake: a fake must
// be a complete implementation that a use case can hold as its port.

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "support/commands/FakeCommands.hpp"
#include "support/controllers/FakeAdvDataController.hpp"
#include "support/controllers/FakeAudioController.hpp"
#include "support/controllers/FakeDownloadCheckController.hpp"
#include "support/controllers/FakeEventLoadButtonController.hpp"
#include "support/controllers/FakeEventSaveButtonController.hpp"
#include "support/controllers/FakeLanguageSwitcher.hpp"
#include "support/controllers/FakeLoadController.hpp"
#include "support/controllers/FakeNetworkErrorController.hpp"
#include "support/controllers/FakePlayerController.hpp"
#include "support/controllers/FakeRoomLockController.hpp"
#include "support/controllers/FakeSaveController.hpp"
#include "support/controllers/FakeScenarioDataController.hpp"
#include "support/controllers/FakeTimeSkipButtonController.hpp"
#include "support/controllers/FakeTitleButtonsController.hpp"
#include "support/presenters/FakeAchievementPresenter.hpp"
#include "support/presenters/FakeAtmospherePresenter.hpp"
#include "support/presenters/FakeAudioPresenter.hpp"
#include "support/presenters/FakeCalendarPresenter.hpp"
#include "support/presenters/FakeCharacterAnimationPresenter.hpp"
#include "support/presenters/FakeCharacterInfoPresenter.hpp"
#include "support/presenters/FakeCharacterListPresenter.hpp"
#include "support/presenters/FakeChatPresenter.hpp"
#include "support/presenters/FakeDailyPositionPresenter.hpp"
#include "support/presenters/FakeEndingPresenter.hpp"
#include "support/presenters/FakeEndingSelectPresenter.hpp"
#include "support/presenters/FakeEventListInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeEventPositionPresenter.hpp"
#include "support/presenters/FakeEventPresenter.hpp"
#include "support/presenters/FakeFieldCameraPresenter.hpp"
#include "support/presenters/FakeFoodPresenter.hpp"
#include "support/presenters/FakeInformationUiPresenter.hpp"
#include "support/presenters/FakeInputFieldPresenter.hpp"
#include "support/presenters/FakeLanguagePanel.hpp"
#include "support/presenters/FakeLoadPresenter.hpp"
#include "support/presenters/FakeLoadingPresenter.hpp"
#include "support/presenters/FakeOutsideWeatherPresenter.hpp"
#include "support/presenters/FakeRewardAdsPresenter.hpp"
#include "support/presenters/FakeSaveLoadLocalizePresenter.hpp"
#include "support/presenters/FakeSavePresenter.hpp"
#include "support/presenters/FakeSaveSlotPresenter.hpp"
#include "support/presenters/FakeScenarioCameraPresenter.hpp"
#include "support/presenters/FakeScenarioEffectPresenter.hpp"
#include "support/presenters/FakeScenarioLanguagePresenter.hpp"
#include "support/presenters/FakeScenarioTitlePresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/presenters/FakeSettingPresenter.hpp"
#include "support/presenters/FakeSideMenuPresenter.hpp"
#include "support/presenters/FakeSleepInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeTitlePresenter.hpp"
#include "support/presenters/FakeTriggerPresenter.hpp"
#include "support/presenters/FakeTutorialPresenter.hpp"
#include "support/presenters/FakeWeatherChangePresenter.hpp"
#include "support/repositories/FakeAchievementItemRepository.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeCloudLoginRepository.hpp"
#include "support/repositories/FakeEndingInfoRepository.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/repositories/FakeGameDataRepository.hpp"
#include "support/repositories/FakeLoadRepository.hpp"
#include "support/repositories/FakePositionRepository.hpp"
#include "support/repositories/FakeSaveRepository.hpp"
#include "support/repositories/FakeScenarioParamRepository.hpp"
#include "support/repositories/FakeUserDataRepository.hpp"
#include "support/system/FakeDeviceLanguage.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "support/system/FakeNetworkReachability.hpp"
#include "support/system/FakeRandomSource.hpp"
#include "support/system/FakeSettingsStore.hpp"

namespace vt {
namespace {

// Pairs a port with its fake. The checks depend on both template parameters, so they run when the
// compiler instantiates a particular `Binding`. Naming it in a template argument list does not do
// that; the call to `Make` inside `AllBuilt` does. `Make` default-constructs the fake, so a fake
// that needs constructor arguments cannot be listed this way.
template <typename Port, typename Fake>
struct Binding {
    // True when at least one pure virtual function is left in `Port`. Listing a concrete class as
    // the port, or swapping the two arguments, stops the build here.
    static_assert(std::is_abstract_v<Port>, "a port is an interface");
    // Needed wherever an implementation is deleted through a plain `Port` pointer, which is
    // undefined behaviour without a virtual destructor. The pointer from `Make` would not reveal
    // the problem, because a `shared_ptr` made by `make_shared<Fake>` remembers how to destroy the
    // real type.
    static_assert(std::has_virtual_destructor_v<Port>, "a port is deleted through itself");
    // `is_base_of` also accepts a private or ambiguous base. The conversion to `shared_ptr<Port>`
    // in `Make` is stricter and compiles only for a public, unambiguous one, so the two together
    // establish that the fake can be used as its port.
    static_assert(std::is_base_of_v<Port, Fake>, "a fake implements its port");
    // One pure virtual function without a matching override keeps the fake abstract. Adding an
    // operation to a port, or changing a signature, therefore breaks the build here until the fake
    // follows.
    static_assert(!std::is_abstract_v<Fake>, "a fake implements every operation");

    // How a use case receives its collaborator.
    static std::shared_ptr<Port> Make() { return std::make_shared<Fake>(); }
};

// Takes its work entirely from the template arguments: each type in the pack must offer a static
// `Make` whose result can be compared with `nullptr`. The pack cannot be deduced, so callers spell
// it out.
template <typename... Bindings>
bool AllBuilt() {
    // A left fold: for three bindings it reads `((a && b) && c)`, building the fakes in the order
    // listed and stopping at the first null. An empty pack gives true. `make_shared` reports
    // failure by throwing and not by returning null, so what this really exercises is the
    // constructors; an exception from one of them leaves this function and fails the test. The
    // pointers are temporaries of a single expression, so the fakes of one group are alive
    // together until the return expression has been evaluated.
    return (... && (Bindings::Make() != nullptr));
}

// Most of the checking happens while this test compiles; running it adds that the fakes can be
// constructed. A compile-time failure names the exact `Binding`, whereas a failed expectation
// names just its group. The lists are kept by hand: a new port is covered once its fake's header
// is included above and a `Binding` for the pair is added to a group.
TEST(PortCatalogue, EveryPortHasAFakeTheRulesCanHold) {
    using namespace fakes;
    // The repositories. The extra parentheses are required: `EXPECT_TRUE` is a macro with one
    // parameter, and the preprocessor does not treat angle brackets as grouping, so it would split
    // the template argument list at its commas.
    EXPECT_TRUE((AllBuilt<Binding<ICharacterInfoRepository, FakeCharacterInfoRepository>,
                          Binding<IEndingInfoRepository, FakeEndingInfoRepository>,
                          Binding<IEventConditionRepository, FakeEventConditionRepository>,
                          Binding<IEventContentRepository, FakeEventContentRepository>,
                          Binding<IPositionRepository, FakePositionRepository>,
                          Binding<IAchievementItemRepository, FakeAchievementItemRepository>,
                          Binding<IGameDataRepository, FakeGameDataRepository>,
                          Binding<ICloudLoginRepository, FakeCloudLoginRepository>,
                          Binding<IUserDataRepository, FakeUserDataRepository>,
                          Binding<ILoadRepository, FakeLoadRepository>,
                          Binding<ISaveRepository, FakeSaveRepository>,
                          Binding<IScenarioParamRepository, FakeScenarioParamRepository>>()));
    // What the rules show or play through: presenters, and the language panel. This is the longest
    // group, and its fakes exist side by side while the expression runs, so their constructors
    // must not get in each other's way, for instance through shared global state.
    EXPECT_TRUE((
        AllBuilt<Binding<ISceneTransitionPresenter, FakeSceneTransitionPresenter>,
                 Binding<IScenarioCameraPresenter, FakeScenarioCameraPresenter>,
                 Binding<IDailyPositionPresenter, FakeDailyPositionPresenter>,
                 Binding<IEventPositionPresenter, FakeEventPositionPresenter>,
                 Binding<IFieldCameraPresenter, FakeFieldCameraPresenter>,
                 Binding<ICharacterAnimationPresenter, FakeCharacterAnimationPresenter>,
                 Binding<IScenarioEffectPresenter, FakeScenarioEffectPresenter>,
                 Binding<IEventPresenter, FakeEventPresenter>,
                 Binding<IChatPresenter, FakeChatPresenter>,
                 Binding<IInputFieldPresenter, FakeInputFieldPresenter>,
                 Binding<IAtmospherePresenter, FakeAtmospherePresenter>,
                 Binding<IOutsideWeatherPresenter, FakeOutsideWeatherPresenter>,
                 Binding<IFoodPresenter, FakeFoodPresenter>,
                 Binding<ITriggerPresenter, FakeTriggerPresenter>,
                 Binding<IInformationUiPresenter, FakeInformationUiPresenter>,
                 Binding<ISideMenuPresenter, FakeSideMenuPresenter>,
                 Binding<ICalendarPresenter, FakeCalendarPresenter>,
                 Binding<ITutorialPresenter, FakeTutorialPresenter>,
                 Binding<ICharacterListPresenter, FakeCharacterListPresenter>,
                 Binding<ICharacterInfoPresenter, FakeCharacterInfoPresenter>,
                 Binding<IAchievementPresenter, FakeAchievementPresenter>,
                 Binding<IEndingPresenter, FakeEndingPresenter>,
                 Binding<IEndingSelectPresenter, FakeEndingSelectPresenter>,
                 Binding<ITitlePresenter, FakeTitlePresenter>,
                 Binding<IScenarioTitlePresenter, FakeScenarioTitlePresenter>,
                 Binding<ILoadingPresenter, FakeLoadingPresenter>,
                 Binding<ISavePresenter, FakeSavePresenter>,
                 Binding<ILoadPresenter, FakeLoadPresenter>,
                 Binding<ISaveSlotPresenter, FakeSaveSlotPresenter>,
                 Binding<ISettingPresenter, FakeSettingPresenter>,
                 Binding<ILanguagePanel, FakeLanguagePanel>,
                 Binding<ISaveLoadLocalizePresenter, FakeSaveLoadLocalizePresenter>,
                 Binding<IScenarioLanguagePresenter, FakeScenarioLanguagePresenter>,
                 Binding<IAudioPresenter, FakeAudioPresenter>,
                 Binding<ISleepInterstitialAdsPresenter, FakeSleepInterstitialAdsPresenter>,
                 Binding<IEventListInterstitialAdsPresenter, FakeEventListInterstitialAdsPresenter>,
                 Binding<IRewardAdsPresenter, FakeRewardAdsPresenter>,
                 Binding<IWeatherChangePresenter, FakeWeatherChangePresenter>>()));
    // The controllers whose fakes need no constructor arguments. The save controller is left out
    // of this list and is handled at the end of the test.
    EXPECT_TRUE((AllBuilt<Binding<IAdvDataController, FakeAdvDataController>,
                          Binding<IScenarioDataController, FakeScenarioDataController>,
                          Binding<IRoomLockController, FakeRoomLockController>,
                          Binding<IPlayerController, FakePlayerController>,
                          Binding<ITimeSkipButtonController, FakeTimeSkipButtonController>,
                          Binding<ITitleButtonsController, FakeTitleButtonsController>,
                          Binding<ILanguageSwitcher, FakeLanguageSwitcher>,
                          Binding<IAudioController, FakeAudioController>,
                          Binding<IEventSaveButtonController, FakeEventSaveButtonController>,
                          Binding<IEventLoadButtonController, FakeEventLoadButtonController>,
                          Binding<INetworkErrorController, FakeNetworkErrorController>,
                          Binding<IDownloadCheckController, FakeDownloadCheckController>,
                          Binding<ILoadController, FakeLoadController>>()));
    // The scenario commands. Their fakes share a single header, `FakeCommands.hpp`, so a new
    // command fake placed there needs just a `Binding` here and no further include.
    EXPECT_TRUE(
        (AllBuilt<Binding<ICommandChangeHp, FakeCommandChangeHp>,
                  Binding<ICommandChangeRelationship, FakeCommandChangeRelationship>,
                  Binding<ICommandCalcRelationship, FakeCommandCalcRelationship>,
                  Binding<ICommandChangeTime, FakeCommandChangeTime>,
                  Binding<ICommandChangeWeather, FakeCommandChangeWeather>,
                  Binding<ICommandEat, FakeCommandEat>, Binding<ICommandSleep, FakeCommandSleep>,
                  Binding<ICommandEndingSelect, FakeCommandEndingSelect>,
                  Binding<ICommandOverrideScene, FakeCommandOverrideScene>,
                  Binding<ICommandChangePosition, FakeCommandChangePosition>,
                  Binding<ICommandChangeScene, FakeCommandChangeScene>,
                  Binding<ICommandChangeAnimation, FakeCommandChangeAnimation>,
                  Binding<ICommandEffect, FakeCommandEffect>,
                  Binding<ICommandFade, FakeCommandFade>, Binding<ICommandInput, FakeCommandInput>,
                  Binding<ICommandTarget, FakeCommandTarget>>()));
    // The surroundings a rule depends on, such as scenes, network, clock, random numbers and
    // settings. `FakeLoadedScenes` is built here without arguments, and the save controller below
    // relies on the same default construction.
    EXPECT_TRUE(
        (AllBuilt<Binding<ILoadedScenes, FakeLoadedScenes>,
                  Binding<INetworkReachability, FakeNetworkReachability>,
                  Binding<IDeviceLanguage, FakeDeviceLanguage>,
                  Binding<ILocalClock, FakeLocalClock>, Binding<IRandomSource, FakeRandomSource>,
                  Binding<ISettingsStore, FakeSettingsStore>>()));
    // The save controller is built with the scene count it gates on.
    static_assert(std::is_base_of_v<ISaveController, FakeSaveController>);
    // Together with the line above, this repeats by hand two of the checks in `Binding`, because
    // `Make` has no way to pass the scenes along. Being static assertions, they hold at compile
    // time whether or not the test is run.
    static_assert(!std::is_abstract_v<FakeSaveController>);
    // The declared type is the port, so this line also proves the conversion that a use case
    // depends on. The scenes are handed over as a temporary `shared_ptr`; the test keeps no handle
    // to them, since it never changes which scenes are loaded.
    const std::shared_ptr<ISaveController> saveController =
        std::make_shared<FakeSaveController>(std::make_shared<FakeLoadedScenes>());
    // Reaching this line already means that the constructor did not throw; the comparison matches
    // what `AllBuilt` checks for the other fakes.
    EXPECT_NE(saveController, nullptr);
}

}  // namespace
}  // namespace vt
