/*
 * Checks the HP rules: draining with the game clock, collapsing at zero, the floor during events,
 * recovery, and reload. The fixture owns one HpEntity and turns its two streams into a text
 * journal, so tests can assert the order of publications as well as the value. Clock-driven
 * lowering depends on a baseline time kept in the entity. Most tests therefore set that baseline
 * first with StartCountAt and then feed times through Lower or DrainAt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/GameTime.hpp"
#include "domain/Hp.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {
namespace {

// An HP entity with a journal of its publications: "hp N" and "collapse".
class HpEntityTest : public ::testing::Test {
protected:
    // Member initializers have run by the time this body does, so _hp already points to an entity
    // that can be subscribed to.
    explicit HpEntityTest() { Watch(); }
    void Make(Hp hp, Hp max = Hp(100)) {
        // The old entity's subscriptions go first, then a new entity is watched. Event state and
        // baseline are lost with the old one, so SetEvent and StartCountAt must be called again
        // after Make.
        _subscriptions.Clear();
        _journal.clear();
        _hp = std::make_shared<HpEntity>(hp, max);
        Watch();
    }
    void Watch() {
        _hp->ChangeHpObservable()
            .Subscribe([this](const Hp& hp) {
                _journal.push_back("hp " + std::to_string(hp.GetIntValue()));
            })
            .AddTo(_subscriptions);
        _hp->CollapseObservable()
            .Subscribe([this] { _journal.push_back("collapse"); })
            .AddTo(_subscriptions);
    }
    // The drain at each time, journalled as "HH:MM: ..." for the publications it made.
    std::vector<std::string> DrainAt(const std::vector<GameTime>& times) {
        std::vector<std::string> lines;
        for (const GameTime& time : times) {
            // Clearing for each time ties every line to the publications of a single Lower call.
            _journal.clear();
            _hp->Lower(time);
            std::string line = time.ToString() + ":";
            for (const auto& entry : _journal) {
                line += " " + entry;
            }
            lines.push_back(line);
        }
        _journal.clear();
        return lines;
    }
    // Starts the drain count at `time`, as the first clock update after a load does.
    void StartCountAt(GameTime time) {
        // A twin with the same HP and maximum makes Reload change nothing visible, but it resets
        // the drain count. The Lower that follows then takes `time` as the baseline without
        // draining.
        HpEntity same(_hp->Value(), _hp->MaxHp());
        _hp->Reload(&same);
        _hp->Lower(time);
        _journal.clear();
    }
    int Value() const { return _hp->Value().GetIntValue(); }

    std::shared_ptr<HpEntity> _hp = std::make_shared<HpEntity>();
    std::vector<std::string> _journal;
    rx::CompositeDisposable _subscriptions;
};

TEST_F(HpEntityTest, TheClockDrainsOneHpEveryTenMinutesFromWakingUp) {
    tasks::ManualFrameScheduler scheduler;
    TimeEntity time(scheduler, GameDate::Mutsuki, GameTime::InitialTime);
    time.Initialize();
    // As the drain rule subscribes: every clock change lowers with the time.
    auto drain =
        time.TimeReactiveProperty().Subscribe([this](const GameTime& now) { _hp->Lower(now); });
    time.Resume(ResumeSignal{});
    auto playMinutes = [&](int minutes) {
        // One scheduler second is one game minute, and stepping by single seconds delivers the
        // minutes one at a time.
        scheduler.Advance(std::chrono::seconds(minutes), std::chrono::seconds(1));
    };
    playMinutes(9);
    EXPECT_EQ(Value(), 100);
    playMinutes(1);  // 06:10
    EXPECT_EQ(Value(), 99);
    playMinutes(5);  // 06:15
    EXPECT_EQ(Value(), 99);
    playMinutes(5);  // 06:20
    EXPECT_EQ(Value(), 98);
}

TEST_F(HpEntityTest, WakingUpAndMidnightDrainNothingAndRestartTheCount) {
    // Short of ten minutes the unchanged HP is still published. When a drain is due, the old value
    // is published first and the lowered one after it.
    EXPECT_EQ(DrainAt({{6, 0}, {6, 9}, {6, 10}}),
              (std::vector<std::string>{"06:00:", "06:09: hp 100", "06:10: hp 100 hp 99"}));
    // At 00:05 ten minutes have passed since 23:55, yet nothing is drained, because midnight
    // became the new baseline. The next point is lost at 00:10.
    StartCountAt({23, 55});
    EXPECT_EQ(DrainAt({{0, 0}, {0, 5}, {0, 10}}),
              (std::vector<std::string>{"00:00:", "00:05: hp 99", "00:10: hp 99 hp 98"}));
}

TEST_F(HpEntityTest, AJumpDrainsItsWholeTensAndDropsTheRest) {
    StartCountAt({10, 0});
    // An update short of ten minutes must not move the baseline. Counted from 10:05, the jump to
    // 11:10 would be 65 minutes and cost 6 HP instead of 7.
    _hp->Lower(GameTime(10, 5));
    _hp->Lower(GameTime(11, 10));  // 70 minutes since 10:00
    EXPECT_EQ(Value(), 93);
    _hp->Lower(GameTime(11, 19));
    EXPECT_EQ(Value(), 93);  // counted from 11:10, not 11:00
    _hp->Lower(GameTime(11, 20));
    EXPECT_EQ(Value(), 92);
}

TEST_F(HpEntityTest, AtZeroOutsideAnEventTheNextLoweringIsACollapse) {
    Make(Hp(1));
    StartCountAt({13, 50});
    // Reaching 0 is not yet a collapse. From then on each lowering is one, even a minute later
    // with no drain due.
    EXPECT_EQ(DrainAt({{14, 0}, {14, 1}, {14, 2}}),
              (std::vector<std::string>{"14:00: hp 1 hp 0", "14:01: hp 0 collapse",
                                        "14:02: hp 0 collapse"}));
    _hp->Lower(Hp(5));
    // Lowering by an amount at 0 publishes the collapse alone, without the HP value that the clock
    // version sends first.
    EXPECT_EQ(_journal, std::vector<std::string>{"collapse"});
    EXPECT_EQ(Value(), 0);
}

TEST_F(HpEntityTest, DuringAnEventHpIsFlooredAtOneAndNobodyCollapses) {
    Make(Hp(5));
    _hp->SetEvent(HpEntity::HpEvent::Start);
    _hp->Lower(Hp(20));
    EXPECT_EQ(Value(), 1);

    Make(Hp(0));
    _hp->SetEvent(HpEntity::HpEvent::Start);
    // The baseline update itself does not lift HP; the 09:01 line still begins with 0. The event
    // state set above survives the reload inside StartCountAt.
    StartCountAt({9, 0});
    // At 0 the next clock update lifts HP to 1.
    EXPECT_EQ(DrainAt({{9, 1}}), std::vector<std::string>{"09:01: hp 0 hp 1"});
    EXPECT_EQ(Value(), 1);

    _hp->SetEvent(HpEntity::HpEvent::End);
    _hp->Lower(Hp(1));
    EXPECT_EQ(Value(), 0);
}

TEST_F(HpEntityTest, RecoveryIsCappedAtTheMaximum) {
    Make(Hp(95));
    _hp->Recover(Hp(20));
    EXPECT_EQ(Value(), 100);
    Make(Hp(40));
    // Each full hour restores 10 HP, so 2:59 counts as two hours and 40 becomes 60 in a single
    // publication.
    _hp->Recover(GameTime(2, 59));  // whole hours only
    EXPECT_EQ(Value(), 60);
    EXPECT_EQ(_journal, (std::vector<std::string>{"hp 60"}));
}

TEST_F(HpEntityTest, TheSleepThatRestoresTheMissingHp) {
    struct Case {
        int hp;
        GameTime sleep;
    };
    for (const Case& c :
         {Case{100, {0, 0}}, Case{75, {2, 30}}, Case{0, {10, 0}}, Case{99, {0, 6}}}) {
        SCOPED_TRACE(c.hp);
        Make(Hp(c.hp));
        EXPECT_EQ(_hp->GetRequiredSleepTimeForRecoverMax(), c.sleep);
    }
    Make(Hp(25));
    EXPECT_FLOAT_EQ(_hp->CalcPercent(), 0.25f);
}

TEST_F(HpEntityTest, ReloadCopiesHpSilentlyAndTheNextUpdateOnlyMovesTheBaseline) {
    _hp->SetEvent(HpEntity::HpEvent::Start);
    HpEntity slot(Hp(40), Hp(100));
    _hp->Reload(&slot);
    EXPECT_EQ(Value(), 40);
    EXPECT_EQ(_hp->IsInEvent(), HpEntity::HpEvent::Start);
    EXPECT_TRUE(_journal.empty());
    // Hours later on the clock: the first update drains nothing.
    EXPECT_EQ(DrainAt({{15, 0}, {15, 9}, {15, 10}}),
              (std::vector<std::string>{"15:00:", "15:09: hp 40", "15:10: hp 40 hp 39"}));

    _hp->Reload(nullptr);
    EXPECT_EQ(Value(), 39);
}

TEST_F(HpEntityTest, ARaisedMaximumRaisesHpByTheRaise) {
    Make(Hp(50));
    _hp->SetMaxHp(Hp(120));
    EXPECT_EQ(_hp->MaxHp(), Hp(120));
    // The maximum rose by 20, so HP goes from 50 to 70.
    EXPECT_EQ(Value(), 70);
    _hp->SetMaxHp(Hp(60));  // a lower maximum raises nothing and caps HP
    EXPECT_EQ(Value(), 60);
}

TEST_F(HpEntityTest, DisposeEndsTheStreams) {
    bool completed = false;
    auto watch = _hp->ChangeHpObservable().Subscribe([] {}, [&] { completed = true; });
    _hp->Dispose();
    EXPECT_TRUE(completed);
    // Drops whatever was journalled earlier, so the check below concerns just the call made after
    // Dispose.
    _journal.clear();
    _hp->Recover(Hp(1));
    EXPECT_TRUE(_journal.empty());
}

}  // namespace
}  // namespace vt
