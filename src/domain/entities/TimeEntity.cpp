#include "domain/entities/TimeEntity.hpp"

#include "rx/OperatorsTime.hpp"

namespace vt {
namespace {

constexpr std::int32_t MinutesPerDay = GameTime::HourCount * GameTime::MinuteCount;
constexpr GameTime Midnight{0, 0};

}  // namespace

TimeEntity::TimeEntity(tasks::FrameScheduler& scheduler)
    : TimeEntity(scheduler, GameDate::Mutsuki, GameTime::Noon) {}

TimeEntity::TimeEntity(tasks::FrameScheduler& scheduler, GameDate date, GameTime time)
    : _scheduler(scheduler), _date(date), _time(time) {
    // Made here rather than in Initialize so that it is the time's first
    // subscriber: every rule that hears 00:00 already reads the new date. The
    // current value handed over at subscription is not a change, so it is skipped.
    _midnightRule = _time.AsObservable().Skip(1).Subscribe([this](const GameTime& time) {
        if (time == Midnight) {
            DateIncrement();
        }
    });
}

void TimeEntity::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    StartTick();
}

void TimeEntity::TimeIncrement(std::int32_t minute) {
    _time.SetValue(_time.Value() + GameTime(0, minute));
}

void TimeEntity::TimeIncrement(GameTime time) {
    const std::int32_t total = GameTime::GetMinutes(_time.Value()) + GameTime::GetMinutes(time);
    std::int32_t advances = total / MinutesPerDay;
    // Landing exactly on 00:00 is the midnight rule's advance, made when the
    // time is set. (The span is under a day, so the time does change then.)
    if (total % MinutesPerDay == 0 && advances > 0) {
        --advances;
    }
    for (std::int32_t i = 0; i < advances; ++i) {
        DateIncrement();
    }
    _time.SetValue(_time.Value() + time);
}

void TimeEntity::DateIncrement() {
    GameDate next = _date.Value();
    ++next;
    _date.SetValue(next);
}

void TimeEntity::Pause(PauseSignal) {
    _isPaused = true;
    if (_isInitialized) {
        StartTick();
    }
}

void TimeEntity::Resume(ResumeSignal) {
    _isPaused = false;
}

void TimeEntity::Reload(const IReloadable* instance) {
    const TimeEntity* source = SourceAs<TimeEntity>(instance);
    if (source == nullptr) {
        return;
    }
    // Both are read before either is set, so whatever the date's subscribers do
    // cannot change what is copied.
    const GameDate date = source->_date.Value();
    const GameTime time = source->_time.Value();
    _date.SetValue(date);
    _time.SetValue(time);
}

void TimeEntity::StartTick() {
    // Assigning ends the old timer first, so the phase is set from now.
    _tick = rx::Interval(TickPeriod, _scheduler).Subscribe([this] { OnTick(); });
}

void TimeEntity::OnTick() {
    if (!_isPaused) {
        TimeIncrement(1);
    }
}

}  // namespace vt
