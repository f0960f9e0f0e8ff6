#pragma once
// The scroll position of a snapping list whose cells lay themselves out by
// where they stand (a carousel of months or pages): a position in items, from
// 0 (the first item selected) to count - 1. A finger dragging across the
// viewport moves it; letting go eases to the nearest item. ScrollTo eases to an
// item and makes it the selection at once. The list hears every position
// (OnValueChanged) and every new selection (OnSelectionChanged).
//
// The scroller sits on the viewport object, which needs a raycast target (a
// clear Image) so that drags between the cells reach it.

#include <functional>
#include <memory>

#include "engine/anim/Ease.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "ui/events/PointerHandlers.hpp"

namespace vt::engine {
class Tween;
}

namespace vt::ui {

class Scroller : public engine::Component,
                 public IPointerDownHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    float Position() const { return _position; }
    int TotalCount() const { return _totalCount; }
    // The number of items; the position is kept within them.
    void SetTotalCount(int count);
    void OnValueChanged(std::function<void(float)> callback) { _onValueChanged = std::move(callback); }
    void OnSelectionChanged(std::function<void(int)> callback) { _onSelectionChanged = std::move(callback); }

    // Eases to item `index` over `seconds` (at once for 0 or less), selecting it
    // first. An item outside the list is clamped into it.
    void ScrollTo(int index, float seconds, engine::Ease ease = engine::Ease::OutCubic);
    // Stands on item `index` at once.
    void JumpTo(int index);
    bool IsScrolling() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    static void Describe(engine::ComponentType<Scroller>& type);

protected:
    void OnDestroy() override;

private:
    void SetPosition(float position);
    void Select(int index);
    void StopTween();
    int Clamp(int index) const;

    // Canvas units a finger moves for one item.
    float _viewportSize = 400;
    bool _vertical = false;
    bool _snap = true;
    float _snapSeconds = 0.3F;
    engine::Ease _snapEase = engine::Ease::OutCubic;

    float _position = 0;
    int _totalCount = 0;
    std::shared_ptr<engine::Tween> _tween;
    std::function<void(float)> _onValueChanged;
    std::function<void(int)> _onSelectionChanged;
};

}  // namespace vt::ui
