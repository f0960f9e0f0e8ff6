#pragma once
// The world the event rules run in, for tests: the shared entities wired to
// the signal bus as the game wires them and a scene list whose loads and
// unloads take one frame each (WorldState), the recording fakes of every port the rules reach, and
// the event runner built over all of it. Fades finish at once unless a test
// says otherwise; scenarios wait until the test ends them.
//
// The date count that the clock rules keep (how far the date moved at its
// last change) is kept here by a stand-in with the same rule, so an event that
// runs past midnight finds the day it started.

#include <cstdint>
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
#include "rx/Subscription.hpp"
#include "support/controllers/FakeAdvDataController.hpp"
#include "support/controllers/FakeTitleButtonsController.hpp"
#include "support/presenters/FakeCharacterInfoPresenter.hpp"
#include "support/presenters/FakeEventListInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeEventPresenter.hpp"
#include "support/presenters/FakeLoadingPresenter.hpp"
#include "support/presenters/FakeScenarioEffectPresenter.hpp"
#include "support/presenters/FakeScenarioTitlePresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/playthrough/WorldState.hpp"
#include "support/system/FakeRandomSource.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/event/ExecuteEventUseCase.hpp"

namespace vt::testing {

// A content row: the event opens in `first` and leaves the player in `last`.
fakes::FakeEventContentRepository::Row ContentRow(SceneName first, SceneName last,
                                                  EventKey next = EventKey::EMPTY,
                                                  bool isDarkening = false);

class EventWorld : public WorldState {
public:
    // In daily play: `Common`, `Scenario`, the room and `Daily` loaded, the
    // player in the room, play running; both event tables ready and the
    // runner initialised.
    explicit EventWorld(SceneName room = SceneName::Cafeteria);
    // At the title instead: only `Common` and `Scenario`, play paused.
    struct AtTitle {};
    explicit EventWorld(AtTitle);
    ~EventWorld();
    EventWorld(const EventWorld&) = delete;
    EventWorld& operator=(const EventWorld&) = delete;

    // Sets the clock, as a load would.
    void SetClock(GameDate date, GameTime time);
    // A runner over this world, not yet initialised.
    std::shared_ptr<ExecuteEventUseCase> MakeRunner();
    // Ends the stand-in of the clock rules' date count, for a test that runs
    // the real clock rules instead.
    void EndDateCountStandIn() { _dateCountRule.Dispose(); }


    std::shared_ptr<fakes::FakeAdvDataController> advData =
        std::make_shared<fakes::FakeAdvDataController>();
    std::shared_ptr<fakes::FakeTitleButtonsController> titleButtons =
        std::make_shared<fakes::FakeTitleButtonsController>();
    std::shared_ptr<fakes::FakeCharacterInfoPresenter> characterInfo =
        std::make_shared<fakes::FakeCharacterInfoPresenter>();
    std::shared_ptr<fakes::FakeEventPresenter> eventPresenter =
        std::make_shared<fakes::FakeEventPresenter>();
    std::shared_ptr<fakes::FakeEventListInterstitialAdsPresenter> replayAds =
        std::make_shared<fakes::FakeEventListInterstitialAdsPresenter>();
    std::shared_ptr<fakes::FakeLoadingPresenter> loading =
        std::make_shared<fakes::FakeLoadingPresenter>();
    std::shared_ptr<fakes::FakeScenarioEffectPresenter> effects =
        std::make_shared<fakes::FakeScenarioEffectPresenter>();
    std::shared_ptr<fakes::FakeSceneTransitionPresenter> fades =
        std::make_shared<fakes::FakeSceneTransitionPresenter>();
    std::shared_ptr<fakes::FakeScenarioTitlePresenter> scenarioTitle =
        std::make_shared<fakes::FakeScenarioTitlePresenter>();
    std::shared_ptr<fakes::FakeEventConditionRepository> conditions =
        std::make_shared<fakes::FakeEventConditionRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakeRandomSource> random = std::make_shared<fakes::FakeRandomSource>();

    std::shared_ptr<ExecuteEventUseCase> runner;
    // Every slot the save controller was asked to write.
    std::vector<std::int32_t> savedSlots;

private:
    EventWorld(const std::vector<std::string>& loaded, SceneName room);

    rx::Subscription _dateCountRule;
    rx::Subscription _saves;
};

}  // namespace vt::testing
