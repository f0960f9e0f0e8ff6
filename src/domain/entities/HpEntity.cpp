/*
 * Turns elapsed or slept time into HP amounts and passes them to the Hp overloads of Lower and
 * Recover, which clamp the value and publish it. The clock overload of Lower also keeps the
 * baseline from which the next drain is counted, and Reload makes it start a new one.
 */
#include "domain/entities/HpEntity.hpp"

namespace vt {
namespace {

constexpr Hp StartingHp{100};
constexpr GameTime Midnight{0, 0};

}  // namespace

HpEntity::HpEntity() : HpEntity(StartingHp, StartingHp) {}

HpEntity::HpEntity(Hp hp, Hp max) : _max(max), _value(hp) {}

void HpEntity::Recover(Hp hp) {
    _value = _value + hp;
    if (_value > _max) {
        _value = _max;
    }
    _changeHpSubject.OnNext(_value);
}

void HpEntity::Recover(GameTime time) {
    Recover(Hp(time.HourValue() * RecoveryPerHour));
}

void HpEntity::Lower(Hp hp) {
    if (_isInEvent == HpEvent::End && _value == Hp::MinHp) {
        _collapseSubject.OnNext();
        return;
    }
    _value = _value - hp;
    if (_isInEvent == HpEvent::Start && _value < _limit) {
        _value = _limit;
    }
    _changeHpSubject.OnNext(_value);
}

void HpEntity::Lower(GameTime gameTime) {
    // Waking up, midnight and the first update after a load start the count
    // afresh and drain nothing.
    if (gameTime == GameTime::InitialTime || gameTime == Midnight || _isSet) {
        _gameTime = gameTime;
        _isSet = false;
        return;
    }
    _changeHpSubject.OnNext(_value);
    // With the baseline at 06:00, an update at 06:25 gives 25 minutes, so 2 HP drain and the
    // baseline becomes 06:25.
    const std::int32_t elapsed = GameTime::GetMinutes(gameTime - _gameTime);
    if (_value == Hp::MinHp) {
        // Outside an event this is the collapse; inside one it lifts HP to 1.
        Lower(Hp::MinHp);
    }
    if (elapsed < LowerInterval) {
        return;
    }
    Lower(Hp(elapsed / LowerInterval));
    _gameTime = gameTime;
}

void HpEntity::SetMaxHp(Hp max) {
    // Taken before the old maximum is overwritten. Raising 100 to 120 with HP at 50 gives 70.
    const Hp raise = max - _max;
    _max = max;
    _changeMaxHpSubject.OnNext(_max);
    _value = _value + raise;
    if (_value > _max) {
        _value = _max;
    }
    _changeHpSubject.OnNext(_value);
}

GameTime HpEntity::GetRequiredSleepTimeForRecoverMax() const {
    const std::int32_t missing = (_max - _value).GetIntValue();
    // The 6 is 60 minutes divided by RecoveryPerHour, so the two must change together. 37 missing
    // HP gives 3:42.
    return GameTime(missing / RecoveryPerHour, (missing % RecoveryPerHour) * 6);
}

void HpEntity::Dispose() {
    _changeHpSubject.OnCompleted();
    _collapseSubject.OnCompleted();
}

void HpEntity::Reload(const IReloadable* instance) {
    const HpEntity* source = SourceAs<HpEntity>(instance);
    if (source == nullptr) {
        return;
    }
    _value = source->_value;
    _isSet = true;
}

}  // namespace vt
