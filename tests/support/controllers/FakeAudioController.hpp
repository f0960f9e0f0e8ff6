/*
 * Backs each volume stream of the port with a public subject, so a value the test publishes there
 * reaches whoever subscribed to the matching observable.
 */
#pragma once
// A fake of the volume sliders: the test moves them by publishing.

#include <utility>

#include "rx/Subject.hpp"
#include "usecases/ports/controllers/IAudioController.hpp"

namespace vt::fakes {

class FakeAudioController final : public IAudioController {
public:
    rx::Subject<float> BgmVolumeSubject;
    rx::Subject<float> SeVolumeSubject;
    // Carries both floats in one event; publishing here sends nothing on the two single-value
    // subjects.
    rx::Subject<std::pair<float, float>> DecidedSubject;

    rx::Observable<float> BgmVolumeObservable() const override {
        return BgmVolumeSubject.AsObservable();
    }
    rx::Observable<float> SeVolumeObservable() const override {
        return SeVolumeSubject.AsObservable();
    }
    rx::Observable<std::pair<float, float>> DecidedObservable() const override {
        return DecidedSubject.AsObservable();
    }
};

}  // namespace vt::fakes
