#pragma once
// The room's lighting follows the clock: the current time when the base scene
// is built, then every change of the time (a tick, a time command, a skip).
//
// Built with the `Daily` and with the `Event` base scene and rebuilt at every
// transit. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class TimeEntity;
class IAtmospherePresenter;

class AtmosphereUseCase final : public di::IInitializable, public di::IDisposable {
public:
    AtmosphereUseCase(std::shared_ptr<const TimeEntity> timeEntity,
                      std::shared_ptr<IAtmospherePresenter> atmospherePresenter);
    AtmosphereUseCase(const AtmosphereUseCase&) = delete;
    AtmosphereUseCase& operator=(const AtmosphereUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const TimeEntity> _timeEntity;
    std::shared_ptr<IAtmospherePresenter> _atmospherePresenter;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
