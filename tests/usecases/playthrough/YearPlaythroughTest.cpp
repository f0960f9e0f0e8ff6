// A whole in-game year, headless, from a new game at the title to the ending
// screen: every clock event of the tables fires on its day and only once, the
// player wakes each morning with the day's date, HP and weather, the year
// ends on the last night, the chosen ending plays and is recorded, and the
// ending screen hands over to the title.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "domain/EnumTraits.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "support/playthrough/PlayWorld.hpp"
#include "support/playthrough/YearOfPlay.hpp"

namespace vt {
namespace {

using testing::PlayWorld;
using testing::YearOfPlay;
using Keys = std::vector<EventKey>;

TEST(YearPlaythrough, ANewGameRunsThroughTheYearToTheEndingAndBackToTheTitle) {
    PlayWorld world(PlayWorld::AtTitle{});
    YearOfPlay::InstallTables(world);
    const YearOfPlay::Log log = YearOfPlay::Play(world);
    ASSERT_TRUE(log.handedOver) << "the year did not end after " << log.frames << " frames";

    // The scenarios played: the opening, each event of the tables on its own
    // day, and the chosen ending on the new year's first morning.
    std::vector<std::pair<GameDate, EventKey>> expected{{GameDate::Mutsuki, EventKey::G_OPENING_S01}};
    for (const testing::YearEvent& event : YearOfPlay::Events()) {
        expected.emplace_back(event.month, event.key);
    }
    expected.emplace_back(GameDate::Mutsuki, EventKey::D_KOWARERUKOTONONAI);
    EXPECT_EQ(log.played, expected);

    // Nothing fired twice: each event the judge started was ignited once.
    Keys judged;
    for (const auto& [day, key] : expected) {
        if (key != EventKey::G_OPENING_S01) {
            judged.push_back(key);
        }
    }
    EXPECT_EQ(log.ignitions, judged);
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.Count(), expected.size());

    // Nothing was lost: each event is recorded once, under the day it started,
    // in the live state, in the save mirror and in the system record.
    for (const auto& [day, key] : expected) {
        const Keys& done = world.DoneOn(day.MonthValue());
        EXPECT_EQ(std::count(done.begin(), done.end(), key), 1) << EnumName(key);
        const Keys& saved = world.saveData->ExecutedEventMap.at(day.MonthValue());
        EXPECT_EQ(std::count(saved.begin(), saved.end(), key), 1) << EnumName(key);
        const Keys& seen = world.systemData->EventList();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 1) << EnumName(key);
    }
    std::size_t recorded = 0;
    for (const auto& [day, keys] : world.event->EventMap()) {
        recorded += keys.size();
    }
    // Her Faith has a part, recorded with it as one family.
    EXPECT_EQ(world.DoneOn(GameDate::Kannaduki.MonthValue()),
              (Keys{EventKey::B_KANOJONOSHINEN, EventKey::B_KANOJONOSHINEN_P01}));
    EXPECT_EQ(recorded, expected.size() + 1);
    // Slot 0 is asked for at the start of each event (at the title, for the
    // opening, the save controller lets it pass).
    EXPECT_EQ(world.saveController->AutoSaveStartEventCalls.Count(), expected.size());

    // Eleven nights and a nap, each morning with the weather drawn for it the
    // day before. The collapse of Yayoi sleeps the ten hours full HP needs;
    // the night of Uduki, begun at midnight, gives six hours of HP; the nap of
    // Satsuki drains its two hours and gives 2 x 16.
    struct Morning {
        GameDate date;
        GameTime time;
        std::int32_t hp;
    };
    const std::vector<Morning> mornings{
        {GameDate::Kisaragi, GameTime::InitialTime, 100}, {GameDate::Yayoi, GameTime::InitialTime, 100},
        {GameDate::Uduki, GameTime(8, 41), 100},         {GameDate::Satsuki, GameTime::InitialTime, 70},
        {GameDate::Satsuki, GameTime(16, 0), 42},        {GameDate::Minaduki, GameTime::InitialTime, 100},
        {GameDate::Fumiduki, GameTime::InitialTime, 100}, {GameDate::Haduki, GameTime::InitialTime, 100},
        {GameDate::Nagatsuki, GameTime::InitialTime, 100}, {GameDate::Kannaduki, GameTime::InitialTime, 100},
        {GameDate::Shimoduki, GameTime::InitialTime, 100}, {GameDate::Shiwasu, GameTime::InitialTime, 100}};
    ASSERT_EQ(log.mornings.size(), mornings.size());
    for (std::size_t index = 0; index < mornings.size(); ++index) {
        const YearOfPlay::Morning& morning = log.mornings[index];
        EXPECT_EQ(morning.date, mornings[index].date) << index;
        EXPECT_EQ(morning.time, mornings[index].time) << index;
        EXPECT_EQ(morning.hp, Hp(mornings[index].hp)) << index;
        EXPECT_EQ(morning.weather, log.forecasts.at(morning.date)) << index;
    }

    // The last night: the selection once, narrowed to the pick in the live
    // state and in the save mirror, then the ending screen.
    EXPECT_EQ(log.selections, std::vector<std::string>{"EndingSelect"});
    EXPECT_EQ(world.event->EndingCharacter(), std::set<CharacterEnum>{YearOfPlay::Pick});
    EXPECT_EQ(world.saveData->EndingCharacterList, std::vector<CharacterEnum>{YearOfPlay::Pick});
    ASSERT_EQ(world.endingPresenter->ShowAsyncCalls.Count(), 1u);
    const auto& [name, title, comment, figure, timeText, isNew, eventMap, ranks] =
        world.endingPresenter->ShowAsyncCalls.Last();
    EXPECT_EQ(name, "Daikoku");
    EXPECT_EQ(title, "Ending D_KOWARERUKOTONONAI");
    EXPECT_TRUE(isNew);
    for (const testing::YearEvent& event : YearOfPlay::Events()) {
        const auto& titles = eventMap.at(event.month);
        EXPECT_EQ(std::count(titles.begin(), titles.end(), event.title), 1) << event.title;
    }
    EXPECT_EQ(eventMap.at(GameDate::Mutsuki), std::vector<std::string>{"Departure"});
    EXPECT_EQ(world.systemData->EndingList(), Keys{EventKey::D_KOWARERUKOTONONAI});

    // Closing the screen returns to the title with a fresh world.
    world.endingPresenter->FinishSubject.OnNext({});
    world.Settle();
    EXPECT_EQ(world.scenes->Names(), (std::vector<std::string>{"Common", "Scenario"}));
    EXPECT_EQ(world.title->ShowTitleViewCalls.Count(), 1u);
    EXPECT_EQ(world.Today(), GameDate::Mutsuki);
    EXPECT_EQ(world.Now(), GameTime::Noon);
    EXPECT_TRUE(world.event->EndingCharacter().empty());
    EXPECT_FALSE(world.IsPlayRunning());
}

}  // namespace
}  // namespace vt
