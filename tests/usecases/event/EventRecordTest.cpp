/*
 * Exercises two event rules over shared entities: one mirrors recorded events into the save
 * record's per-day lists, the other pushes hp, interests, month and weather out through a fake
 * controller. Each test builds its own world, acts on the entities, and then reads either the save
 * record or the recorded pushes. Both rules react through subscriptions made in Initialize, so the
 * tests never call them directly. The save record is the source of what gets pushed, which is why
 * tests write to it before they trigger anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/PropKey.hpp"
#include "domain/Weather.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "log/Log.hpp"
#include "support/controllers/FakeAdvDataController.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/event/EventUseCase.hpp"
#include "usecases/event/SendEventDataUseCase.hpp"

using vt::CharacterEnum;
using vt::EventKey;
using vt::GameDate;
using vt::Weather;
using vt::log::Capture;
using vt::log::Severity;

namespace {

using Keys = std::vector<EventKey>;

// Members are initialised in declaration order, and later ones take earlier ones as arguments: the
// scheduler must precede time, and the entities must precede both use cases. Moving a use case
// above an entity would hand it an empty pointer.
struct EventRecordWorld {
    EventRecordWorld() {
        // Both rules listen before a test touches an entity; an event added earlier than this
        // would not be seen by them.
        eventRecord->Initialize();
        push->Initialize();
    }
    ~EventRecordWorld() {
        eventRecord->Dispose();
        push->Dispose();
    }

    vt::tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<vt::ChatEntity> chat = std::make_shared<vt::ChatEntity>();
    std::shared_ptr<vt::EventEntity> event = std::make_shared<vt::EventEntity>();
    std::shared_ptr<vt::PlayerPositionEntity> player = std::make_shared<vt::PlayerPositionEntity>(
        vt::Coordinate(0, 0), vt::GameField(vt::SceneName::Deck), vt::Direction::Front,
        vt::InitialPositionData{});
    std::shared_ptr<vt::SaveDataEntity> saveData = std::make_shared<vt::SaveDataEntity>();
    std::shared_ptr<vt::TimeEntity> time = std::make_shared<vt::TimeEntity>(scheduler);
    std::shared_ptr<vt::fakes::FakeAdvDataController> advData =
        std::make_shared<vt::fakes::FakeAdvDataController>();
    std::shared_ptr<vt::EventUseCase> eventRecord =
        std::make_shared<vt::EventUseCase>(event, saveData);
    std::shared_ptr<vt::SendEventDataUseCase> push =
        std::make_shared<vt::SendEventDataUseCase>(chat, event, player, saveData, time, advData);
};

}  // namespace

TEST(EventUseCase, CopiesEveryRecordedEventIntoThatDaysListOfTheSaveRecord) {
    EventRecordWorld world;
    // Two keys on day 5 check that a day's list keeps the order of recording, while day 0 checks
    // the lowest index.
    world.event->AddToMap(GameDate(5), EventKey::H_MAKKANAUSO);
    world.event->AddToMap(GameDate(5), EventKey::H_MAKKANAUSO_P01);
    world.event->AddToMap(GameDate(0), EventKey::G_OPENING);
    world.event->AddToMap(GameDate(7), EventKey::H_MAKKANAUSO);  // done already: no record
    EXPECT_EQ(world.saveData->ExecutedEventMap.at(5),
              (Keys{EventKey::H_MAKKANAUSO, EventKey::H_MAKKANAUSO_P01}));
    EXPECT_EQ(world.saveData->ExecutedEventMap.at(0), Keys{EventKey::G_OPENING});
    // Since at() throws for a missing index, this also shows that day 7 has a list, merely an
    // empty one.
    EXPECT_TRUE(world.saveData->ExecutedEventMap.at(7).empty());

    // A mirror taken over from a damaged record lacks days: the day is added.
    Capture capture;
    // Days 0 to 2 remain, so recording on day 9 has to grow the list to 10 entries, indices 0 to
    // 9, before the key can be stored.
    world.saveData->ExecutedEventMap.resize(3);
    world.event->AddToMap(GameDate(9), EventKey::D_GOCHISO);
    ASSERT_EQ(world.saveData->ExecutedEventMap.size(), 10u);
    EXPECT_EQ(world.saveData->ExecutedEventMap.at(9), Keys{EventKey::D_GOCHISO});
    // One warning is expected for the whole gap from 3 to 10 entries, not one per added day.
    EXPECT_EQ(capture.Count(Severity::Warning, "month 9"), 1);
}

TEST(SendEventDataUseCase, PushesTheSaveRecordsStateAtEveryEventStartAndDateChange) {
    EventRecordWorld world;
    world.saveData->Hp = 42;
    world.saveData->Interests[CharacterEnum::Benten] = 70;
    // The two months get different weather so that the pushed value reveals which month was looked
    // up.
    world.saveData->WeatherHistory[0] = Weather::Type::Snowy;
    world.saveData->WeatherHistory[1] = Weather::Type::Rainy;
    EXPECT_TRUE(world.advData->SendDataCalls.Empty());  // nothing at subscription

    world.event->StartEvent();
    ASSERT_EQ(world.advData->SendDataCalls.Count(), 1u);
    // These names belong to the first push; after the date change the test asks for Last() again
    // instead of reusing them.
    const auto& [hp, interests, month, weather] = world.advData->SendDataCalls.Last();
    EXPECT_EQ(hp, 42);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(weather, Weather::Type::Snowy);
    std::vector<CharacterEnum> order;
    for (const auto& [character, interest] : interests) {
        order.push_back(character);
    }
    // Comparing the whole iteration order also pins the set of characters: the seven listed here
    // and no entry for the player.
    EXPECT_EQ(order, (std::vector<CharacterEnum>{CharacterEnum::Daikoku, CharacterEnum::Ebisu,
                                                 CharacterEnum::Benten, CharacterEnum::Vishamon,
                                                 CharacterEnum::Hotei, CharacterEnum::Fukurokuju,
                                                 CharacterEnum::Jurojin}));
    EXPECT_EQ(interests.at(CharacterEnum::Benten), 70);

    // The clock rules move the mirror's month before the push hears the date.
    world.saveData->Month = 1;
    // Month is already 1 here, so the second push must carry month 1 and the weather at index 1,
    // Rainy, rather than the Snowy of index 0.
    world.time->DateIncrement();
    ASSERT_EQ(world.advData->SendDataCalls.Count(), 2u);
    EXPECT_EQ(std::get<2>(world.advData->SendDataCalls.Last()), 1);
    EXPECT_EQ(std::get<3>(world.advData->SendDataCalls.Last()), Weather::Type::Rainy);
}

TEST(SendEventDataUseCase, PushesOnTalksInspectionsAndPlacementsThatReachTheRules) {
    EventRecordWorld world;
    world.chat->Chat(CharacterEnum::Ebisu);  // paused: dropped before it is published
    EXPECT_TRUE(world.advData->SendDataCalls.Empty());
    world.chat->Resume(vt::ResumeSignal{});
    // The same call as before the resume now gets through, so the pause alone made the difference.
    world.chat->Chat(CharacterEnum::Ebisu);
    world.chat->InspectProps(vt::PropKey{});
    world.player->EnterRoom(vt::SceneName::Deck);
    world.player->SetPosition(vt::Coordinate(1, 1), vt::Direction::Back);
    // Four calls follow the resume (a talk, an inspection, a room entry, a placement) and make
    // four pushes; the paused talk adds nothing, even afterwards.
    EXPECT_EQ(world.advData->SendDataCalls.Count(), 4u);
}

TEST(SendEventDataUseCase, AMonthWithoutWeatherPushesSunnyWithAWarning) {
    EventRecordWorld world;
    // A fresh record stands at month 0, so an empty history leaves that month without an entry.
    world.saveData->WeatherHistory.clear();
    Capture capture;
    // The capture is opened before the event starts because the warning is raised during the push.
    world.event->StartEvent();
    ASSERT_EQ(world.advData->SendDataCalls.Count(), 1u);
    EXPECT_EQ(std::get<3>(world.advData->SendDataCalls.Last()), Weather::Type::Sunny);
    EXPECT_EQ(capture.Count(Severity::Warning, "weather"), 1);
}
