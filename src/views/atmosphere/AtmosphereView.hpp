#pragma once
// The time-of-day tint of a room: the vignette of the room camera's image
// effects takes the colour of `effectGradient` at the fraction of the day
// (0 at 00:00, 1 at 23:59). A `setTime` other than 0 pins the tint to that
// fraction whatever the clock says (rooms without daylight). A gradient with
// no usable colour leaves the tint as it is, with a warning.
//
// Scene component of Daily and Event, bound as IAtmosphereView.

#include "adapters/presenters/atmosphere/IAtmosphereView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/render/Gradient.hpp"

namespace vt::engine {
class PostProcessVolume;
}

namespace vt {

class AtmosphereView final : public engine::Component, public IAtmosphereView {
public:
    void SetTime(float time) override;

    static void Describe(engine::ComponentType<AtmosphereView>& type);

private:
    engine::Gradient _effectGradient;
    engine::ComponentHandle<engine::PostProcessVolume> _postProcessVolume;
    float _setTime = 0;
    bool _warned = false;
};

}  // namespace vt
