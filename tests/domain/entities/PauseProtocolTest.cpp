// The pause protocol as the project-wide installer wires it: both signals are
// declared on the bus and routed to every IPausable the project context holds,
// and rules subscribe to the same signals on the bus.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "di/Context.hpp"
#include "di/Lifecycle.hpp"
#include "di/SignalBus.hpp"
#include "rx/CompositeDisposable.hpp"
#include "domain/IReloadable.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {
namespace {

// A pausable like the movement and chat entities: a paused flag, set at start.
class FlagPausable final : public IPausable {
public:
    void Pause(PauseSignal) override { isPaused = true; }
    void Resume(ResumeSignal) override { isPaused = false; }
    bool isPaused = true;
};

class PauseProtocolTest : public ::testing::Test {
protected:
    PauseProtocolTest() {
        _time = std::make_shared<TimeEntity>(_scheduler);
        _project.BindInstance<TimeEntity, IPausable, IReloadable, di::IInitializable>(_time);
        for (auto& pausable : _others) {
            pausable = std::make_shared<FlagPausable>();
            _project.BindInstance<IPausable>(pausable);
        }
        _bus.DeclareSignal<PauseSignal>();
        _bus.DeclareSignal<ResumeSignal>();
        _bus.BindSignalToInterface<PauseSignal, IPausable>(_project, &IPausable::Pause)
            .AddTo(_routes);
        _bus.BindSignalToInterface<ResumeSignal, IPausable>(_project, &IPausable::Resume)
            .AddTo(_routes);
        _project.Build();
    }

    // What a subscriber on the bus sees: every pausable's state at its fire.
    std::string World() const {
        std::string world = _time->IsPaused() ? "P" : "R";
        for (const auto& pausable : _others) {
            world += pausable->isPaused ? "P" : "R";
        }
        return world;
    }
    void Play(std::int64_t ms) { _scheduler.Advance(std::chrono::milliseconds(ms)); }
    GameTime Time() const { return _time->TimeReactiveProperty().Value(); }

    tasks::ManualFrameScheduler _scheduler;
    di::Context _project{"Project"};
    di::SignalBus _bus;
    rx::CompositeDisposable _routes;
    std::shared_ptr<TimeEntity> _time;
    std::shared_ptr<FlagPausable> _others[3];
};

TEST_F(PauseProtocolTest, EverythingStartsPausedAndTheContextStartsTheClock) {
    EXPECT_EQ(World(), "PPPP");
    Play(5000);
    EXPECT_EQ(Time(), GameTime::Noon);
    _bus.Fire<ResumeSignal>();
    Play(5000);
    EXPECT_EQ(Time(), GameTime(12, 5));  // Initialize ran at Build: the tick exists
}

TEST_F(PauseProtocolTest, AFireReachesEveryPausableBeforeSubscribersAndBeforeItReturns) {
    std::vector<std::string> heard;
    auto onPause = _bus.Subscribe<PauseSignal>(
        [&](const PauseSignal&) { heard.push_back("pause " + World()); });
    auto onResume = _bus.Subscribe<ResumeSignal>(
        [&](const ResumeSignal&) { heard.push_back("resume " + World()); });
    _bus.Fire<ResumeSignal>();
    EXPECT_EQ(World(), "RRRR");
    _bus.Fire<PauseSignal>();
    EXPECT_EQ(World(), "PPPP");
    EXPECT_EQ(heard, (std::vector<std::string>{"resume RRRR", "pause PPPP"}));
}

TEST_F(PauseProtocolTest, SignalsAreNotCounted) {
    _bus.Fire<PauseSignal>();
    _bus.Fire<PauseSignal>();
    _bus.Fire<ResumeSignal>();
    EXPECT_EQ(World(), "RRRR");
    Play(1000);
    EXPECT_EQ(Time(), GameTime(12, 1));

    _bus.Fire<ResumeSignal>();
    _bus.Fire<ResumeSignal>();
    _bus.Fire<PauseSignal>();
    EXPECT_EQ(World(), "PPPP");
    Play(5000);
    EXPECT_EQ(Time(), GameTime(12, 1));
}

TEST_F(PauseProtocolTest, APauseFiredByARuleOnTheClockStopsItBeforeTheNextMinute) {
    // Like the midnight sleep: a rule watching the clock pauses the world.
    auto sleep = _time->TimeReactiveProperty().Subscribe([&](const GameTime& time) {
        if (time == GameTime(12, 2)) {
            _bus.Fire<PauseSignal>();
        }
    });
    _bus.Fire<ResumeSignal>();
    _scheduler.StepFrame(std::chrono::seconds(5));
    EXPECT_EQ(Time(), GameTime(12, 2));
    EXPECT_EQ(World(), "PPPP");
}

}  // namespace
}  // namespace vt
