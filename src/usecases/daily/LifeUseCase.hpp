#pragma once
// Free play's HP rules: the clock feeds the HP drain, and every HP the entity
// publishes fills the HUD's gauge and goes into the save mirror, as does every
// new maximum. The drain itself (1 HP per 10 game minutes, none at 06:00 and
// 00:00, the collapse at 0) is the HP entity's; this rule only feeds it and
// shows and records what comes out.
//
// Order at start: the clock is subscribed first, so the drain's first update
// (which may take the minutes that passed while no base scene fed it) happens
// before the HP stream is watched; the gauge and the save mirror are then set
// once from the HP as it stands.
//
// Built with the `Daily` base scene and rebuilt at every transit; in event
// mode `EventLifeUseCase` feeds the drain instead. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class HpEntity;
class SaveDataEntity;
class TimeEntity;
class IInformationUiPresenter;

class LifeUseCase final : public di::IInitializable, public di::IDisposable {
public:
    LifeUseCase(std::shared_ptr<HpEntity> hpEntity, std::shared_ptr<SaveDataEntity> saveDataEntity,
                std::shared_ptr<const TimeEntity> timeEntity,
                std::shared_ptr<IInformationUiPresenter> informationUiPresenter);
    LifeUseCase(const LifeUseCase&) = delete;
    LifeUseCase& operator=(const LifeUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<const TimeEntity> _timeEntity;
    std::shared_ptr<IInformationUiPresenter> _informationUiPresenter;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
