/*
 * Drives a game clock with a manual frame scheduler and checks how real time becomes game minutes,
 * how midnight moves the date, and how pausing and reloading affect both. Make builds and
 * initialises the clock, Watch subscribes to it, and Play lets time pass. A clock starts paused,
 * so tests that rely on ticks call Resume first. Most order checks compare the journal, where each
 * line notes the changed value together with what the other property held at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;

// A clock on a manual frame loop, with a journal of what its subscribers saw.
class TimeEntityTest : public ::testing::Test {
protected:
    void Make(GameDate date, GameTime time) {
        _time = std::make_shared<TimeEntity>(_scheduler, date, time);
        _time->Initialize();
    }
    // Records every publication after the current values handed over at subscription.
    void Watch() {
        _time->DateReactiveProperty()
            .AsObservable()
            .Skip(1)
            .Subscribe([this](const GameDate& date) {
                // The time is read from the clock during the callback, so the line shows whether
                // the date moved before or after the time. Months count from 0: Mutsuki is 0 and
                // Shiwasu is 11.
                _journal.push_back("date " + std::to_string(date.MonthValue()) + " at " +
                                   _time->TimeReactiveProperty().Value().ToString());
            })
            .AddTo(_subscriptions);
        _time->TimeReactiveProperty()
            .AsObservable()
            .Skip(1)
            .Subscribe([this](const GameTime& time) {
                _journal.push_back(
                    "time " + time.ToString() + " on " +
                    std::to_string(_time->DateReactiveProperty().Value().MonthValue()));
            })
            .AddTo(_subscriptions);
    }
    GameDate Date() const { return _time->DateReactiveProperty().Value(); }
    GameTime Time() const { return _time->TimeReactiveProperty().Value(); }
    // Runs frames of `frameMs` until `ms` more milliseconds have passed.
    void Play(std::int64_t ms, std::int64_t frameMs = 100) {
        _scheduler.Advance(std::chrono::milliseconds(ms), std::chrono::milliseconds(frameMs));
    }

    tasks::ManualFrameScheduler _scheduler;
    std::shared_ptr<TimeEntity> _time;
    std::vector<std::string> _journal;
    // Declared last and therefore destroyed first, before the clock and the journal that the
    // callbacks use.
    rx::CompositeDisposable _subscriptions;
};

TEST_F(TimeEntityTest, StartsAtMutsukiNoonAndHandsNewSubscribersTheCurrentValues) {
    // Built without Make, so the default date and time apply and Initialize has not run. The
    // current values are handed over at subscription all the same.
    _time = std::make_shared<TimeEntity>(_scheduler);
    std::vector<GameDate> dates;
    std::vector<GameTime> times;
    _time->DateReactiveProperty()
        .Subscribe([&](const GameDate& d) { dates.push_back(d); })
        .AddTo(_subscriptions);
    _time->TimeReactiveProperty()
        .Subscribe([&](const GameTime& t) { times.push_back(t); })
        .AddTo(_subscriptions);
    EXPECT_EQ(dates, std::vector<GameDate>{GameDate::Mutsuki});
    EXPECT_EQ(times, std::vector<GameTime>{GameTime::Noon});
}

TEST_F(TimeEntityTest, NoMinutePassesBeforeTheFirstResume) {
    Make(GameDate::Mutsuki, GameTime::Noon);
    EXPECT_TRUE(_time->IsPaused());
    Play(3 * 1440 * 1000, 1000);  // three game days of play
    EXPECT_EQ(Time(), GameTime::Noon);
    EXPECT_EQ(Date(), GameDate::Mutsuki);
}

TEST_F(TimeEntityTest, ADayOfPlayAddsAMinuteASecondAndOneDate) {
    Make(GameDate::Mutsuki, GameTime::Noon);
    Watch();
    _time->Resume(ResumeSignal{});
    // One millisecond short of the first tick. The next call completes the second, and 1439
    // further seconds make 1440 minutes, which brings the clock from noon round to noon.
    Play(999);
    EXPECT_EQ(Time(), GameTime::Noon);
    Play(1);
    EXPECT_EQ(Time(), GameTime(12, 1));
    Play(1439 * 1000, 1000);
    EXPECT_EQ(Time(), GameTime::Noon);
    EXPECT_EQ(Date(), GameDate::Kisaragi);
    EXPECT_EQ(_journal.size(), 1440u + 1u);  // every minute, and one date
}

TEST_F(TimeEntityTest, MidnightAdvancesTheDateInsideThePublicationOfMidnight) {
    Make(GameDate::Shiwasu, GameTime(23, 58));
    Watch();
    _time->Resume(ResumeSignal{});
    // Three ticks give 23:59, 00:00 and 00:01. On the second, the date moves before the watching
    // time subscriber is called, so the date line precedes the time line, and the month wraps from
    // 11 to 0.
    Play(3000);
    // The date's subscribers read 00:00; the time's subscribers read the new date.
    EXPECT_EQ(_journal, (std::vector<std::string>{"time 23:59 on 11", "date 0 at 00:00",
                                                  "time 00:00 on 0", "time 00:01 on 0"}));
}

TEST_F(TimeEntityTest, OnlyExactlyMidnightAdvancesTheDate) {
    Make(GameDate::Mutsuki, GameTime::MidNight);
    // GameTime::MidNight is 23:59, not 00:00: from 00:01, 1438 minutes lead back to it. Adding 2
    // minutes here jumps over 00:00 and leaves the date alone, while adding 1 further down lands
    // on 00:00 and advances it. Unlike the GameTime span in the next test, a plain number of
    // minutes does not count a midnight it passes.
    _time->TimeIncrement(2);
    EXPECT_EQ(Time(), GameTime(0, 1));
    EXPECT_EQ(Date(), GameDate::Mutsuki);
    _time->TimeIncrement(1438);
    EXPECT_EQ(Time(), GameTime::MidNight);
    _time->TimeIncrement(1);
    EXPECT_EQ(Time(), GameTime(0, 0));
    EXPECT_EQ(Date(), GameDate::Kisaragi);
}

TEST_F(TimeEntityTest, ASpanAdvancesTheDateOnceForEachMidnightReachedOrPassed) {
    struct Case {
        GameTime start;
        GameTime span;
        GameTime end;
        std::vector<std::string> journal;
    };
    // Sums of start and span that reach 24:00 cross one midnight: 12:00 plus 18:00 is 30 hours, so
    // the clock ends at 06:00 one date later. Even 23:59 plus 23:59 is 47:58, short of a second
    // midnight. A sum of exactly 24:00 moves the date during the publication of 00:00, so the date
    // line already reads 00:00. A zero span publishes nothing.
    const std::vector<Case> cases = {
        {{23, 0}, {1, 0}, {0, 0}, {"date 1 at 00:00", "time 00:00 on 1"}},
        {{23, 30}, {0, 30}, {0, 0}, {"date 1 at 00:00", "time 00:00 on 1"}},
        // Past midnight the date moves first, so its subscribers still read the old time.
        {{23, 0}, {1, 30}, {0, 30}, {"date 1 at 23:00", "time 00:30 on 1"}},
        {{23, 59}, {23, 59}, {23, 58}, {"date 1 at 23:59", "time 23:58 on 1"}},
        {{12, 0}, {18, 0}, {6, 0}, {"date 1 at 12:00", "time 06:00 on 1"}},
        {{0, 0}, {23, 59}, {23, 59}, {"time 23:59 on 0"}},
        {{6, 0}, {17, 59}, {23, 59}, {"time 23:59 on 0"}},
        {{12, 0}, {0, 0}, {12, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.ToString() + " + " + c.span.ToString());
        _journal.clear();
        // The old callbacks read through _time, which Make is about to replace. Dropping them
        // first keeps the journal to the lines of one clock.
        _subscriptions.Clear();
        Make(GameDate::Mutsuki, c.start);
        Watch();
        _time->TimeIncrement(c.span);
        EXPECT_EQ(Time(), c.end);
        EXPECT_EQ(_journal, c.journal);
    }
}

TEST_F(TimeEntityTest, ShiwasuIsFollowedByMutsuki) {
    Make(GameDate::Shiwasu, GameTime::Noon);
    _time->DateIncrement();
    EXPECT_EQ(Date(), GameDate::Mutsuki);
}

TEST_F(TimeEntityTest, EachPauseRestartsTheTickSoItsPhaseFollowsTheLastPause) {
    Make(GameDate::Mutsuki, GameTime::Noon);
    _time->Resume(ResumeSignal{});
    Play(1000);
    ASSERT_EQ(Time(), GameTime(12, 1));
    Play(300);  // 0.3 s after the tick
    // The pause at 1.3 s restarts the one second count, which then runs on while paused: 200 ms
    // before the resume and 800 ms after it put the next tick at 2.3 s. If Resume restarted the
    // count, the tick would come at 2.5 s.
    _time->Pause(PauseSignal{});
    Play(200);
    _time->Resume(ResumeSignal{});
    Play(700);  // 2.0 s on the old phase: no minute, the timer was restarted at 1.3 s
    EXPECT_EQ(Time(), GameTime(12, 1));
    Play(100);  // 1 s after the pause, 0.8 s after the resume
    EXPECT_EQ(Time(), GameTime(12, 2));
    Play(1000);
    EXPECT_EQ(Time(), GameTime(12, 3));
}

TEST_F(TimeEntityTest, SignalsAreNotCountedAndAResumeWhileRunningKeepsThePhase) {
    Make(GameDate::Mutsuki, GameTime::Noon);
    _time->Pause(PauseSignal{});
    // A second pause changes nothing: the single resume below ends both.
    _time->Pause(PauseSignal{});
    _time->Resume(ResumeSignal{});
    EXPECT_FALSE(_time->IsPaused());
    Play(600);
    _time->Resume(ResumeSignal{});  // running already: the tick stays due at 1.0 s
    Play(400);
    EXPECT_EQ(Time(), GameTime(12, 1));
}

TEST_F(TimeEntityTest, APauseFromARuleStopsTheClockInsideALongFrame) {
    Make(GameDate::Mutsuki, GameTime::Noon);
    _time->TimeReactiveProperty()
        .Subscribe([this](const GameTime& time) {
            if (time == GameTime(12, 3)) {
                _time->Pause(PauseSignal{});
            }
        })
        .AddTo(_subscriptions);
    _time->Resume(ResumeSignal{});
    // Ten ticks are due in this frame. The third publishes 12:03 and the callback pauses the clock
    // at once, so the pause has to be checked before each tick, not once per frame, or the clock
    // would run on to 12:10.
    _scheduler.StepFrame(10s);  // one frame covering ten ticks
    EXPECT_EQ(Time(), GameTime(12, 3));
    EXPECT_TRUE(_time->IsPaused());
}

TEST_F(TimeEntityTest, ReloadCopiesTheDateThenTheTimeAndCopiedMidnightAdvancesTheDate) {
    Make(GameDate::Mutsuki, GameTime::Noon);
    Watch();
    TimeEntity slot(_scheduler, GameDate::Uduki, GameTime(0, 0));
    // The date is copied first, while the clock still reads 12:00, giving month 3. Copying 00:00
    // then counts as reaching midnight and advances the date to 4, so the clock ends one month
    // past the slot.
    _time->Reload(&slot);
    EXPECT_EQ(Date(), GameDate::Satsuki);
    EXPECT_EQ(Time(), GameTime(0, 0));
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"date 3 at 12:00", "date 4 at 00:00", "time 00:00 on 4"}));

    // Already at 00:00: the time does not change, so it is no midnight.
    _journal.clear();
    _time->Reload(&slot);
    EXPECT_EQ(Date(), GameDate::Uduki);
    EXPECT_EQ(_journal, (std::vector<std::string>{"date 3 at 00:00"}));
}

TEST_F(TimeEntityTest, ReloadFromNothingOrAnotherClassChangesNothing) {
    Make(GameDate::Yayoi, GameTime(8, 15));
    Watch();
    // Also reloadable, but of another class, so Reload has to tell it apart at run time. The empty
    // journal shows that neither call publishes anything, not even an unchanged value.
    WeatherEntity weather;
    _time->Reload(nullptr);
    _time->Reload(&weather);
    EXPECT_EQ(Date(), GameDate::Yayoi);
    EXPECT_EQ(Time(), GameTime(8, 15));
    EXPECT_TRUE(_journal.empty());
}

}  // namespace
}  // namespace vt
