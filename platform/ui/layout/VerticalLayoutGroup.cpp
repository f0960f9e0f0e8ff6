/*
 * Walks the active children in order and gives each a slot below the previous one, with a cursor
 * counting the canvas units used from the top. The owner's own screenRect must be laid out first,
 * because the available width comes from it. The children need laying out afterwards, since only
 * their anchors and offsets are written here.
 */
#include "ui/layout/VerticalLayoutGroup.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/text/TextFieldCodecs.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::ui {

void VerticalLayoutGroup::Arrange(UiSystem& ui) {
    engine::GameObject& owner = Owner();
    const engine::RectData& own = owner.GetTransform().Rect();
    const float scale = own.canvasScale > 0 ? own.canvasScale : 1;
    const float width = own.screenRect.width / scale;
    float cursor = _paddingTop;
    bool first = true;
    for (const auto& child : owner.Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        // Spacing goes between active children only, so a hidden child leaves no gap.
        if (!first) {
            cursor += _spacing;
        }
        first = false;
        RectTransform rect(*child);
        engine::RectData& data = rect.Data();
        // Its height before the group moves its anchors.
        float height = data.anchorMin.y == data.anchorMax.y ? data.sizeDelta.y : rect.Size().y;
        // With equal anchors sizeDelta is the size itself; stretched ones need the last laid-out
        // size. Once arranged, a child has equal anchors, so later passes take sizeDelta.
        float childWidth = data.anchorMin.x == data.anchorMax.x ? data.sizeDelta.x : rect.Size().x;
        if (_childControlWidth) {
            childWidth = width - _paddingLeft - _paddingRight;
        }
        float left = _paddingLeft;
        // Zero when the group controls the width, so alignment then changes nothing. It is
        // negative for a child wider than the group, which when centred sticks out equally on both
        // sides of the padded area.
        const float room = width - _paddingLeft - _paddingRight - childWidth;
        // Only the horizontal part of the alignment counts; the stack starts at the top whatever
        // the vertical part says.
        switch (_childAlignment) {
            case TextAnchor::UpperCenter:
            case TextAnchor::MiddleCenter:
            case TextAnchor::LowerCenter: left += room / 2; break;
            case TextAnchor::UpperRight:
            case TextAnchor::MiddleRight:
            case TextAnchor::LowerRight: left += room; break;
            default: break;
        }
        data.present = true;
        // Both anchors at the parent's top-left corner make the offsets below plain distances from
        // it, with y negative going down.
        data.anchorMin = {0, 1};
        data.anchorMax = {0, 1};
        if (_childControlHeight) {
            if (auto* text = child->Get<Text>(); text != nullptr && text->Enabled()) {
                // The text's height at the width it is about to get.
                height = text->PreferredHeight(ui, childWidth * scale, scale);
            }
        }
        // Each call keeps the other corner, so both are needed to replace the old rectangle. With
        // top padding 10, spacing 5 and heights 40 and 20, the children span -10 to -50 and -55 to
        // -75.
        rect.SetOffsetMin({left, -(cursor + height)});
        rect.SetOffsetMax({left + childWidth, -cursor});
        cursor += height;
    }
    // With no active children this is just the top and bottom padding.
    _contentHeight = cursor + _paddingBottom;
}

void VerticalLayoutGroup::Describe(engine::ComponentType<VerticalLayoutGroup>& type) {
    type.Field("paddingLeft", &VerticalLayoutGroup::_paddingLeft)
        .Field("paddingRight", &VerticalLayoutGroup::_paddingRight)
        .Field("paddingTop", &VerticalLayoutGroup::_paddingTop)
        .Field("paddingBottom", &VerticalLayoutGroup::_paddingBottom)
        .Field("spacing", &VerticalLayoutGroup::_spacing)
        .Field("childControlWidth", &VerticalLayoutGroup::_childControlWidth)
        .Field("childControlHeight", &VerticalLayoutGroup::_childControlHeight)
        .Field("childAlignment", &VerticalLayoutGroup::_childAlignment);
}

}  // namespace vt::ui
