/*
 * Relays the slider values through subjects of its own, while the pair sent on closing is the
 * device's own stream, taken once at construction.
 */
#include "adapters/controllers/AudioController.hpp"

#include "adapters/controllers/IAudioDevice.hpp"

namespace vt {

AudioController::AudioController(std::shared_ptr<IAudioDevice> audioDevice)
    : _decidedObservable(audioDevice->CloseObservable()) {
    audioDevice->BgmVolumeObservable()
        .Subscribe([this](float volume) { _bgmVolumeSubject.OnNext(volume); })
        .AddTo(_disposable);
    audioDevice->SeVolumeObservable()
        .Subscribe([this](float volume) { _seVolumeSubject.OnNext(volume); })
        .AddTo(_disposable);
}

void AudioController::Dispose() {
    // The device subscriptions go first, so no slider value can arrive at a subject that has
    // already completed.
    _disposable.Dispose();
    _bgmVolumeSubject.OnCompleted();
    _seVolumeSubject.OnCompleted();
}

}  // namespace vt
