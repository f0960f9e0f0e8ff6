#pragma once
// The overlay that blocks input while a save runs. Shown with its "saving"
// text, whose characters slide 100 units to the left one after another (2 s
// each, 0.1 s apart); shown clear (a transparent mask, no text) for the saves
// the player should not notice (the 10-second auto-save, saves inside an
// event), which still block taps. Hiding stops the slide where it stands.
//
// A hide that comes before a show has started its slide cancels that slide, so
// a quick save never leaves characters moving under a hidden overlay.

#include <cstdint>
#include <memory>
#include <vector>

#include "adapters/presenters/save/ISaveWaitingView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {
class Tween;
}
namespace vt::ui {
class Image;
class Text;
class UiView;
}  // namespace vt::ui

namespace vt {

class SaveWaitingView final : public engine::Component, public ISaveWaitingView {
public:
    static constexpr float SlideDistance = 100;
    static constexpr float SlideSeconds = 2;
    static constexpr float SlideStagger = 0.1F;

    void Show() override;
    void ClearMaskShow() override;
    void Hide() override;

    std::size_t RunningSlides() const;

    static void Describe(engine::ComponentType<SaveWaitingView>& type);

protected:
    void OnStart() override;

private:
    tasks::Task<> SlideTextAsync(std::uint64_t showing);
    void StopSlides();
    void SetMaskColor(engine::Color color);

    engine::ComponentHandle<ui::UiView> _waitingPopup;
    engine::ComponentHandle<ui::Text> _savingText;
    engine::ComponentHandle<ui::Image> _waitingMaskImage;
    engine::Color _maskColor{0, 0, 0, 0.5F};
    bool _haveMaskColor = false;
    std::vector<std::shared_ptr<engine::Tween>> _tweens;
    std::uint64_t _showing = 0;
};

}  // namespace vt
