#pragma once
// The mechanics of a recycling list: a viewport (its own rectangle, masked), a
// content object that moves, and only as many cells as the viewport can show
// plus one, handed new item indexes as the list scrolls. Dragging scrolls it;
// with snapping on, the end of a drag eases to the nearest cell. UpdatePosition
// sets the scroll from 0 (first item) to 1 (last), ScrollTo eases to an item.
// ScrollList<Item, Context> adds the items; its cells implement ScrollListCell.
//
// Cells are made from a template file (the "cellTemplate" key) or by a factory
// the view sets.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "ui/events/PointerHandlers.hpp"

namespace vt::engine {
class GameObject;
class Transform;
class Tween;
}  // namespace vt::engine

namespace vt::ui {

class ScrollListBase : public engine::Component,
                       public IPointerDownHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    using CellFactory = std::function<engine::GameObject*(engine::Transform& parent)>;

    void SetCellFactory(CellFactory factory) { _factory = std::move(factory); }
    void SetCellSize(float size) { _cellSize = size; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetSnap(bool snap) { _snap = snap; }
    int ItemCount() const { return _itemCount; }

    // 0 shows the first item at the start, 1 the last at the end.
    void UpdatePosition(float normalized);
    float NormalizedPosition() const;
    // Scroll distance from the start, canvas units.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    // Eases so the item stands at the start (or as near as the end allows).
    void ScrollTo(int index, float seconds, engine::Ease ease = engine::Ease::OutQuad);
    // The item nearest the start now.
    int NearestIndex() const;
    // The cells made so far (recycled, never more than the viewport needs).
    const std::vector<engine::ObjectHandle>& Cells() const { return _cells; }

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    template <class T>
    static void DescribeList(engine::ComponentType<T>& type) {
        type.Field("content", static_cast<engine::ObjectHandle T::*>(&T::_content))
            .Field("cellTemplate", static_cast<std::string T::*>(&T::_cellTemplate))
            .Field("cellSize", static_cast<float T::*>(&T::_cellSize))
            .Field("spacing", static_cast<float T::*>(&T::_spacing))
            .Field("vertical", static_cast<bool T::*>(&T::_vertical))
            .Field("snap", static_cast<bool T::*>(&T::_snap))
            .Field("snapSeconds", static_cast<float T::*>(&T::_snapSeconds));
    }
    // Shows item `index` in `cell`.
    virtual void UpdateCell(engine::GameObject& cell, int index) = 0;
    // Sets the number of items and shows them all anew.
    void SetItemCount(int count);
    void LateUpdate() override;
    void OnDestroy() override;

    engine::ObjectHandle _content;
    std::string _cellTemplate;
    float _cellSize = 100;
    float _spacing = 0;
    bool _vertical = true;
    bool _snap = false;
    float _snapSeconds = 0.2F;

private:
    float Pitch() const { return _cellSize + _spacing; }
    float ViewportLength() const;
    engine::GameObject* Content();
    engine::GameObject* MakeCell(engine::GameObject& content);
    void SetOffset(float offset);
    void Refresh(bool all);
    void StopTween();

    CellFactory _factory;
    int _itemCount = 0;
    float _offset = 0;
    std::vector<engine::ObjectHandle> _cells;
    std::vector<int> _shown;  // the item index each cell shows (-1: none)
    std::shared_ptr<engine::Tween> _tween;
    bool _dirty = true;
    bool _warnedTemplate = false;
};

}  // namespace vt::ui
