/*
 * Switches on post-processing effects in the camera volume's profile and tweens their values
 * towards a target. Bloom, blur and colour filter each work out that target and hand it to one
 * shared tween helper, which writes straight into the profile. The full reset runs all three fades
 * out side by side, waits for them and only then disables the effects.
 */
#include "views/scenario/ScenarioEffectView.hpp"

#include <cmath>
#include <stdexcept>

#include "domain/ColorUtil.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "tasks/WhenAll.hpp"

namespace vt {

// Throws when the volume is missing. Bloom and blur are plain functions, so there the error leaves
// the call itself and not the returned task.
engine::PostProcessProfile& ScenarioEffectView::Profile() {
    engine::PostProcessVolume* volume = _postProcessVolume.Get();
    if (volume == nullptr) {
        throw std::logic_error("The scenario effects have no post-processing volume");
    }
    return volume->Profile();
}

// A squared curve, so the distance drops fastest at low intensities: 0.5 gives 0.25 * 9.9 + 0.1 =
// 2.575, already about three quarters of the way from 10 to 0.1.
float ScenarioEffectView::FocusDistanceOf(float intensity) {
    return (intensity - 1) * (intensity - 1) * 9.9F + 0.1F;
}

tasks::Task<> ScenarioEffectView::TweenAsync(float* value, float to, float duration) {
    auto self = Self<ScenarioEffectView>();
    // The volume lives on this object, so the value lives as long as the tween.
    auto tween = Services().Tweens().Float([value] { return *value; }, [value](float v) { *value = v; }, to,
                                           duration);
    tween->SetLink(engine::ObjectHandle(Owner().shared_from_this()));
    tasks::Task<> done = tween->AwaitAsync(DestroyToken());
    co_await done;
}

tasks::Task<> ScenarioEffectView::BloomAsync(float intensity, float duration, Fade fade) {
    engine::Bloom& bloom = Profile().bloom;
    bloom.enabled = true;
    bloom.threshold = BloomThreshold;
    // Scaled on the way in only: intensity 0.5 tweens to 10, and a fade out goes to 0 whatever the
    // intensity.
    return TweenAsync(&bloom.intensity, fade == Fade::In ? intensity * BloomScale : 0.0F, duration);
}

tasks::Task<> ScenarioEffectView::BlurAsync(float intensity, float duration, Fade fade) {
    engine::DepthOfField& depth = Profile().depthOfField;
    depth.enabled = true;
    return TweenAsync(&depth.focusDistance, fade == Fade::In ? FocusDistanceOf(intensity) : SharpFocus, duration);
}

tasks::Task<> ScenarioEffectView::ColorGradeAsync(float intensity, std::string option, float duration, Fade fade) {
    engine::ColorGrading& grading = Profile().colorGrading;
    grading.enabled = true;
    // White multiplies the picture by one, so it is the neutral filter a fade out returns to; the
    // option is not read then.
    engine::Color target{1, 1, 1, 1};
    if (fade == Fade::In) {
        const std::optional<engine::Color> parsed = ParseHtmlColor(option);
        if (!parsed) {
            log::Warning("The colour filter '{}' is no colour; the filter stays as it is", option);
            co_return;
        }
        // Intensity counts in doublings: 0 keeps the parsed colour, 1 doubles each channel and -1
        // halves it, so a channel of 0.5 at intensity 1 becomes 1.
        const float factor = std::pow(2.0F, intensity);
        target = {parsed->r * factor, parsed->g * factor, parsed->b * factor, 1};
    }
    auto self = Self<ScenarioEffectView>();
    std::vector<tasks::Task<>> channels;
    channels.push_back(TweenAsync(&grading.colorFilter.r, target.r, duration));
    channels.push_back(TweenAsync(&grading.colorFilter.g, target.g, duration));
    channels.push_back(TweenAsync(&grading.colorFilter.b, target.b, duration));
    grading.colorFilter.a = 1;
    tasks::Task<> all = tasks::WhenAll(std::move(channels));
    co_await all;
}

tasks::Task<> ScenarioEffectView::DeactivateAllAsync(float duration) {
    auto self = Self<ScenarioEffectView>();
    std::vector<tasks::Task<>> fades;
    fades.push_back(BloomAsync(0, duration, Fade::Out));
    fades.push_back(BlurAsync(0, duration, Fade::Out));
    fades.push_back(ColorGradeAsync(0, "", duration, Fade::Out));
    tasks::Task<> all = tasks::WhenAll(std::move(fades));
    co_await all;
    // Disabling before the fades have ended would make the picture jump. The profile is fetched
    // again because the wait may have spanned many frames.
    engine::PostProcessProfile& profile = Profile();
    profile.bloom.enabled = false;
    profile.depthOfField.enabled = false;
    profile.colorGrading.enabled = false;
}

void ScenarioEffectView::Describe(engine::ComponentType<ScenarioEffectView>& type) {
    type.Exposes<IScenarioEffectView>().Field("postProcessVolume", &ScenarioEffectView::_postProcessVolume);
}

}  // namespace vt
