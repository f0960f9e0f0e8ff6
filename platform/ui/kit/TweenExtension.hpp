#pragma once
// Fades of a widget's alpha: an image's colour alpha, a canvas group's alpha or
// a text's colour alpha, from where it is to `endValue` over `duration` seconds
// with an ease, returned already playing and linked to the widget's object. A
// duration of 0 sets the alpha at once.

#include <memory>

#include "engine/anim/Ease.hpp"

namespace vt::engine {
class Tween;
}

namespace vt::ui {

class CanvasGroup;
class Graphic;

class TweenExtension {
public:
    static std::shared_ptr<engine::Tween> FadeAlpha(Graphic& target, float duration, float endValue,
                                                    engine::Ease ease = engine::Ease::OutQuad);
    static std::shared_ptr<engine::Tween> FadeAlpha(CanvasGroup& target, float duration, float endValue,
                                                    engine::Ease ease = engine::Ease::OutQuad);
};

}  // namespace vt::ui
