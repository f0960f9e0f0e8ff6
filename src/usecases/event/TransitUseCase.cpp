/*
 * Links two streams to two calls, reset to title view and title opened to title music, through
 * subscriptions that last until Dispose.
 */
#include "usecases/event/TransitUseCase.hpp"

#include <utility>

#include "domain/Enumerations.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "usecases/ports/presenters/ITitlePresenter.hpp"

namespace vt {

TransitUseCase::TransitUseCase(std::shared_ptr<AudioEntity> audioEntity,
                               std::shared_ptr<TransitEntity> transitEntity,
                               std::shared_ptr<ITitlePresenter> titlePresenter)
    : _audioEntity(std::move(audioEntity)),
      _transitEntity(std::move(transitEntity)),
      _titlePresenter(std::move(titlePresenter)) {}

void TransitUseCase::Initialize() {
    _transitEntity->ResetObservable()
        .Subscribe([title = _titlePresenter] { title->ShowTitleView(); })
        .AddTo(_disposables);
    // The music hangs on the opening and not on the reset, so an opening that no reset caused
    // starts it too.
    _titlePresenter->OpenObservable()
        .Subscribe([audio = _audioEntity] { audio->PlayBgm(BgmTitle::Title); })
        .AddTo(_disposables);
}

// Ends both subscriptions together and releases the pointers their reactions captured.
void TransitUseCase::Dispose() {
    _disposables.Dispose();
}

}  // namespace vt
