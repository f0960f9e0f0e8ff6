#pragma once
// The volume sliders of the sound settings as the audio rules hear them: each
// slider value as it moves, so the player hears the change at once, and both
// volumes when the panel closes, to be stored. Built in the `Common` scene.

#include <memory>
#include <utility>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/controllers/IAudioController.hpp"

namespace vt {

class IAudioDevice;

class AudioController final : public IAudioController, public di::IDisposable {
public:
    explicit AudioController(std::shared_ptr<IAudioDevice> audioDevice);
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    rx::Observable<float> BgmVolumeObservable() const override {
        return _bgmVolumeSubject.AsObservable();
    }
    rx::Observable<float> SeVolumeObservable() const override {
        return _seVolumeSubject.AsObservable();
    }
    rx::Observable<std::pair<float, float>> DecidedObservable() const override {
        return _decidedObservable;
    }

    // Ends the relayed streams and the subscriptions.
    void Dispose() override;

private:
    rx::Subject<float> _bgmVolumeSubject;
    rx::Subject<float> _seVolumeSubject;
    rx::Observable<std::pair<float, float>> _decidedObservable;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
