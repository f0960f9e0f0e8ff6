// Cost of one tick of the game clock with the world subscribed as the rules
// subscribe it: the weather rolls at each date change, HP drains on every
// minute, the save record mirrors date, time, HP and weather, the midnight sleep
// and the HUD watch the time, and the event judge watches one trigger per event.
// Target: under 2 us per tick (a game minute; one tick a second of play).
//
// BM_ClockTick runs one whole frame that fires the 1-second timer, so it also
// counts the frame loop's share; BM_ClockMinute is the increment alone. The
// argument is the number of event triggers watching the time.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/RandomSource.hpp"
#include "domain/Weather.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/FrameScheduler.hpp"

namespace {

using namespace std::chrono_literals;
using namespace vt;

// What the rules keep of the world: the save record's mirror and the HUD's state.
struct Mirror {
    std::int32_t month = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t hp = 0;
    float gauge = 0;
    float light = 0;
    std::map<std::int32_t, Weather::Type> weatherByMonth;
    std::int64_t sleeps = 0;
    std::int64_t collapses = 0;
    std::int64_t ignitions = 0;
};

class World {
public:
    explicit World(std::int64_t eventTriggers)
        : _time(std::make_shared<TimeEntity>(_scheduler, GameDate::Mutsuki, GameTime::InitialTime)),
          _weather(std::make_shared<WeatherEntity>(std::make_shared<RandomSource>(42))),
          _hp(std::make_shared<HpEntity>()) {
        _time->Initialize();
        const auto date = _time->DateReactiveProperty().AsObservable();
        const auto time = _time->TimeReactiveProperty().AsObservable();

        // Clock and weather rules: a new date rolls the weather; the save record
        // keeps the month and the weather history.
        date.Skip(1).Subscribe([this](const GameDate& d) { _weather->UpdateDay(d); }).AddTo(_rules);
        date.Subscribe([this](const GameDate& d) { _mirror.month = d.MonthValue(); }).AddTo(_rules);
        _weather->TodayWeatherObservable()
            .Subscribe([this](const Weather& w) {
                _mirror.weatherByMonth[_mirror.month] = w.WeatherType();
            })
            .AddTo(_rules);

        // HP rules: the drain on every clock change, the gauge, the save record
        // and the collapse.
        time.Subscribe([this](const GameTime& t) { _hp->Lower(t); }).AddTo(_rules);
        _hp->ChangeHpObservable()
            .Subscribe([this](const Hp& hp) {
                _mirror.hp = hp.GetIntValue();
                _mirror.gauge = _hp->CalcPercent();
            })
            .AddTo(_rules);
        _hp->CollapseObservable().Subscribe([this] { ++_mirror.collapses; }).AddTo(_rules);

        // The save record's time, the room lighting, the midnight sleep.
        time.Subscribe([this](const GameTime& t) {
                _mirror.hour = t.HourValue();
                _mirror.minute = t.MinuteValue();
            })
            .AddTo(_rules);
        time.Subscribe([this](const GameTime& t) { _mirror.light = GameTime::GetPercentage(t); })
            .AddTo(_rules);
        time.Where([](const GameTime& t) { return t == GameTime(0, 0); })
            .Subscribe([this] { ++_mirror.sleeps; })
            .AddTo(_rules);

        // The event judge: one trigger per event, each a start time.
        for (std::int64_t i = 0; i < eventTriggers; ++i) {
            const GameTime start(0, static_cast<std::int32_t>(i * 17));
            time.Where([start](const GameTime& t) { return t == start; })
                .Subscribe([this] { ++_mirror.ignitions; })
                .AddTo(_rules);
        }
        _time->Resume(ResumeSignal{});
    }

    void Tick() { _scheduler.StepFrame(TimeEntity::TickPeriod); }
    void Minute() { _time->TimeIncrement(1); }
    const Mirror& State() const { return _mirror; }
    // A collapsed player would keep publishing collapses; the rules would feed
    // them. Keep HP up so every minute takes the ordinary drain path.
    void Feed() {
        if (_hp->Value().GetIntValue() < 20) {
            _hp->Recover(Hp(100));
        }
    }

private:
    tasks::ManualFrameScheduler _scheduler;
    std::shared_ptr<TimeEntity> _time;
    std::shared_ptr<WeatherEntity> _weather;
    std::shared_ptr<HpEntity> _hp;
    Mirror _mirror;
    rx::CompositeDisposable _rules;
};

void BM_ClockTick(benchmark::State& state) {
    World world(state.range(0));
    for (auto _ : state) {
        world.Tick();
        world.Feed();
    }
    benchmark::DoNotOptimize(world.State().hour);
    state.counters["days"] = static_cast<double>(state.iterations()) / 1440.0;
}
BENCHMARK(BM_ClockTick)->Arg(0)->Arg(64);

void BM_ClockMinute(benchmark::State& state) {
    World world(state.range(0));
    for (auto _ : state) {
        world.Minute();
        world.Feed();
    }
    benchmark::DoNotOptimize(world.State().hour);
}
BENCHMARK(BM_ClockMinute)->Arg(0)->Arg(64);

}  // namespace
