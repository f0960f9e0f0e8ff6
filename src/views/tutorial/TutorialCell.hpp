#pragma once
// One page of the picture guide: a tab with the page's title and a small
// picture along the bottom, and the page's picture large above it. The
// selected page draws at full strength above the others with its tab shining;
// the others are faint. Tapping a tab selects its page. Pages slide with the
// list and shrink towards the sides; tabs run along the bottom edge.

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "views/tutorial/TutorialScrollView.hpp"

namespace vt::ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace vt::ui

namespace vt {

class TutorialCell final : public ui::SelectableScrollCell<TutorialItemData> {
public:
    void UpdateContent(const TutorialItemData& item) override;
    void UpdatePosition(float position) override;
    // The large picture's edges relative to the cell: `x` canvas units along
    // the list, smaller as `distance` from the centre grows.
    void MovePage(float x, float distance);
    // The tab's place along the bottom edge.
    void MoveButton(float x, float distance);
    // The sorting order that lifts the selected page above the others (the
    // guide's own controls must sort above it).
    int SelectedSortingOrder() const { return _selectedSortingOrder; }

    static void Describe(engine::ComponentType<TutorialCell>& type);

protected:
    void OnCreate() override;

private:
    float ListWidth();

    engine::ComponentHandle<ui::Text> _message;
    engine::ComponentHandle<ui::Image> _image;
    engine::ComponentHandle<ui::Image> _imageLarge;
    engine::ComponentHandle<ui::Button> _button;
    engine::ComponentHandle<engine::Component> _buttonShiny;
    engine::ComponentHandle<ui::Canvas> _pageCanvas;
    int _selectedSortingOrder = 200;
};

}  // namespace vt
