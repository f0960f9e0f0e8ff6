/*
 * Scrolls a long list with a small pool of cells. Dragging, easing and UpdatePosition all end in
 * SetOffset, which clamps the offset and calls Refresh. Refresh moves the content, makes cells
 * while the pool is too small, and gives each cell its item, calling UpdateCell only where the
 * item changed or everything is to be shown anew. LateUpdate calls Refresh every frame, so changes
 * in the viewport are picked up without an event. The cell handles and the item index each cell
 * shows are parallel vectors and must grow together.
 */
#include "ui/views/ScrollListBase.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneDescription.hpp"
#include "engine/core/SceneFileReader.hpp"
#include "log/Log.hpp"
#include "ui/layout/RectTransform.hpp"

namespace vt::ui {

float ScrollListBase::ViewportLength() const {
    const RectTransform rect(Owner());
    const engine::Vector2 size = rect.Size();
    return _vertical ? size.y : size.x;
}

// There is no spacing after the last item. Ten items of 100 with spacing 10 are 1090 long, so a
// viewport of 400 leaves 690 to scroll. A list shorter than its viewport gives 0.
float ScrollListBase::MaxOffset() const {
    if (_itemCount <= 0) {
        return 0;
    }
    const float length = static_cast<float>(_itemCount) * Pitch() - _spacing;
    return std::max(0.0F, length - ViewportLength());
}

void ScrollListBase::UpdatePosition(float normalized) {
    StopTween();
    SetOffset(std::clamp(normalized, 0.0F, 1.0F) * MaxOffset());
}

// A list too short to scroll reports 0, which also avoids a division by zero.
float ScrollListBase::NormalizedPosition() const {
    const float max = MaxOffset();
    return max > 0 ? _offset / max : 0;
}

// Rounds to the closest item start: an offset of 170 with a pitch of 110 gives item 2.
int ScrollListBase::NearestIndex() const {
    if (Pitch() <= 0 || _itemCount <= 0) {
        return 0;
    }
    return std::clamp(static_cast<int>(std::lround(_offset / Pitch())), 0, _itemCount - 1);
}

void ScrollListBase::ScrollTo(int index, float seconds, engine::Ease ease) {
    StopTween();
    // Items near the end cannot reach the start of the viewport. With a pitch of 110 and a maximum
    // of 690, item 9 would stand at 990 and the target becomes 690. An index past the last item
    // ends there too.
    const float target = std::clamp(static_cast<float>(std::max(index, 0)) * Pitch(), 0.0F, MaxOffset());
    if (seconds <= 0) {
        SetOffset(target);
        return;
    }
    // The tween's callbacks hold the list weakly, so an easing under way does not keep it alive.
    // The previous tween was stopped above; otherwise two would write the offset.
    std::weak_ptr<ScrollListBase> weak = Self<ScrollListBase>();
    _tween = Services().Tweens().Float(
        [weak] {
            const auto list = weak.lock();
            return list ? list->_offset : 0.0F;
        },
        [weak](float value) {
            if (const auto list = weak.lock()) {
                list->SetOffset(value);
            }
        },
        target, seconds);
    _tween->SetEase(ease).SetLink(Owner().Handle());
}

void ScrollListBase::StopTween() {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
}

void ScrollListBase::OnPointerDown(PointerEventData&) {
    // A finger on a list that is still easing holds it where it is.
    StopTween();
}

void ScrollListBase::OnBeginDrag(PointerEventData&) {
    StopTween();
}

void ScrollListBase::OnDrag(PointerEventData& data) {
    const float scale = Owner().GetTransform().Rect().canvasScale;
    // The offset is in canvas units, so the pointer's movement is divided by the canvas scale: 30
    // at scale 2 scrolls by 15.
    const float k = scale > 0 ? 1 / scale : 1;
    // A finger moving up shows later items; moving left does in a horizontal list.
    SetOffset(_offset + (_vertical ? data.delta.y : -data.delta.x) * k);
}

void ScrollListBase::OnEndDrag(PointerEventData&) {
    if (_snap) {
        ScrollTo(NearestIndex(), _snapSeconds, engine::Ease::OutQuad);
    }
}

void ScrollListBase::SetOffset(float offset) {
    const float clamped = std::clamp(offset, 0.0F, MaxOffset());
    if (clamped != _offset) {
        _offset = clamped;
    }
    Refresh(false);
}

// Keeps the scroll place where it can and pulls it back only if the list became too short for it.
// Every shown index is cleared because the same index may now stand for a different item.
void ScrollListBase::SetItemCount(int count) {
    _itemCount = std::max(count, 0);
    _offset = std::clamp(_offset, 0.0F, MaxOffset());
    std::fill(_shown.begin(), _shown.end(), -1);
    // Set before Refresh, which can return early without showing anything; LateUpdate then tries
    // the full refresh again.
    _dirty = true;
    Refresh(true);
}

void ScrollListBase::LateUpdate() {
    // The viewport may have been laid out anew (first frame, screen change).
    Refresh(_dirty);
}

void ScrollListBase::OnDestroy() {
    StopTween();
}

// Uses the configured object, else the first child, else the list's own object.
engine::GameObject* ScrollListBase::Content() {
    if (engine::GameObject* content = _content.Get()) {
        return content;
    }
    return Owner().Children().empty() ? &Owner() : Owner().Children().front().get();
}

// A factory takes precedence over the template. Failure returns null, and since Refresh asks again
// every frame while cells are needed, one shared flag limits the warnings to the first.
engine::GameObject* ScrollListBase::MakeCell(engine::GameObject& content) {
    if (_factory) {
        return _factory(content.GetTransform());
    }
    if (_cellTemplate.empty()) {
        if (!_warnedTemplate) {
            log::Warning("{}: a scroll list without a cell template or factory shows nothing", Owner().Path());
            _warnedTemplate = true;
        }
        return nullptr;
    }
    const std::optional<std::string> text = Services().Assets().ReadText(_cellTemplate);
    if (!text) {
        if (!_warnedTemplate) {
            log::Warning("{}: cell template '{}' not found", Owner().Path(), _cellTemplate);
            _warnedTemplate = true;
        }
        return nullptr;
    }
    try {
        const engine::SceneTemplate cell = engine::SceneFileReader::ReadTemplate(*text, _cellTemplate);
        return Owner().OwnerScene().Instantiate(cell, &content.GetTransform());
    } catch (const std::exception& error) {
        if (!_warnedTemplate) {
            log::Warning("{}: cell template '{}' is broken: {}", Owner().Path(), _cellTemplate, error.what());
            _warnedTemplate = true;
        }
        return nullptr;
    }
}

// With all set, every visible cell gets its item again, even if its index is the same.
void ScrollListBase::Refresh(bool all) {
    engine::GameObject* content = Content();
    if (content == nullptr || !IsAlive()) {
        return;
    }
    const float viewport = ViewportLength();
    const float pitch = Pitch();
    if (pitch <= 0) {
        return;
    }
    // The content moves; cells stand at their item's place within it.
    RectTransform contentRect(*content);
    // When the list is its own content it must not be resized here, because its rectangle is also
    // the viewport being measured.
    if (content != &Owner()) {
        // Vertical content hangs from the top edge and spans the width, so a growing offset moves
        // it up; horizontal content starts at the left edge and moves left.
        contentRect.SetAnchorMin(_vertical ? engine::Vector2{0, 1} : engine::Vector2{0, 0});
        contentRect.SetAnchorMax(_vertical ? engine::Vector2{1, 1} : engine::Vector2{0, 1});
        contentRect.SetPivot({0, 1});
        const float length = std::max(0.0F, static_cast<float>(_itemCount) * pitch - _spacing);
        contentRect.SetSizeDelta(_vertical ? engine::Vector2{0, length} : engine::Vector2{length, 0});
        contentRect.SetAnchoredPosition(_vertical ? engine::Vector2{0, _offset} : engine::Vector2{-_offset, 0});
    }
    // The extra cell covers the case of items partly visible at both ends. A viewport of 400 with
    // a pitch of 110 needs 4 + 1 = 5 cells, or fewer if there are fewer items.
    const int needed = std::min(_itemCount, static_cast<int>(std::ceil(viewport / pitch)) + 1);
    while (static_cast<int>(_cells.size()) < needed) {
        engine::GameObject* cell = MakeCell(*content);
        // Carries on with the cells already made.
        if (cell == nullptr) {
            break;
        }
        _cells.push_back(cell->Handle());
        _shown.push_back(-1);
    }
    const int first = std::clamp(static_cast<int>(std::floor(_offset / pitch)), 0, std::max(0, _itemCount - 1));
    for (std::size_t k = 0; k < _cells.size(); ++k) {
        engine::GameObject* cell = _cells[k].Get();
        if (cell == nullptr) {
            continue;
        }
        // Each cell keeps its slot modulo the pool, so a scroll by one cell
        // refreshes one cell, not all of them.
        const int pool = static_cast<int>(_cells.size());
        const int slot = static_cast<int>(k);
        // The remainder of a negative number is negative in C++, hence the second addition and
        // remainder. With 5 cells and first item 7, slot 2 shows item 7 and slot 1 item 11. Once
        // the first item is 8, slot 2 moves on to item 12 and the other slots keep theirs.
        const int index = first + (((slot - first) % pool) + pool) % pool;
        const bool visible = index < _itemCount && static_cast<int>(k) < needed;
        cell->SetActive(visible);
        if (!visible) {
            // Forgetting the item makes the cell fill itself again when it next becomes visible.
            _shown[k] = -1;
            continue;
        }
        RectTransform rect(*cell);
        const float at = static_cast<float>(index) * pitch;
        if (_vertical) {
            rect.SetAnchorMin({0, 1});
            rect.SetAnchorMax({1, 1});
            rect.SetPivot({0, 1});
            rect.SetSizeDelta({0, _cellSize});
            rect.SetAnchoredPosition({0, -at});
        } else {
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({0, 1});
            rect.SetPivot({0, 0});
            rect.SetSizeDelta({_cellSize, 0});
            rect.SetAnchoredPosition({at, 0});
        }
        if (all || _shown[k] != index) {
            _shown[k] = index;
            UpdateCell(*cell, index);
        }
    }
    _dirty = false;
}

}  // namespace vt::ui
