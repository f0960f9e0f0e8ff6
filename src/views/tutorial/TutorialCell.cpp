/*
 * Draws one guide page and places it as the list scrolls. UpdateContent sets the texts, pictures
 * and selected look from the item, while UpdatePosition turns a scroll position, with 0.5 as the
 * centre, into offsets for the large picture and the tab. The two work independently, so scrolling
 * alone never changes the selected look.
 */
#include "views/tutorial/TutorialCell.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

namespace {

// The game's screen width in canvas units, for a cell not laid out yet.
constexpr float ReferenceWidth = 1334;

}  // namespace

void TutorialCell::OnCreate() {
    SelectOnClick(_button.Get());
}

void TutorialCell::UpdateContent(const TutorialItemData& item) {
    if (ui::Text* message = _message.Get()) {
        message->SetText(item.Title);
    }
    ui::Image* image = _image.Get();
    if (image != nullptr) {
        image->SetSprite(item.Sprite);
    }
    ui::Image* large = _imageLarge.Get();
    const bool selected = IsSelected();
    if (ui::Text* message = _message.Get()) {
        // Only the alpha changes; the colour set in the scene is kept.
        engine::Color color = message->GetColor();
        color.a = selected ? 1.0F : 0.5F;
        message->SetColor(color);
    }
    if (selected && large != nullptr) {
        large->SetSprite(item.Sprite);
    }
    if (ui::Canvas* canvas = _pageCanvas.Get()) {
        canvas->SetOverrideSorting(selected);
        // The order matters only while the override is on, so a page that loses the selection just
        // has its override switched off.
        if (selected) {
            canvas->SetSortingOrder(_selectedSortingOrder);
        }
    }
    if (engine::Component* shine = _buttonShiny.Get()) {
        // Switched off first, so a page selected again shines from the start.
        shine->SetEnabled(false);
        shine->SetEnabled(selected);
    }
    // The pictures are tinted white, at full alpha when selected and about 0.16 (40 / 255)
    // otherwise.
    const engine::Color tint{1, 1, 1, (selected ? 255.0F : 40.0F) / 255.0F};
    for (ui::Image* picture : {image, large}) {
        if (picture != nullptr) {
            picture->SetColor(tint);
        }
    }
}

float TutorialCell::ListWidth() {
    const float width = ui::RectTransform(Owner()).Size().x;
    // A width of zero would give every page the same x of 0, whatever its position.
    return width > 0 ? width : ReferenceWidth;
}

void TutorialCell::UpdatePosition(float position) {
    const float width = ListWidth();
    const float fromCentre = position - 0.5F;
    // The page gets an unsigned distance, 0 at the centre and 1 at positions 0 and 1; the tab gets
    // the signed one, from -0.5 to 0.5.
    MovePage(fromCentre * width, 2 * std::abs(fromCentre));
    MoveButton(width * position, fromCentre);
}

void TutorialCell::MovePage(float x, float distance) {
    if (ui::Image* large = _imageLarge.Get()) {
        const ui::RectTransform rect(large->Owner());
        // The side inset is 75 at the centre and 275 at distance 1. With x 0 and distance 0 the
        // offsets are (75, 150) and (-75, -30).
        rect.SetOffsetMin({x + 75 + 200 * distance, distance + 200 + 100 * (distance - 0.5F)});
        rect.SetOffsetMax({x - 75 - 200 * distance, distance - 50 - 100 * (distance - 0.2F)});
    }
}

void TutorialCell::MoveButton(float x, float distance) {
    if (ui::Button* button = _button.Get()) {
        // The signed term pulls tabs inwards: for a width of 1334, positions 0, 0.5 and 1 give x
        // 250, 667 and 1084.
        ui::RectTransform(button->Owner()).SetAnchoredPosition({x - 500 * distance, 50});
    }
}

void TutorialCell::Describe(engine::ComponentType<TutorialCell>& type) {
    type.Field("message", &TutorialCell::_message)
        .Field("image", &TutorialCell::_image)
        .Field("imageLarge", &TutorialCell::_imageLarge)
        .Field("button", &TutorialCell::_button)
        .Field("buttonShiny", &TutorialCell::_buttonShiny)
        .Field("pageCanvas", &TutorialCell::_pageCanvas)
        .Field("selectedSortingOrder", &TutorialCell::_selectedSortingOrder);
}

}  // namespace vt
