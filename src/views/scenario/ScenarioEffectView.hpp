#pragma once
// The scenario camera's full-screen effects, faded in and out by the story:
// bloom (its intensity), blur (the depth of field's focus distance: 10 is
// sharp, 0.1 the strongest blur) and a colour filter (colour grading). Each
// fade tweens its one parameter from where it stands to the target over the
// duration and completes with the tween. An effect is switched on at the start
// of every call, a fade out included, and switched off only by
// DeactivateAllAsync, once all three have faded back.
//
// A colour option that is no colour leaves the filter as it is, with a
// warning, so a typing slip in a chapter does not black the picture out.
//
// A component on the scenario camera's object, bound as IScenarioEffectView;
// its volume is the camera's post-processing volume.

#include "adapters/presenters/scenario/IScenarioEffectView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/render/PostProcessVolume.hpp"

namespace vt {

class ScenarioEffectView final : public engine::Component, public IScenarioEffectView {
public:
    static constexpr float BloomScale = 20;
    static constexpr float BloomThreshold = 0.99F;
    static constexpr float SharpFocus = 10;

    tasks::Task<> DeactivateAllAsync(float duration) override;
    tasks::Task<> BloomAsync(float intensity, float duration, Fade fade) override;
    tasks::Task<> BlurAsync(float intensity, float duration, Fade fade) override;
    tasks::Task<> ColorGradeAsync(float intensity, std::string option, float duration, Fade fade) override;

    // The focus distance of a blur intensity: 1 gives 0.1, 0 gives 10.
    static float FocusDistanceOf(float intensity);

    static void Describe(engine::ComponentType<ScenarioEffectView>& type);

private:
    engine::PostProcessProfile& Profile();
    tasks::Task<> TweenAsync(float* value, float to, float duration);

    engine::ComponentHandle<engine::PostProcessVolume> _postProcessVolume;
};

}  // namespace vt
