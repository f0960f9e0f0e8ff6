/*
 * Tracks a scroll position measured in items, so 2.5 is halfway between items 2 and 3, and reports
 * it through callbacks without moving any object itself. Pointer drags and tweens change the
 * position through SetPosition, while Select reports the item that is or will be settled on. A
 * touch stops a running tween, and the end of a drag starts a new one if snapping is on.
 */
#include "ui/views/Scroller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/UiFieldCodecs.hpp"

namespace vt::ui {

// An empty list gives 0, so callers still get an index although no item has it.
int Scroller::Clamp(int index) const {
    return std::clamp(index, 0, std::max(0, _totalCount - 1));
}

// A shorter list pulls the position back to its last item, and the listener hears of it.
void Scroller::SetTotalCount(int count) {
    _totalCount = std::max(0, count);
    const float last = static_cast<float>(std::max(0, _totalCount - 1));
    if (_position > last) {
        SetPosition(last);
    }
}

bool Scroller::IsScrolling() const {
    return _tween != nullptr && _tween->IsActive();
}

void Scroller::SetPosition(float position) {
    _position = position;
    if (_onValueChanged) {
        _onValueChanged(_position);
    }
}

// Nothing is remembered here, so choosing the same item twice reports it twice.
void Scroller::Select(int index) {
    if (_onSelectionChanged) {
        _onSelectionChanged(index);
    }
}

void Scroller::StopTween() {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
}

void Scroller::JumpTo(int index) {
    StopTween();
    const int target = Clamp(index);
    Select(target);
    SetPosition(static_cast<float>(target));
}

// The selection is reported at once, before the position starts to move. Without a duration, or
// when the component is no longer alive, it jumps instead.
void Scroller::ScrollTo(int index, float seconds, engine::Ease ease) {
    if (seconds <= 0 || !IsAlive()) {
        JumpTo(index);
        return;
    }
    StopTween();
    const int target = Clamp(index);
    Select(target);
    // Held weakly so that the tween does not keep the scroller alive.
    std::weak_ptr<Scroller> weak = Self<Scroller>();
    _tween = Services().Tweens().Float(
        [weak] {
            const auto scroller = weak.lock();
            return scroller ? scroller->_position : 0.0F;
        },
        [weak](float value) {
            if (const auto scroller = weak.lock()) {
                scroller->SetPosition(value);
            }
        },
        static_cast<float>(target), seconds);
    _tween->SetEase(ease).SetLink(Owner().Handle());
}

void Scroller::OnPointerDown(PointerEventData&) {
    // A finger on a list that is still easing holds it where it stands.
    StopTween();
}

void Scroller::OnBeginDrag(PointerEventData&) {
    StopTween();
}

void Scroller::OnDrag(PointerEventData& data) {
    const float scale = Owner().GetTransform().Rect().canvasScale;
    // Converts the movement to canvas units, then to items by the viewport size. A horizontal drag
    // of -120 at scale 2 is 60 units, which in a viewport of 300 is 0.2 items.
    const float units = (_vertical ? data.delta.y : -data.delta.x) / (scale > 0 ? scale : 1);
    const float last = static_cast<float>(std::max(0, _totalCount - 1));
    // A finger moving left shows later items (moving up, in a vertical list).
    SetPosition(std::clamp(_position + units / std::max(_viewportSize, 1.0F), 0.0F, last));
}

// Without snapping the position stays between items, and only the nearest one is reported as
// selected.
void Scroller::OnEndDrag(PointerEventData&) {
    const int nearest = Clamp(static_cast<int>(std::lround(_position)));
    if (_snap) {
        ScrollTo(nearest, _snapSeconds, _snapEase);
    } else {
        Select(nearest);
    }
}

void Scroller::OnDestroy() {
    StopTween();
    // Dropping the callbacks also releases whatever they captured.
    _onValueChanged = nullptr;
    _onSelectionChanged = nullptr;
}

void Scroller::Describe(engine::ComponentType<Scroller>& type) {
    type.Field("viewportSize", &Scroller::_viewportSize)
        .Field("vertical", &Scroller::_vertical)
        .Field("snap", &Scroller::_snap)
        .Field("snapSeconds", &Scroller::_snapSeconds)
        .Field("snapEase", &Scroller::_snapEase);
}

}  // namespace vt::ui
