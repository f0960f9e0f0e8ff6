#pragma once
// The game's date and clock. A date is one of the twelve month-days of the
// year; the clock runs to the minute. While play is not paused the clock adds
// one game minute for every second of play, and it moves to the next date when
// the time becomes exactly 00:00. Everything that depends on time watches these
// two properties: the HP drain, the midnight sleep, the save record, the weather
// of each new day, the event judge, the HUD, the room lighting and the expiry of
// room overrides. One shared instance lives for the whole run.
//
// The tick is a 1-second timer on the frame scheduler (scaled game time, so a
// stopped game stops the clock). Its ticks count only between a `ResumeSignal`
// and the next `PauseSignal`; every pause restarts the timer, so after a resume
// the first minute comes at the next whole second counted from the last pause,
// never more than one second after the resume. Signals are not counted, and the
// clock starts paused.
//
// Midnight: when the time changes to 00:00 the date advances inside that
// publication, before any other subscriber of the time hears of it (the rule is
// the time's first subscriber), so every rule that sees 00:00 already reads the
// new date, and the date's subscribers read 00:00.
//
// Both properties hand a new subscriber the current value first, then only
// changes. Main thread only.

#include <chrono>
#include <cstdint>

#include "di/Lifecycle.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/IReloadable.hpp"
#include "domain/PauseSignals.hpp"
#include "rx/ReactiveProperty.hpp"
#include "rx/Subscription.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {

class TimeEntity final : public IPausable, public IReloadable, public di::IInitializable {
public:
    // Length of play that makes one game minute.
    static constexpr tasks::Duration TickPeriod = std::chrono::seconds(1);

    // Mutsuki, 12:00. The scheduler drives the tick and must outlive the entity.
    explicit TimeEntity(tasks::FrameScheduler& scheduler);
    // The given date and time: the source of a reload (a slot, a replayed event).
    TimeEntity(tasks::FrameScheduler& scheduler, GameDate date, GameTime time);
    ~TimeEntity() override = default;
    TimeEntity(const TimeEntity&) = delete;
    TimeEntity& operator=(const TimeEntity&) = delete;

    const rx::ReadOnlyReactiveProperty<GameDate>& DateReactiveProperty() const { return _date; }
    const rx::ReadOnlyReactiveProperty<GameTime>& TimeReactiveProperty() const { return _time; }

    // Starts the tick; once (later calls do nothing).
    void Initialize() override;

    // Adds minutes to the time, wrapping past midnight. The date moves only when
    // the result is exactly 00:00 (23:59 plus two minutes is 00:01, same date).
    void TimeIncrement(std::int32_t minute);
    // Adds a span: the date advances once for each midnight reached or passed.
    // Those advances come before the time is set (the date's subscribers still
    // read the old time), except that a result of exactly 00:00 makes its last
    // advance through the midnight rule.
    void TimeIncrement(GameTime time);
    // The next month-day; Shiwasu is followed by Mutsuki.
    void DateIncrement();

    // Stops counting ticks and restarts the tick timer.
    void Pause(PauseSignal signal) override;
    // Counts ticks again; while running, changes nothing (the timer keeps its phase).
    void Resume(ResumeSignal signal) override;
    bool IsPaused() const { return _isPaused; }

    // Copies the date, then the time, of another TimeEntity, each published only
    // if it changed. A copied 00:00 that differs from this clock's time is
    // midnight: the date ends one ahead of the source's.
    void Reload(const IReloadable* instance) override;

private:
    void StartTick();
    void OnTick();

    tasks::FrameScheduler& _scheduler;
    rx::ReactiveProperty<GameDate> _date;
    rx::ReactiveProperty<GameTime> _time;
    bool _isPaused = true;
    bool _isInitialized = false;
    // Declared after the properties they watch, so they end first.
    rx::Subscription _midnightRule;
    rx::Subscription _tick;
};

}  // namespace vt
