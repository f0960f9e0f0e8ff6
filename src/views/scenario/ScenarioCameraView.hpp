#pragma once
// The colour fade over the scenario camera's picture, in a dark violet grey
// ("#2E2930"): the sleep transition covers the picture and uncovers it. The
// fade is made on first use at full strength, so the first uncover after the
// start reveals the picture from fully covered.
//
// A component on the scenario camera's object, bound as IScenarioCameraView.

#include "adapters/presenters/scenario/IScenarioCameraView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/render/ColorFade.hpp"

namespace vt {

class ScenarioCameraView final : public engine::Component, public IScenarioCameraView {
public:
    static constexpr const char* FadeColor = "#2E2930";

    tasks::Task<> FadeInAsync(float duration) override { return FadeAsync(1, duration); }
    tasks::Task<> FadeOutAsync(float duration) override { return FadeAsync(0, duration); }

    engine::ColorFade* ColorFade() const { return _colorFade.Get(); }

    static void Describe(engine::ComponentType<ScenarioCameraView>& type);

private:
    tasks::Task<> FadeAsync(float strength, float duration);

    engine::ComponentHandle<engine::ColorFade> _colorFade;
};

}  // namespace vt
