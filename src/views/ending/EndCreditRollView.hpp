#pragma once
// The end credits: three pairs of notes from the text table, each note fading
// in over 1.5 s, standing for 0.5 s and fading out over 1.5 s, the top-left
// note of a pair before the bottom-right one (21 s for the three pairs). The
// skip button can be pressed only while the notes play; a skip ends the roll at
// once and the view hides as after the last note. The background gradient
// sweeps while the view's object is enabled.

#include <string>

#include "adapters/presenters/ending/IEndCreditRollView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "tasks/Cancellation.hpp"
#include "views/ending/GradientAnimation.hpp"

namespace vt::ui {
class Button;
class GradientView;
class Text;
class UiView;
}  // namespace vt::ui

namespace vt {

class EndCreditRollView final : public engine::Component, public IEndCreditRollView {
public:
    static constexpr float FadeSeconds = 1.5F;
    static constexpr int HoldMilliseconds = 500;

    tasks::Task<> PlayMovieAsync() override;

    static void Describe(engine::ComponentType<EndCreditRollView>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    tasks::Task<> ShowNoteAsync(std::string leftTopNote, std::string rightBottomNote);
    tasks::Task<> ShowOneNoteAsync(engine::ComponentHandle<ui::Text> text, std::string note,
                                   tasks::CancellationToken token);

    engine::ComponentHandle<ui::UiView> _uiView;
    engine::ComponentHandle<ui::Text> _leftTopText;
    engine::ComponentHandle<ui::Text> _rightBottomText;
    engine::ComponentHandle<ui::Button> _skipButton;
    engine::ComponentHandle<ui::GradientView> _gradientEffect;
    tasks::CancellationTokenSource _cancellationTokenSource;
    GradientAnimation _gradient;
};

}  // namespace vt
