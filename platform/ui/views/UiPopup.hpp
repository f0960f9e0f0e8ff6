#pragma once
// A view in front of everything else on its canvas: it grows in and shrinks out
// unless its file says otherwise, and while it is up its blocker (the object's
// own full-screen picture, if any) keeps taps from the screen behind.

#include "ui/views/UiView.hpp"

namespace vt::ui {

class UiPopup : public UiView {
public:
    UiPopup() {
        _show = {TransitionKind::Scale, 0.2F, engine::Ease::OutBack, {0, 0}};
        _hide = {TransitionKind::Scale, 0.15F, engine::Ease::InQuad, {0, 0}};
        _startVisible = false;
    }

    static void Describe(engine::ComponentType<UiPopup>& type) { DescribeView(type); }
};

}  // namespace vt::ui
