#include "usecases/daily/LifeUseCase.hpp"

#include <stdexcept>
#include <utility>

#include "domain/entities/HpEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/presenters/IInformationUiPresenter.hpp"

namespace vt {

LifeUseCase::LifeUseCase(std::shared_ptr<HpEntity> hpEntity,
                         std::shared_ptr<SaveDataEntity> saveDataEntity,
                         std::shared_ptr<const TimeEntity> timeEntity,
                         std::shared_ptr<IInformationUiPresenter> informationUiPresenter)
    : _hpEntity(std::move(hpEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _timeEntity(std::move(timeEntity)),
      _informationUiPresenter(std::move(informationUiPresenter)) {
    if (!_hpEntity || !_saveDataEntity || !_timeEntity || !_informationUiPresenter) {
        throw std::invalid_argument("LifeUseCase needs every collaborator");
    }
}

void LifeUseCase::Initialize() {
    _timeEntity->TimeReactiveProperty()
        .Subscribe([this](const GameTime& time) { _hpEntity->Lower(time); })
        .AddTo(_disposables);

    // The first drain above was published before anyone here listened: show
    // its result on the gauge and put it into the save mirror now, so a save
    // made before the next clock update does not keep the HP of before.
    _informationUiPresenter->UpdateHpView(_hpEntity->CalcPercent());
    _saveDataEntity->Hp = _hpEntity->Value().GetIntValue();

    _hpEntity->ChangeHpObservable()
        .Subscribe([this](const Hp& hp) {
            _informationUiPresenter->UpdateHpView(_hpEntity->CalcPercent());
            _saveDataEntity->Hp = hp.GetIntValue();
        })
        .AddTo(_disposables);
    _hpEntity->ChangeMaxHpObservable()
        .Subscribe([this](const Hp& max) { _saveDataEntity->MaxHp = max.GetIntValue(); })
        .AddTo(_disposables);
}

void LifeUseCase::Dispose() {
    _disposables.Dispose();
}

}  // namespace vt
