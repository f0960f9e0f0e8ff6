#pragma once
// A recycling list of items: UpdateContent hands it the items (and the context
// its cells share, a presenter's callbacks for instance); each visible cell's
// ScrollListCell gets the item it shows, and again whenever scrolling gives the
// cell another item. See ScrollListBase for scrolling and snapping.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "ui/views/ScrollListBase.hpp"

namespace vt::ui {

template <class Item, class Context = void>
class ScrollListCell : public engine::Component {
public:
    virtual void UpdateContent(const Item& item) = 0;
    int Index() const { return _index; }
    const std::shared_ptr<Context>& GetContext() const { return _context; }

    // Called by the list.
    void Assign(int index, std::shared_ptr<Context> context) {
        _index = index;
        _context = std::move(context);
    }

private:
    int _index = -1;
    std::shared_ptr<Context> _context;
};

template <class Item, class Context = void>
class ScrollList : public ScrollListBase {
public:
    void UpdateContent(std::vector<Item> items) {
        _items = std::move(items);
        SetItemCount(static_cast<int>(_items.size()));
    }
    void SetContext(std::shared_ptr<Context> context) { _context = std::move(context); }
    const std::vector<Item>& Items() const { return _items; }

protected:
    void UpdateCell(engine::GameObject& cell, int index) override {
        for (auto* view : cell.GetInChildren<ScrollListCell<Item, Context>>(true)) {
            view->Assign(index, _context);
            view->UpdateContent(_items[static_cast<std::size_t>(index)]);
        }
    }

private:
    std::vector<Item> _items;
    std::shared_ptr<Context> _context;
};

}  // namespace vt::ui
