#pragma once
// Stacks the active children of its object from the top down, with padding and
// spacing: each child keeps its height (or takes its text's height when the
// group controls heights) and stretches across the width, or keeps its width and
// is aligned left, centre or right. The layout pass arranges the children just
// before it lays them out, every frame, so texts that grow push the rest down.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "ui/text/TextLayout.hpp"

namespace vt::ui {

class UiSystem;

class VerticalLayoutGroup : public engine::Component {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetPadding(float left, float right, float top, float bottom) {
        _paddingLeft = left;
        _paddingRight = right;
        _paddingTop = top;
        _paddingBottom = bottom;
    }
    void SetChildControlWidth(bool value) { _childControlWidth = value; }
    void SetChildControlHeight(bool value) { _childControlHeight = value; }
    // The height the stacked children need, canvas units (after the last arrangement).
    float ContentHeight() const { return _contentHeight; }

    // Positions the children (the layout pass calls this).
    void Arrange(UiSystem& ui);

    static void Describe(engine::ComponentType<VerticalLayoutGroup>& type);

private:
    float _paddingLeft = 0;
    float _paddingRight = 0;
    float _paddingTop = 0;
    float _paddingBottom = 0;
    float _spacing = 0;
    bool _childControlWidth = true;
    bool _childControlHeight = false;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    float _contentHeight = 0;
};

}  // namespace vt::ui
