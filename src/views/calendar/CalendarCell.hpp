#pragma once
// One month of the calendar: the month's art (Japanese or English by the
// language), one line per seen event under it, and a background that is
// strong on the selected month and faint on the others. Tapping the cell
// selects it. The cell stands where its place in the carousel puts it
// (`spread` canvas units from one end of the list to the other); an animator
// in the template may add to its look through the state "scroll", played at
// that place and frozen there.

#include <memory>
#include <vector>

#include "domain/MonthSpritesData.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "ui/kit/Prefab.hpp"
#include "views/calendar/CalendarScrollView.hpp"

namespace vt::engine {
class Animator;
}
namespace vt::ui {
class Button;
class Image;
}  // namespace vt::ui

namespace vt {

class EventElement;

class CalendarCell final : public ui::SelectableScrollCell<CalendarItemData> {
public:
    static constexpr const char* ScrollState = "scroll";

    void Construct(std::shared_ptr<MonthSpritesData> monthSpritesData);
    void UpdateContent(const CalendarItemData& item) override;
    void UpdatePosition(float position) override;
    const std::vector<engine::ComponentHandle<EventElement>>& EventElements() const { return _eventElements; }

    static void Describe(engine::ComponentType<CalendarCell>& type);

protected:
    void OnCreate() override;
    void OnEnable() override { UpdatePosition(_currentPosition); }
    void OnDestroy() override { ClearEventElements(); }

private:
    void ClearEventElements();

    engine::ComponentHandle<engine::Animator> _animator;
    engine::ComponentHandle<ui::Image> _image;
    engine::ComponentHandle<ui::Button> _button;
    std::shared_ptr<MonthSpritesData> _monthSpritesData;
    engine::ComponentHandle<ui::Image> _monthImage;
    ui::Prefab _eventElementTemplate;
    engine::ObjectHandle _eventContentTransform;
    float _spread = 1334;
    std::vector<engine::ComponentHandle<EventElement>> _eventElements;
    float _currentPosition = 0.5F;
};

}  // namespace vt
