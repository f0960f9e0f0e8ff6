#pragma once
// The HP rules of a story event: the clock keeps feeding the HP drain (the HP
// entity floors HP at 1 while an event runs), and every HP published goes into
// the save mirror. The gauge is hidden in event mode and the maximum does not
// change there, so neither is touched.
//
// Order at start: the HP stream is watched before the clock is subscribed, so
// the drain's first update already reaches the save mirror.
//
// Built with the `Event` base scene and rebuilt at every transit. Main thread
// only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class HpEntity;
class SaveDataEntity;
class TimeEntity;

class EventLifeUseCase final : public di::IInitializable, public di::IDisposable {
public:
    EventLifeUseCase(std::shared_ptr<HpEntity> hpEntity,
                     std::shared_ptr<SaveDataEntity> saveDataEntity,
                     std::shared_ptr<const TimeEntity> timeEntity);
    EventLifeUseCase(const EventLifeUseCase&) = delete;
    EventLifeUseCase& operator=(const EventLifeUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<const TimeEntity> _timeEntity;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
