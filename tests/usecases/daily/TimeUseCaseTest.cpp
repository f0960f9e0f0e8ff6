/*
 * Runs a real TimeUseCase between a real clock, a fake change-time command and the save data, and
 * checks both directions: commands move the clock, and clock changes land in SaveDataEntity and
 * EventEntity. Start builds a new clock and use case, while the save data, event entity and
 * command stay the same for the whole test. Table tests call Start once per row, so state from the
 * previous row is still there unless it is reset. Months count from 0: Haduki is 7 and Shiwasu is
 * 11.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "rx/Subscription.hpp"
#include "support/commands/FakeCommands.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/daily/TimeUseCase.hpp"

namespace vt {
namespace {

// The clock at a given date and time, its rule and what the clock publishes
// after the rule started.
class TimeUseCaseTest : public ::testing::Test {
protected:
    void Start(GameDate date, GameTime time) {
        timeEntity = std::make_shared<TimeEntity>(scheduler, date, time);
        timeEntity->Initialize();
        // The mirror holds what the running game wrote so far.
        saveDataEntity->Month = date.MonthValue();
        // The month is in the mirror before the rule starts, so starting counts as no move and
        // leaves the date count at 0. On a repeated Start this assignment destroys the former use
        // case before the new one is initialised.
        useCase = std::make_unique<TimeUseCase>(eventEntity, saveDataEntity, timeEntity, command);
        useCase->Initialize();
        // A new subscriber first receives the current value, and Skip(1) drops it. Otherwise dates
        // and times would each hold an entry before anything moved, and the size checks would be
        // one too high.
        _dates = timeEntity->DateReactiveProperty().AsObservable().Skip(1).Subscribe(
            [this](const GameDate& d) { dates.push_back(d); });
        _times = timeEntity->TimeReactiveProperty().AsObservable().Skip(1).Subscribe(
            [this](const GameTime& t) { times.push_back(t); });
    }

    // No test steps the scheduler; the clock moves only through the command or direct
    // TimeIncrement calls. Being declared first, it is destroyed after the clock built on it.
    tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<EventEntity> eventEntity = std::make_shared<EventEntity>();
    std::shared_ptr<SaveDataEntity> saveDataEntity = std::make_shared<SaveDataEntity>();
    std::shared_ptr<fakes::FakeCommandChangeTime> command =
        std::make_shared<fakes::FakeCommandChangeTime>();
    std::shared_ptr<TimeEntity> timeEntity;
    std::unique_ptr<TimeUseCase> useCase;
    std::vector<GameDate> dates;
    std::vector<GameTime> times;

private:
    // The handlers write to dates and times through this, so the subscriptions are declared after
    // the vectors and destroyed before them.
    rx::Subscription _dates;
    rx::Subscription _times;
};

TEST_F(TimeUseCaseTest, TheClockIsMirroredAtOnceAndOnEveryChange) {
    Start(GameDate::Haduki, GameTime(9, 41));
    EXPECT_EQ(saveDataEntity->Hour, 9);
    EXPECT_EQ(saveDataEntity->Minute, 41);
    EXPECT_EQ(saveDataEntity->Month, 7);

    // 9:41 plus 20 minutes is 10:01, so the carry into the hour has to reach the mirror as well as
    // the minute.
    timeEntity->TimeIncrement(20);
    EXPECT_EQ(saveDataEntity->Hour, 10);
    EXPECT_EQ(saveDataEntity->Minute, 1);
}

// One table row. With SetTime, set is the target time; with AddTime it is the span to add.
// dateAdvances is the number of dates that must be published.
struct SetCase {
    GameTime now;
    GameTime set;
    GameTime after;
    int dateAdvances;
};

TEST_F(TimeUseCaseTest, SettingTheTimeOnlyEverMovesTheClockForward) {
    // An earlier time than now is reached on the next day; the current time is
    // no change at all.
    const std::vector<SetCase> cases = {
        {GameTime(22, 0), GameTime(5, 0), GameTime(5, 0), 1},
        {GameTime(22, 0), GameTime(22, 0), GameTime(22, 0), 0},
        {GameTime(5, 0), GameTime(22, 0), GameTime(22, 0), 0},
        {GameTime(23, 30), GameTime(0, 0), GameTime(0, 0), 1},
        {GameTime(0, 0), GameTime(23, 59), GameTime(23, 59), 0},
        {GameTime(23, 59), GameTime(23, 58), GameTime(23, 58), 1},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.now.ToString() + " set " + c.set.ToString());
        // The vectors outlive a row, so entries from the row before would spoil the counts below.
        dates.clear();
        times.clear();
        Start(GameDate::Haduki, c.now);

        // From 22:00 to 5:00 the clock runs 7 hours on, through midnight, and Haduki (7) becomes
        // 8. From 23:59 to 23:58 it runs almost a whole day, still with one date change.
        command->SetTime(c.set);

        EXPECT_EQ(timeEntity->TimeReactiveProperty().Value(), c.after);
        EXPECT_EQ(static_cast<int>(dates.size()), c.dateAdvances);
        EXPECT_EQ(timeEntity->DateReactiveProperty().Value(),
                  GameDate(GameDate::Haduki.MonthValue() + c.dateAdvances));
        // Setting the current time publishes nothing.
        EXPECT_EQ(times.size(), c.now == c.set ? 0u : 1u);
        EXPECT_EQ(saveDataEntity->Hour, c.after.HourValue());
        EXPECT_EQ(saveDataEntity->Minute, c.after.MinuteValue());
        EXPECT_EQ(saveDataEntity->Month, timeEntity->DateReactiveProperty().Value().MonthValue());
    }
}

TEST_F(TimeUseCaseTest, AddingASpanAdvancesTheDateOncePerMidnightPassed) {
    const std::vector<SetCase> cases = {
        // {now, span, after, advances}
        {GameTime(23, 0), GameTime(1, 0), GameTime(0, 0), 1},
        {GameTime(23, 0), GameTime(1, 30), GameTime(0, 30), 1},
        {GameTime(12, 0), GameTime(18, 0), GameTime(6, 0), 1},
        {GameTime(23, 59), GameTime(23, 59), GameTime(23, 58), 1},
        {GameTime(10, 0), GameTime(2, 30), GameTime(12, 30), 0},
        {GameTime(10, 0), GameTime(0, 0), GameTime(10, 0), 0},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.now.ToString() + " add " + c.set.ToString());
        dates.clear();
        times.clear();
        // Shiwasu is the last month, so a row that passes midnight also crosses the year end.
        Start(GameDate::Shiwasu, c.now);

        // 23:59 plus 23:59 is 47:58, which leaves 23:58 after one midnight. Every span in the
        // table is under a day, so no row passes two.
        command->AddTime(c.set);

        EXPECT_EQ(timeEntity->TimeReactiveProperty().Value(), c.after);
        EXPECT_EQ(static_cast<int>(dates.size()), c.dateAdvances);
        EXPECT_EQ(times.size(), c.set == GameTime(0, 0) ? 0u : 1u);
        // Rows without an advance leave dates empty, so they have no last date to compare. The
        // expected count is Mutsuki minus Shiwasu, 0 - 11 = -11.
        if (c.dateAdvances == 1) {
            // Across the year end the count runs back by eleven months.
            EXPECT_EQ(dates.back(), GameDate::Mutsuki);
            EXPECT_EQ(eventEntity->IncrementedDateCount(), -11);
        }
        EXPECT_EQ(saveDataEntity->Hour, c.after.HourValue());
        EXPECT_EQ(saveDataEntity->Minute, c.after.MinuteValue());
    }
}

TEST_F(TimeUseCaseTest, TheDateCountIsTheMonthsMovedAtTheLastDateChange) {
    struct Case {
        GameDate from;
        std::int32_t count;
    };
    const std::vector<Case> cases = {
        {GameDate::Haduki, 1},     // to Nagatsuki
        {GameDate::Shiwasu, -11},  // to Mutsuki
        {GameDate::Mutsuki, 1},    // to Kisaragi
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.MonthValue());
        // Start has to bring the count back to 0 here, since the event entity still holds the
        // previous row's result.
        Start(c.from, GameTime(23, 59));
        // The mirror already holds the date: nothing moved yet.
        EXPECT_EQ(eventEntity->IncrementedDateCount(), 0);
        EXPECT_EQ(saveDataEntity->EventSaveData.IncrementedDateCount, 0);

        timeEntity->TimeIncrement(1);  // midnight

        // Adding GameDate(0) is expected to move one month on, not zero: the checks below need 7
        // to give 8 and 11 to give 0.
        const GameDate next = c.from + GameDate(0);
        EXPECT_EQ(eventEntity->IncrementedDateCount(), c.count);
        EXPECT_EQ(saveDataEntity->EventSaveData.IncrementedDateCount, c.count);
        EXPECT_EQ(saveDataEntity->Month, next.MonthValue());
        // The event runner's start day: today minus the count is the day before.
        EXPECT_EQ(next - GameDate(eventEntity->IncrementedDateCount()), c.from);
        EXPECT_EQ(saveDataEntity->Hour, 0);
        EXPECT_EQ(saveDataEntity->Minute, 0);
    }
}

TEST_F(TimeUseCaseTest, AfterDisposeNeitherTheCommandNorTheClockReachTheRule) {
    Start(GameDate::Uduki, GameTime(8, 0));
    useCase->Dispose();

    command->AddTime(GameTime(1, 0));
    command->SetTime(GameTime(20, 0));
    EXPECT_EQ(timeEntity->TimeReactiveProperty().Value(), GameTime(8, 0));

    // 8:00 plus 20 hours is 4:00 in the next month. A rule still listening would write hour 4,
    // month 4 and a count of 1, so the old values show that it is detached.
    timeEntity->TimeIncrement(GameTime(20, 0));
    EXPECT_EQ(saveDataEntity->Hour, 8);
    EXPECT_EQ(saveDataEntity->Month, 3);
    EXPECT_EQ(eventEntity->IncrementedDateCount(), 0);
}

}  // namespace
}  // namespace vt
