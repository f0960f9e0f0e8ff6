/*
 * Passes each clock value to the HP entity's `Lower` and copies each HP value that entity
 * publishes into the save data as an integer, so the two subscriptions made in `Initialize` meet
 * only in the shared HP entity.
 */
#include "usecases/event/EventLifeUseCase.hpp"

#include <stdexcept>
#include <utility>

#include "domain/entities/HpEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "rx/Subscription.hpp"

namespace vt {

EventLifeUseCase::EventLifeUseCase(std::shared_ptr<HpEntity> hpEntity,
                                   std::shared_ptr<SaveDataEntity> saveDataEntity,
                                   std::shared_ptr<const TimeEntity> timeEntity)
    : _hpEntity(std::move(hpEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _timeEntity(std::move(timeEntity)) {
    if (!_hpEntity || !_saveDataEntity || !_timeEntity) {
        throw std::invalid_argument("EventLifeUseCase needs every collaborator");
    }
}

void EventLifeUseCase::Initialize() {
    // Both handlers capture a raw `this`, so the subscriptions must not outlive this object;
    // `Dispose` ends them together through `_disposables`.
    _hpEntity->ChangeHpObservable()
        .Subscribe([this](const Hp& hp) { _saveDataEntity->Hp = hp.GetIntValue(); })
        .AddTo(_disposables);
    _timeEntity->TimeReactiveProperty()
        .Subscribe([this](const GameTime& time) { _hpEntity->Lower(time); })
        .AddTo(_disposables);
}

void EventLifeUseCase::Dispose() {
    _disposables.Dispose();
}

}  // namespace vt
