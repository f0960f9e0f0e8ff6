#pragma once
// The sound settings panel's two volume sliders: every value a slider passes
// through, so the player hears the change while dragging, and both values as
// they stand when the panel is closed (`OnClose`, bound to its close button).
// It also lends the two sliders to the view that shows the stored volumes on
// them (IVolumeSliders), which lives in another scene.

#include <utility>

#include "adapters/controllers/IAudioDevice.hpp"
#include "adapters/devices/IVolumeSliders.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "ui/widgets/Slider.hpp"

namespace vt {

class AudioConfig final : public engine::Component, public IAudioDevice, public IVolumeSliders {
public:
    rx::Observable<float> BgmVolumeObservable() const override {
        return _bgmVolumeSubject.AsObservable();
    }
    rx::Observable<float> SeVolumeObservable() const override {
        return _seVolumeSubject.AsObservable();
    }
    rx::Observable<std::pair<float, float>> CloseObservable() const override {
        return _decidedSubject.AsObservable();
    }
    void OnClose();
    ui::Slider* BgmSlider() const override { return bgmSlider.Get(); }
    ui::Slider* SeSlider() const override { return seSlider.Get(); }

    static void Describe(engine::ComponentType<AudioConfig>& type) {
        type.Exposes<IAudioDevice>()
            .Exposes<IVolumeSliders>()
            .Field("bgmSlider", &AudioConfig::bgmSlider)
            .Field("seSlider", &AudioConfig::seSlider)
            .Handler<&AudioConfig::OnClose>("OnClose");
    }

protected:
    void OnStart() override;

private:
    engine::ComponentHandle<ui::Slider> bgmSlider;
    engine::ComponentHandle<ui::Slider> seSlider;
    rx::Subject<float> _bgmVolumeSubject;
    rx::Subject<float> _seVolumeSubject;
    rx::Subject<std::pair<float, float>> _decidedSubject;
};

}  // namespace vt
