#pragma once
// Finishes the return to the title screen: once the play scenes are gone (the
// reset of `TransitEntity`, after the side menu's title entry or the end of
// the credits) it shows the title view, and whenever the title view has opened,
// also the first time at boot, it asks for the title music.
//
// Built once, with the `Scenario` scene, and kept for the whole run. Main
// thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class AudioEntity;
class TransitEntity;
class ITitlePresenter;

class TransitUseCase final : public di::IInitializable, public di::IDisposable {
public:
    TransitUseCase(std::shared_ptr<AudioEntity> audioEntity,
                   std::shared_ptr<TransitEntity> transitEntity,
                   std::shared_ptr<ITitlePresenter> titlePresenter);
    TransitUseCase(const TransitUseCase&) = delete;
    TransitUseCase& operator=(const TransitUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<AudioEntity> _audioEntity;
    std::shared_ptr<TransitEntity> _transitEntity;
    std::shared_ptr<ITitlePresenter> _titlePresenter;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
