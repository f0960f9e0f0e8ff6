/*
 * Forwards each value of the clock to the presenter through one subscription, opened by Initialize
 * and ended by Dispose.
 */
#include "usecases/daily/AtmosphereUseCase.hpp"

#include <stdexcept>
#include <utility>

#include "domain/entities/TimeEntity.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/presenters/IAtmospherePresenter.hpp"

namespace vt {

AtmosphereUseCase::AtmosphereUseCase(std::shared_ptr<const TimeEntity> timeEntity,
                                     std::shared_ptr<IAtmospherePresenter> atmospherePresenter)
    : _timeEntity(std::move(timeEntity)), _atmospherePresenter(std::move(atmospherePresenter)) {
    // Tests the members: the parameters were moved from above and are null by now.
    if (!_timeEntity || !_atmospherePresenter) {
        throw std::invalid_argument("AtmosphereUseCase needs every collaborator");
    }
}

void AtmosphereUseCase::Initialize() {
    // The handler captures a bare `this`, so the subscription must not outlive the instance.
    _timeEntity->TimeReactiveProperty()
        .Subscribe([this](const GameTime& time) { _atmospherePresenter->SetTime(time); })
        .AddTo(_disposables);
}

void AtmosphereUseCase::Dispose() {
    _disposables.Dispose();
}

}  // namespace vt
