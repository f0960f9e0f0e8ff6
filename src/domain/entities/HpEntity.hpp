#pragma once
// The player's HP and its maximum. HP drains as game time passes (1 HP every
// 10 game minutes), meals and sleep restore it, it never falls below 1 while a
// story event runs, and at 0 outside an event the player collapses. One shared
// instance lives for the whole run.
//
// The drain: the rules call `Lower(GameTime)` with the clock's time on every
// change of the clock. Minutes are counted from a baseline: 06:00 (waking up),
// 00:00, or the first clock update after a reload, none of which drains
// anything. Every whole ten minutes since the baseline drains 1 HP and moves the
// baseline to that update's time; minutes beyond the last whole ten are not
// carried over. A jump of the clock (a time skip, sleep) drains all its whole
// tens at once.
//
// Collapse: a drain that takes HP to 0 publishes 0 but no collapse; the next
// lowering (normally the next game minute) publishes the collapse, and so does
// every further one while HP stays 0. During an event HP is floored at 1 instead.
//
// The streams replay nothing: a subscriber hears the next publication. Main
// thread only.

#include <cstdint>

#include "di/Lifecycle.hpp"
#include "domain/GameTime.hpp"
#include "domain/Hp.hpp"
#include "domain/IReloadable.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "rx/Unit.hpp"

namespace vt {

class HpEntity final : public IReloadable, public di::IDisposable {
public:
    // Whether a story event runs: `Start` while one does, `End` otherwise.
    enum class HpEvent : std::int32_t { Start = 0, End = 1 };

    // Game minutes per HP drained.
    static constexpr std::int32_t LowerInterval = 10;
    // HP restored per whole hour of sleep.
    static constexpr std::int32_t RecoveryPerHour = 10;

    // HP 100 of 100.
    HpEntity();
    // The given HP and maximum, taken as they are: the source of a reload.
    HpEntity(Hp hp, Hp max);
    HpEntity(const HpEntity&) = delete;
    HpEntity& operator=(const HpEntity&) = delete;

    // The current HP after each change, and once per clock update while the
    // drain runs (also when unchanged).
    rx::Observable<Hp> ChangeHpObservable() const { return _changeHpSubject.AsObservable(); }
    rx::Observable<Hp> ChangeMaxHpObservable() const { return _changeMaxHpSubject.AsObservable(); }
    // The player collapses.
    rx::Observable<rx::Unit> CollapseObservable() const { return _collapseSubject.AsObservable(); }

    Hp Value() const { return _value; }
    Hp MaxHp() const { return _max; }
    HpEvent IsInEvent() const { return _isInEvent; }

    // Adds HP, up to the maximum, and publishes it.
    void Recover(Hp hp);
    // 10 HP for each whole hour of `time` (2:59 gives 20).
    void Recover(GameTime time);
    // Subtracts HP (not below 0; not below 1 during an event) and publishes it;
    // outside an event at HP 0 it publishes a collapse instead.
    void Lower(Hp hp);
    // The drain, with the clock's current time.
    void Lower(GameTime gameTime);
    // A new maximum; HP rises by the raise (never falls), capped at the maximum.
    void SetMaxHp(Hp max);
    void SetEvent(HpEvent hpEvent) { _isInEvent = hpEvent; }

    // HP over the maximum, for the gauge.
    float CalcPercent() const { return _value / _max; }
    // The sleep that restores the missing HP: an hour per 10 HP, 6 minutes per
    // remaining HP (25 missing is 2:30).
    GameTime GetRequiredSleepTimeForRecoverMax() const;

    // Ends the HP and collapse streams (end of the run).
    void Dispose() override;

    // Copies the current HP of another HpEntity, nothing else, and publishes
    // nothing; the next clock update only moves the drain baseline, so nothing
    // is drained across a load.
    void Reload(const IReloadable* instance) override;

private:
    rx::Subject<Hp> _changeHpSubject;
    rx::Subject<Hp> _changeMaxHpSubject;
    rx::Subject<rx::Unit> _collapseSubject;
    Hp _max;
    Hp _value;
    // The lowest HP while an event runs.
    Hp _limit{1};
    // The drain baseline: the clock time from which drained minutes count.
    GameTime _gameTime = GameTime::InitialTime;
    HpEvent _isInEvent = HpEvent::End;
    // Set by a reload: the next clock update only moves the baseline.
    bool _isSet = false;
};

}  // namespace vt
