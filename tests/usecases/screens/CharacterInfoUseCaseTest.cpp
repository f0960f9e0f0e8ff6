/*
 * Tests how CharacterInfoUseCase turns the table entries of a chosen character into the list its
 * detailed view shows. A character sent through CharacterTypeSubject starts a request, which waits
 * on the frame scheduler until both tables are ready, asks the presenter about the condition of
 * each hidden event, and then opens the view once. TablesArrive sets the ready flags and steps a
 * frame; the recorded async calls stay open until they are completed. The count of loaded scenes
 * decides whether the view also gets the event sets of the current playthrough.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../PendingCalls.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/SystemData.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "support/presenters/FakeCharacterInfoPresenter.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/screens/CharacterInfoUseCase.hpp"

namespace vt {
namespace {

const std::string Hidden(ScenarioInfo::HideStrings);

ScenarioInfo Entry(std::string key, std::int32_t section) {
    return ScenarioInfo(1, std::move(key), "table title", "cond", "cond en", section);
}

class CharacterInfoUseCaseTest : public ::testing::Test {
protected:
    CharacterInfoUseCaseTest() {
        _characters->Names[CharacterEnum::Ebisu] = "えびす";
        _characters->Descriptions[CharacterEnum::Ebisu] = "description";
        // Seen, never seen (twice) and a key that names no event.
        _characters->ScenarioInfos[CharacterEnum::Ebisu] = {
            Entry("E_HINOMIKO", 3), Entry("E_MIZUHACHIYORIMO", 4), Entry("E_ANATANOSHIAWASE", 5),
            Entry("E_NO_SUCH_EVENT", 6)};
        for (const EventKey key :
             {EventKey::E_HINOMIKO, EventKey::E_MIZUHACHIYORIMO, EventKey::E_ANATANOSHIAWASE}) {
            _contents->Rows[key].Title = "title " + EnumName(key);
        }
        _system->LoadAll(SystemData("Name", 0.5F, 0.5F, {EventKey::E_HINOMIKO}, {}));
        _useCase->Initialize();
    }
    ~CharacterInfoUseCaseTest() override {
        _useCase->Dispose();
        // Ends the calls a test left open, such as the detailed view that the first test never
        // completes.
        testing::CancelWaiting(_presenter->CanShowCondAsyncCalls,
                               _presenter->ShowDetailedViewAsyncCalls);
    }

    void TablesArrive() {
        _characters->Ready = true;
        _contents->Ready = true;
        _scheduler.StepFrame();
    }

    // Declared first and so destroyed last, after the use case that was built on it.
    tasks::ManualFrameScheduler _scheduler;
    std::shared_ptr<LocalizeManager> _localize =
        std::make_shared<LocalizeManager>(std::make_shared<InMemoryTextResources>(
            std::string(LocalizeManager::ResourceName), "Key,Japanese,English\n"));
    std::shared_ptr<EventEntity> _events = std::make_shared<EventEntity>();
    std::shared_ptr<SystemDataEntity> _system = std::make_shared<SystemDataEntity>();
    std::shared_ptr<fakes::FakeCharacterInfoPresenter> _presenter =
        std::make_shared<fakes::FakeCharacterInfoPresenter>();
    std::shared_ptr<fakes::FakeCharacterInfoRepository> _characters =
        std::make_shared<fakes::FakeCharacterInfoRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> _contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakeLoadedScenes> _scenes = std::make_shared<fakes::FakeLoadedScenes>();
    std::shared_ptr<CharacterInfoUseCase> _useCase = std::make_shared<CharacterInfoUseCase>(
        _events, _system, _presenter, _characters, _contents, _scenes, _localize, _scheduler);
};

TEST_F(CharacterInfoUseCaseTest, HidesWhatWasNeverSeenAndShowsOnlyUnlockedConditions) {
    _scenes->SceneCount = fakes::FakeLoadedScenes::Title;
    _presenter->CharacterTypeSubject.OnNext(CharacterEnum::Ebisu);
    _scheduler.StepFrame();
    EXPECT_EQ(_presenter->CanShowCondAsyncCalls.Count(), 0u);  // waits for the tables
    TablesArrive();

    // Both hidden events ask at once; the seen one and the foreign key do not.
    EXPECT_EQ(_presenter->CanShowCondAsyncCalls.All(),
              (std::vector<EventKey>{EventKey::E_MIZUHACHIYORIMO, EventKey::E_ANATANOSHIAWASE}));
    EXPECT_EQ(_presenter->ShowDetailedViewAsyncCalls.Count(), 0u);
    // The answers go out in the order of the questions: false reaches E_MIZUHACHIYORIMO and true
    // reaches E_ANATANOSHIAWASE.
    _presenter->CanShowCondAsyncCalls.Complete(false);
    _presenter->CanShowCondAsyncCalls.Complete(true);

    ASSERT_EQ(_presenter->ShowDetailedViewAsyncCalls.Count(), 1u);
    const auto& [character, name, subName, description, list, reachable, watched] =
        _presenter->ShowDetailedViewAsyncCalls.Last();
    EXPECT_EQ(character, CharacterEnum::Ebisu);
    EXPECT_EQ(name, "えびす");
    EXPECT_EQ(subName, "Ebisu");
    EXPECT_EQ(description, "description");
    ASSERT_EQ(list.size(), 4u);
    // Seen: the title from the content table replaces "table title", while the conditions and
    // section 3 stay.
    EXPECT_EQ(list[0], ScenarioInfo(1, "E_HINOMIKO", "title E_HINOMIKO", "cond", "cond en", 3));
    // Unseen with a refused condition: the title and both conditions are masked, and section 4
    // becomes 0.
    EXPECT_EQ(list[1], ScenarioInfo(1, "E_MIZUHACHIYORIMO", Hidden, Hidden, Hidden, 0));
    // Unseen with an allowed condition: both condition texts survive, but the title is masked and
    // section 5 still drops to 0.
    EXPECT_EQ(list[2], ScenarioInfo(1, "E_ANATANOSHIAWASE", Hidden, "cond", "cond en", 0));
    // A key that names no event passes through unchanged, down to its table title.
    EXPECT_EQ(list[3], Entry("E_NO_SUCH_EVENT", 6));
    // The title screen: no playthrough, no sets.
    EXPECT_EQ(reachable, std::nullopt);
    EXPECT_EQ(watched, std::nullopt);
    // The table itself is left as it was loaded.
    EXPECT_EQ(_characters->ScenarioInfos[CharacterEnum::Ebisu][1], Entry("E_MIZUHACHIYORIMO", 4));
}

TEST_F(CharacterInfoUseCaseTest, DuringPlayTheViewGetsTheReachableAndTheWatchedEvents) {
    _scenes->SceneCount = fakes::FakeLoadedScenes::Playing;
    _localize->ChangeLanguage(Language::English);
    _events->SetReachable(EventKey::E_ANATANOSHIAWASE);
    _events->AddToMap(GameDate(0), EventKey::E_MIZUHACHIYORIMO);
    _events->AddToMap(GameDate(2), EventKey::B_SOHEKI);
    _presenter->CanShowCondAsyncCalls.CompleteAtOnce(false);
    // Here the tables are ready before the request, so a single frame after it is enough.
    TablesArrive();
    _presenter->CharacterTypeSubject.OnNext(CharacterEnum::Ebisu);
    _scheduler.StepFrame();

    ASSERT_EQ(_presenter->ShowDetailedViewAsyncCalls.Count(), 1u);
    const auto& call = _presenter->ShowDetailedViewAsyncCalls.Last();
    EXPECT_EQ(std::get<2>(call), "");  // no romanised name beside an English one
    // Elements 5 and 6 of the call are the reachable and the watched set; comparing with a plain
    // set also demands that the optional holds a value.
    EXPECT_EQ(std::get<5>(call), std::set<EventKey>{EventKey::E_ANATANOSHIAWASE});
    // Both dates count, and so does B_SOHEKI although it is not among this character's entries:
    // the set is not narrowed to the list.
    EXPECT_EQ(std::get<6>(call),
              (std::set<EventKey>{EventKey::E_MIZUHACHIYORIMO, EventKey::B_SOHEKI}));
}

TEST_F(CharacterInfoUseCaseTest, DisposeEndsARequestStillWaitingForTheTables) {
    _presenter->CharacterTypeSubject.OnNext(CharacterEnum::Ebisu);
    _scheduler.StepFrame();
    // The request is held at the tables here; stepping again after Dispose shows that it is gone,
    // not merely late.
    _useCase->Dispose();
    TablesArrive();
    _presenter->CharacterTypeSubject.OnNext(CharacterEnum::Ebisu);
    _scheduler.StepFrame();
    EXPECT_EQ(_presenter->ShowDetailedViewAsyncCalls.Count(), 0u);
    EXPECT_EQ(_presenter->CanShowCondAsyncCalls.Count(), 0u);
}

}  // namespace
}  // namespace vt
