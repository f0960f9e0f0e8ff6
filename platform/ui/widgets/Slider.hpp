#pragma once
// A value between min and max set by pressing or dragging along the widget (the
// volume sliders): the fill stretches to the value and the handle stands at
// it; whole numbers round the value; every change calls the scene's
// onValueChanged handlers and publishes the value.

#include "engine/core/HandlerList.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "ui/widgets/Selectable.hpp"

namespace vt::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); a change is announced unless `notify` is false.
    void SetValue(float value, bool notify = true);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value) { _wholeNumbers = value; }
    // 0 at min, 1 at max.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    rx::Observable<float> OnValueChangedObservable() const { return _changed.AsObservable(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    static void Describe(engine::ComponentType<Slider>& type);

protected:
    void OnEnable() override;

private:
    float Clamp(float value) const;
    void SetFromPointer(engine::Vector2 position);
    void ShowValue();
    void SetValueHandler(float value) { SetValue(value); }

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    engine::ObjectHandle _fillRect;
    engine::ObjectHandle _handleRect;
    engine::HandlerList _onValueChanged;
    rx::Subject<float> _changed;
};

}  // namespace vt::ui
