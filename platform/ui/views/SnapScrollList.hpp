#pragma once
// A carousel of cells that lay themselves out by where they stand: the list
// keeps a small pool of cells made from a template and, as its Scroller moves,
// hands each visible item's cell its item (UpdateContent) and its place from 0
// to 1 across the list (UpdatePosition; `scrollOffset`, 0.5 by default, is the
// place of the item the scroller stands on, and neighbours stand
// `cellInterval` apart). Items whose place falls outside 0 to 1 have no cell.
//
// SelectableScrollList adds the selection the calendar and the picture guide
// share: a tap on a cell, a snap after a drag or SelectCell makes an item the
// selected one, every visible cell is refreshed, and the list eases there.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "ui/kit/Prefab.hpp"
#include "ui/views/Scroller.hpp"
#include "ui/widgets/Button.hpp"

namespace vt::ui {

// What the cells of a selectable list share with it.
struct SelectionContext {
    // -1 until the first selection.
    int SelectedIndex = -1;
    // Set by the list; a cell calls it with its index when tapped.
    std::function<void(int)> OnCellClicked;
};

template <class Item, class Context>
class SnapScrollCell : public engine::Component {
public:
    virtual void UpdateContent(const Item& item) = 0;
    // 0 to 1 across the list; the item the scroller stands on is at the list's
    // scroll offset (0.5 by default).
    virtual void UpdatePosition(float position) = 0;
    int Index() const { return _index; }
    const std::shared_ptr<Context>& GetContext() const { return _context; }

    // Called by the list.
    void Attach(int index, std::shared_ptr<Context> context) {
        _index = index;
        _context = std::move(context);
    }

private:
    int _index = -1;
    std::shared_ptr<Context> _context;
};

// A cell of a selectable list.
template <class Item>
class SelectableScrollCell : public SnapScrollCell<Item, SelectionContext> {
public:
    bool IsSelected() const {
        return this->GetContext() && this->GetContext()->SelectedIndex == this->Index();
    }

protected:
    // A tap on `button` selects the cell's item; the subscription ends with the cell.
    void SelectOnClick(Button* button) {
        if (button == nullptr) {
            return;
        }
        std::weak_ptr<SelectableScrollCell> weak = this->template Self<SelectableScrollCell>();
        button->OnClickObservable()
            .Subscribe([weak](const rx::Unit&) {
                const auto cell = weak.lock();
                if (cell && cell->GetContext() && cell->GetContext()->OnCellClicked) {
                    cell->GetContext()->OnCellClicked(cell->Index());
                }
            })
            .AddTo(this->Disposables());
    }
};

template <class Item, class Context>
class SnapScrollList : public engine::Component {
public:
    using Cell = SnapScrollCell<Item, Context>;

    SnapScrollList() : _context(std::make_shared<Context>()) {}

    Context& GetContext() { return *_context; }
    const Context& GetContext() const { return *_context; }
    const std::vector<Item>& Items() const { return _items; }
    Scroller* GetScroller() const { return _scroller.Get(); }
    // The cells standing now, with the item each shows (for tests and layout).
    std::vector<Cell*> VisibleCells() const {
        std::vector<Cell*> cells;
        for (const auto& handle : _pool) {
            if (Cell* cell = handle.Get(); cell != nullptr && cell->Owner().ActiveInHierarchy()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }

    // Lays the cells out for a scroller position (in items).
    void UpdatePosition(float position) { Place(position, false); }
    // Shows every visible cell's item anew.
    void Refresh() { Place(_currentPosition, true); }

protected:
    template <class T>
    static void DescribeList(engine::ComponentType<T>& type) {
        type.Field("scroller", static_cast<engine::ComponentHandle<Scroller> T::*>(&T::_scroller))
            .Field("cellTemplate", static_cast<Prefab T::*>(&T::_cellTemplate))
            .Field("cellContainer", static_cast<engine::ObjectHandle T::*>(&T::_cellContainer))
            .Field("cellInterval", static_cast<float T::*>(&T::_cellInterval))
            .Field("scrollOffset", static_cast<float T::*>(&T::_scrollOffset));
    }

    // Replaces the items; the scroller learns their number.
    void SetItems(std::vector<Item> items) {
        _items = std::move(items);
        if (Scroller* scroller = _scroller.Get()) {
            scroller->SetTotalCount(static_cast<int>(_items.size()));
        }
        Refresh();
    }

    void OnDestroy() override {
        for (const auto& handle : _pool) {
            if (Cell* cell = handle.Get()) {
                cell->Owner().Destroy();
            }
        }
        _pool.clear();
    }

    engine::ComponentHandle<Scroller> _scroller;
    Prefab _cellTemplate;
    engine::ObjectHandle _cellContainer;
    float _cellInterval = 0.2F;
    float _scrollOffset = 0.5F;

private:
    Cell* MakeCell() {
        engine::GameObject* container = _cellContainer.Get();
        engine::Transform& parent = container != nullptr ? container->GetTransform() : Owner().GetTransform();
        Cell* cell = _cellTemplate.InstantiateWith<Cell>(*this, parent);
        if (cell != nullptr) {
            cell->Owner().SetActive(false);
        }
        return cell;
    }

    void Place(float position, bool force) {
        _currentPosition = position;
        if (!IsAlive() || _cellInterval <= 0) {
            return;
        }
        // The first item at or right of place 0, and where it stands.
        const float first = position - _scrollOffset / _cellInterval;
        const int firstIndex = static_cast<int>(std::ceil(first));
        const float firstPosition = (std::ceil(first) - first) * _cellInterval;
        const int needed = static_cast<int>(std::floor((1 - firstPosition) / _cellInterval + 1e-4F)) + 1;
        if (static_cast<int>(_pool.size()) < needed) {
            while (static_cast<int>(_pool.size()) < needed) {
                Cell* cell = MakeCell();
                if (cell == nullptr) {
                    return;
                }
                _pool.emplace_back(cell->template Self<Cell>());
            }
            force = true;  // the cells are shared out anew
        }
        const int pool = static_cast<int>(_pool.size());
        std::vector<bool> used(_pool.size(), false);
        const int count = static_cast<int>(_items.size());
        for (int i = 0; i < needed; ++i) {
            const int index = firstIndex + i;
            if (index < 0 || index >= count) {
                continue;
            }
            // Each item keeps its cell while it stays in view.
            const auto slot = static_cast<std::size_t>(((index % pool) + pool) % pool);
            Cell* cell = _pool[slot].Get();
            if (cell == nullptr) {
                continue;
            }
            used[slot] = true;
            const bool wasShown = cell->Owner().ActiveInHierarchy();
            if (force || !wasShown || cell->Index() != index) {
                cell->Attach(index, _context);
                cell->Owner().SetActive(true);
                cell->UpdateContent(_items[static_cast<std::size_t>(index)]);
            }
            cell->UpdatePosition(firstPosition + static_cast<float>(i) * _cellInterval);
        }
        for (std::size_t k = 0; k < _pool.size(); ++k) {
            if (Cell* cell = _pool[k].Get(); cell != nullptr && !used[k]) {
                cell->Owner().SetActive(false);
            }
        }
    }

    std::shared_ptr<Context> _context;
    std::vector<Item> _items;
    std::vector<engine::ComponentHandle<Cell>> _pool;
    float _currentPosition = 0;
};

// A carousel with one selected item.
template <class Item>
class SelectableScrollList : public SnapScrollList<Item, SelectionContext> {
    using Base = SnapScrollList<Item, SelectionContext>;

public:
    static constexpr float SelectSeconds = 0.35F;

    int SelectedIndex() const { return this->GetContext().SelectedIndex; }
    int ItemCount() const { return static_cast<int>(this->Items().size()); }

    // Replaces the items and sets the scroller's count.
    void UpdateData(std::vector<Item> items) {
        Initialize();
        this->SetItems(std::move(items));
    }
    // Makes `index` the selection and refreshes the visible cells; nothing
    // when it already is.
    void UpdateSelection(int index) {
        Initialize();
        SelectionContext& context = this->GetContext();
        if (index == context.SelectedIndex) {
            return;
        }
        context.SelectedIndex = index;
        this->Refresh();
        OnSelected(index);
    }
    // Selects an item of the list other than the selected one and eases there
    // over 0.35 s; anything else changes nothing.
    void SelectCell(int index) {
        Initialize();
        if (index < 0 || index >= ItemCount() || index == this->GetContext().SelectedIndex) {
            return;
        }
        UpdateSelection(index);
        if (Scroller* scroller = this->GetScroller()) {
            scroller->ScrollTo(index, SelectSeconds, engine::Ease::OutCubic);
        }
    }

protected:
    // After the selection changed.
    virtual void OnSelected(int) {}

    // Wires the cells' taps and the scroller; once, on first use (a presenter
    // may fill the list before the object's first frame).
    void Initialize() {
        if (_initialized) {
            return;
        }
        _initialized = true;
        std::weak_ptr<SelectableScrollList> weak = this->template Self<SelectableScrollList>();
        this->GetContext().OnCellClicked = [weak](int index) {
            if (const auto list = weak.lock()) {
                list->SelectCell(index);
            }
        };
        if (Scroller* scroller = this->GetScroller()) {
            scroller->OnValueChanged([weak](float position) {
                if (const auto list = weak.lock()) {
                    list->UpdatePosition(position);
                }
            });
            scroller->OnSelectionChanged([weak](int index) {
                if (const auto list = weak.lock()) {
                    list->UpdateSelection(index);
                }
            });
        }
    }
    void OnCreate() override { Initialize(); }

private:
    bool _initialized = false;
};

}  // namespace vt::ui
