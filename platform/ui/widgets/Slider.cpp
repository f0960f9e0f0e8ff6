/*
 * Maps a value in a range to a position along a rectangle and back. A press or drag becomes a
 * share from 0 to 1, then a value, and goes through SetValue, which clamps it, moves the fill and
 * handle and announces a real change. ShowValue works the other way, turning the stored value into
 * anchors, so the layout places both parts at any slider size.
 */
#include "ui/widgets/Slider.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "ui/layout/RectTransform.hpp"

namespace vt::engine {
template <>
struct FieldCodec<ui::SliderDirection> {
    static void Read(const nlohmann::json& value, ui::SliderDirection& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::SliderDirection>, 4> names{{
            {"LeftToRight", ui::SliderDirection::LeftToRight},
            {"RightToLeft", ui::SliderDirection::RightToLeft},
            {"BottomToTop", ui::SliderDirection::BottomToTop},
            {"TopToBottom", ui::SliderDirection::TopToBottom},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
}  // namespace vt::engine

namespace vt::ui {

float Slider::Clamp(float value) const {
    // The range may be given backwards, with the minimum above the maximum; std::clamp needs its
    // bounds in order.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    // NaN and both infinities become the low end, so a bad number never reaches the stored value
    // or the anchors.
    if (!std::isfinite(value)) {
        value = low;
    }
    value = std::clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value, bool notify) {
    const float clamped = Clamp(value);
    // Compared after clamping, so dragging on past the end, or within one whole-number step, does
    // not call the handlers again.
    const bool changed = clamped != _value;
    _value = clamped;
    ShowValue();
    if (changed && notify) {
        const auto self = Self<Slider>();
        _onValueChanged.Invoke(_value);
        _changed.OnNext(_value);
    }
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Both ends are set before the value is clamped, so it is not cut against a half-updated
    // range. Handlers run if the new range moves the value.
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it reads as 0.
    if (_maxValue == _minValue) {
        return 0;
    }
    // Also works for a backwards range: from 10 to 0, a value of 7.5 gives -2.5 / -10, which is
    // 0.25.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0F, 1.0F);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0F, 1.0F));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) {
        // A press anywhere on the slider moves the value there at once, without waiting for a
        // drag.
        SetFromPointer(data.position);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) {
        SetFromPointer(data.position);
    }
}

void Slider::SetFromPointer(engine::Vector2 position) {
    const engine::RectF rect = Owner().GetTransform().Rect().screenRect;
    float t = 0;
    // Measures from the end where the value is lowest. For RightToLeft with x from 100 to 300, a
    // pointer at 250 gives 50 / 200, or 0.25; in a range of 0 to 10 that is 2.5, stored as 3 with
    // whole numbers. A rectangle without size gives 0, and a pointer outside is clamped by
    // SetNormalizedValue.
    switch (_direction) {
        case SliderDirection::LeftToRight: t = rect.width > 0 ? (position.x - rect.x) / rect.width : 0; break;
        case SliderDirection::RightToLeft: t = rect.width > 0 ? (rect.XMax() - position.x) / rect.width : 0; break;
        case SliderDirection::BottomToTop: t = rect.height > 0 ? (position.y - rect.y) / rect.height : 0; break;
        case SliderDirection::TopToBottom:
            t = rect.height > 0 ? (rect.YMax() - position.y) / rect.height : 0;
            break;
    }
    SetNormalizedValue(t);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a loaded value into the range without calling the handlers.
    _value = Clamp(_value);
    ShowValue();
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    const bool horizontal =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    const bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    if (engine::GameObject* fill = _fillRect.Get()) {
        RectTransform rect(*fill);
        // The fill spans the whole parent across the slider and is cut only along it. For
        // TopToBottom at 0.25, min.y is 0.75 and max.y is 1, which covers the top quarter.
        engine::Vector2 min{0, 0};
        engine::Vector2 max{1, 1};
        if (horizontal) {
            (reversed ? min.x : max.x) = reversed ? 1 - t : t;
        } else {
            (reversed ? min.y : max.y) = reversed ? 1 - t : t;
        }
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
    }
    if (engine::GameObject* handle = _handleRect.Get()) {
        RectTransform rect(*handle);
        const float at = reversed ? 1 - t : t;
        // The handle keeps its own anchors across the slider. Along it both anchors meet at one
        // point, so it moves with the value without being stretched by the parent.
        engine::Vector2 min = rect.AnchorMin();
        engine::Vector2 max = rect.AnchorMax();
        if (horizontal) {
            min.x = max.x = at;
        } else {
            min.y = max.y = at;
        }
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
    }
}

void Slider::Describe(engine::ComponentType<Slider>& type) {
    DescribeSelectable(type);
    type.Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("value", &Slider::_value)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("direction", &Slider::_direction)
        .Field("fillRect", &Slider::_fillRect)
        .Field("handleRect", &Slider::_handleRect)
        .Field("onValueChanged", &Slider::_onValueChanged)
        .Handler<&Slider::SetValueHandler>("SetValue");
}

}  // namespace vt::ui
