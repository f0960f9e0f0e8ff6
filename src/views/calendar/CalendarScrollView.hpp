#pragma once
// The calendar's twelve month cells in a horizontally snapping carousel; the
// selected month is highlighted. Next and previous buttons (bound in the
// scene) move the selection without wrapping.

#include <functional>
#include <utility>
#include <vector>

#include "adapters/presenters/calendar/ICalendarView.hpp"
#include "ui/views/SnapScrollList.hpp"

namespace vt {

struct CalendarItemData {
    int Index = 0;  // the month, 0 to 11
    ICalendarView::MonthEvents EventMap;
};

class CalendarScrollView final : public ui::SelectableScrollList<CalendarItemData> {
public:
    void SelectNextCell() { SelectCell(SelectedIndex() + 1); }
    void SelectPrevCell() { SelectCell(SelectedIndex() - 1); }
    // Called after each change of the selection (nothing in the game sets it).
    void OnSelectionChanged(std::function<void(int)> callback) { _onSelectionChanged = std::move(callback); }

    static void Describe(engine::ComponentType<CalendarScrollView>& type) {
        DescribeList(type);
        type.Handler<&CalendarScrollView::SelectNextCell>("SelectNextCell")
            .Handler<&CalendarScrollView::SelectPrevCell>("SelectPrevCell");
    }

protected:
    void OnSelected(int index) override {
        if (_onSelectionChanged) {
            _onSelectionChanged(index);
        }
    }

private:
    std::function<void(int)> _onSelectionChanged;
};

}  // namespace vt
