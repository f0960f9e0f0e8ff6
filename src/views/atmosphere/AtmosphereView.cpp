/*
 * Picks the fraction of the day to show, reads the gradient there and writes the colour to the
 * volume's vignette; with no volume or no gradient keys it returns before touching either.
 */
#include "views/atmosphere/AtmosphereView.hpp"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/render/PostProcessVolume.hpp"
#include "log/Log.hpp"

namespace vt {

void AtmosphereView::SetTime(float time) {
    engine::PostProcessVolume* volume = _postProcessVolume.Get();
    if (volume == nullptr || _effectGradient.Keys().empty()) {
        // An empty gradient reads as white, which would wash the room out.
        if (!std::exchange(_warned, true)) {
            // The flag is set on the first failure and not cleared, so repeated calls log once per
            // view.
            log::Warning("{}: AtmosphereView: {}; the tint stays as it is", Owner().Path(),
                         volume == nullptr ? "no image effects" : "the gradient has no colours");
        }
        return;
    }
    // Values within 0.0001 of zero count as unset: 0.5 pins the tint to the middle of the day,
    // while 0.00005 lets `time` through.
    const float t = std::fabs(_setTime) >= 0.0001F ? _setTime : time;
    volume->Profile().vignette.color = _effectGradient.Evaluate(t);
}

void AtmosphereView::Describe(engine::ComponentType<AtmosphereView>& type) {
    type.Exposes<IAtmosphereView>()
        .Field("effectGradient", &AtmosphereView::_effectGradient)
        .Field("postProcessVolume", &AtmosphereView::_postProcessVolume)
        .Field("setTime", &AtmosphereView::_setTime);
}

}  // namespace vt
