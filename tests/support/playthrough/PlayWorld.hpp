#pragma once
// The whole game below the adapters, for headless playthroughs: the shared
// entities wired to the signal bus as the game wires them, the rules that live
// for the whole run (clock and weather, event records and parameter pushes,
// the event runner, the endings, the return to the title), the rules of the
// base scenes, built when their scene has loaded and disposed when it goes, as
// the scene installers do (`Daily`: the judge, the HP rules and sleep;
// `Event`: the event-mode HP rules), and recording fakes of every port.
//
// Scene loads and unloads take one frame each. Fades, the camera fade, chat
// texts, adverts, the credits and the ending screen finish at once unless a
// test says otherwise; scenarios (events and the ending selection) wait until
// the test ends them. Every event key has a condition row that never holds
// (a month window from Shiwasu to Mutsuki); a test opens the events it is about.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "di/SignalBus.hpp"
#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/ISceneLoader.hpp"
#include "domain/ISceneManager.hpp"
#include "domain/LocalizeManager.hpp"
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
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subscription.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/controllers/FakeAdvDataController.hpp"
#include "support/controllers/FakeSaveController.hpp"
#include "support/controllers/FakeTitleButtonsController.hpp"
#include "support/presenters/FakeCharacterInfoPresenter.hpp"
#include "support/presenters/FakeChatPresenter.hpp"
#include "support/presenters/FakeEndingPresenter.hpp"
#include "support/presenters/FakeEndingSelectPresenter.hpp"
#include "support/presenters/FakeEventListInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeEventPresenter.hpp"
#include "support/presenters/FakeInformationUiPresenter.hpp"
#include "support/presenters/FakeLoadingPresenter.hpp"
#include "support/presenters/FakeScenarioCameraPresenter.hpp"
#include "support/presenters/FakeScenarioEffectPresenter.hpp"
#include "support/presenters/FakeScenarioTitlePresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/presenters/FakeSleepInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeTitlePresenter.hpp"
#include "support/presenters/FakeWeatherChangePresenter.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeEndingInfoRepository.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/repositories/FakePositionRepository.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "support/system/FakeRandomSource.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/daily/LifeUseCase.hpp"
#include "usecases/daily/SleepUseCase.hpp"
#include "usecases/daily/TimeUseCase.hpp"
#include "usecases/daily/WeatherUseCase.hpp"
#include "usecases/ending/EndingUseCase.hpp"
#include "usecases/event/EventLifeUseCase.hpp"
#include "usecases/event/EventUseCase.hpp"
#include "usecases/event/ExecuteEventUseCase.hpp"
#include "usecases/event/JudgeEventsConditionUseCase.hpp"
#include "usecases/event/SendEventDataUseCase.hpp"
#include "usecases/event/TransitUseCase.hpp"
#include "support/playthrough/WorldState.hpp"

namespace vt::testing {

class PlayWorld : public WorldState {
public:
    using ConditionRow = fakes::FakeEventConditionRepository::Row;
    using ContentRow = fakes::FakeEventContentRepository::Row;

    // In daily play in `room`: `Common`, `Scenario`, the room and `Daily`
    // loaded with the daily rules, the player in the room, play running.
    explicit PlayWorld(SceneName room = SceneName::PlayersRoom);
    // At the title instead: only `Common` and `Scenario`, play paused.
    struct AtTitle {};
    explicit PlayWorld(AtTitle);
    ~PlayWorld();
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    // A condition row that never holds.
    static ConditionRow NeverRow();
    // A content row: the event opens in `first` and leaves the player in `last`.
    static ContentRow Content(SceneName first, SceneName last, std::string title = {});

    // Lets `minutes` game minutes of play pass, a second of play each.
    void PlayMinutes(int minutes);
    // Sets the clock, as a load would: the jump drains no HP.
    void SetClock(GameDate date, GameTime time);
    GameDate Today() const { return time->DateReactiveProperty().Value(); }
    GameTime Now() const { return time->TimeReactiveProperty().Value(); }
    // Sets HP, as a load would.
    void SetHp(std::int32_t hp);
    // The player lies down in bed: the bed's chat pauses play and plays the
    // scenario's sleep command with that length (00:00: until the morning).
    void GoToBed(GameTime length = GameTime(0, 0));

    std::shared_ptr<AudioEntity> audio = std::make_shared<AudioEntity>();

    std::shared_ptr<fakes::FakeCommandSleep> commandSleep =
        std::make_shared<fakes::FakeCommandSleep>();
    std::shared_ptr<fakes::FakeCommandEndingSelect> commandEndingSelect =
        std::make_shared<fakes::FakeCommandEndingSelect>();
    std::shared_ptr<fakes::FakeCommandChangeTime> commandChangeTime =
        std::make_shared<fakes::FakeCommandChangeTime>();
    std::shared_ptr<fakes::FakeCommandChangeWeather> commandChangeWeather =
        std::make_shared<fakes::FakeCommandChangeWeather>();

    std::shared_ptr<fakes::FakeAdvDataController> advData =
        std::make_shared<fakes::FakeAdvDataController>();
    std::shared_ptr<fakes::FakeTitleButtonsController> titleButtons =
        std::make_shared<fakes::FakeTitleButtonsController>();
    std::shared_ptr<fakes::FakeCharacterInfoPresenter> characterInfoPresenter =
        std::make_shared<fakes::FakeCharacterInfoPresenter>();
    std::shared_ptr<fakes::FakeChatPresenter> chatPresenter =
        std::make_shared<fakes::FakeChatPresenter>();
    std::shared_ptr<fakes::FakeEndingPresenter> endingPresenter =
        std::make_shared<fakes::FakeEndingPresenter>();
    std::shared_ptr<fakes::FakeEndingSelectPresenter> endingSelect =
        std::make_shared<fakes::FakeEndingSelectPresenter>();
    std::shared_ptr<fakes::FakeEventPresenter> eventPresenter =
        std::make_shared<fakes::FakeEventPresenter>();
    std::shared_ptr<fakes::FakeEventListInterstitialAdsPresenter> replayAds =
        std::make_shared<fakes::FakeEventListInterstitialAdsPresenter>();
    std::shared_ptr<fakes::FakeInformationUiPresenter> hud =
        std::make_shared<fakes::FakeInformationUiPresenter>();
    std::shared_ptr<fakes::FakeLoadingPresenter> loading =
        std::make_shared<fakes::FakeLoadingPresenter>();
    std::shared_ptr<fakes::FakeScenarioCameraPresenter> camera =
        std::make_shared<fakes::FakeScenarioCameraPresenter>();
    std::shared_ptr<fakes::FakeScenarioEffectPresenter> effects =
        std::make_shared<fakes::FakeScenarioEffectPresenter>();
    std::shared_ptr<fakes::FakeScenarioTitlePresenter> scenarioTitle =
        std::make_shared<fakes::FakeScenarioTitlePresenter>();
    std::shared_ptr<fakes::FakeSceneTransitionPresenter> fades =
        std::make_shared<fakes::FakeSceneTransitionPresenter>();
    std::shared_ptr<fakes::FakeSleepInterstitialAdsPresenter> sleepAds =
        std::make_shared<fakes::FakeSleepInterstitialAdsPresenter>();
    std::shared_ptr<fakes::FakeTitlePresenter> title = std::make_shared<fakes::FakeTitlePresenter>();
    std::shared_ptr<fakes::FakeWeatherChangePresenter> weatherAds =
        std::make_shared<fakes::FakeWeatherChangePresenter>();

    std::shared_ptr<fakes::FakeCharacterInfoRepository> characterInfo =
        std::make_shared<fakes::FakeCharacterInfoRepository>();
    std::shared_ptr<fakes::FakeEndingInfoRepository> endingInfo =
        std::make_shared<fakes::FakeEndingInfoRepository>();
    std::shared_ptr<fakes::FakeEventConditionRepository> conditions =
        std::make_shared<fakes::FakeEventConditionRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakePositionRepository> positions =
        std::make_shared<fakes::FakePositionRepository>();
    std::shared_ptr<fakes::FakeLocalClock> localClock = std::make_shared<fakes::FakeLocalClock>();
    std::shared_ptr<LocalizeManager> localize = std::make_shared<LocalizeManager>(nullptr);
    std::shared_ptr<fakes::FakeRandomSource> random = std::make_shared<fakes::FakeRandomSource>();

    // The rules of the whole run.
    std::shared_ptr<EventUseCase> eventRecord;
    std::shared_ptr<TimeUseCase> timeRules;
    std::shared_ptr<EndingUseCase> ending;
    std::shared_ptr<ExecuteEventUseCase> runner;
    std::shared_ptr<SendEventDataUseCase> push;
    std::shared_ptr<TransitUseCase> transitRules;
    std::shared_ptr<WeatherUseCase> weatherRules;
    // The rules of the loaded base scene; empty while it is not loaded.
    std::shared_ptr<JudgeEventsConditionUseCase> judge;
    std::shared_ptr<LifeUseCase> life;
    std::shared_ptr<SleepUseCase> sleep;
    std::shared_ptr<EventLifeUseCase> eventLife;
    // How many daily scenes have been built so far.
    int dailyScenes = 0;

private:
    PlayWorld(const std::vector<std::string>& loaded, SceneName room);
    void BuildDailyRules();
    void DisposeDailyRules();
    void BuildEventRules();
    void DisposeEventRules();
};

}  // namespace vt::testing
