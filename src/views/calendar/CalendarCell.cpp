/*
 * Renders one month of the carousel and places it. UpdateContent rebuilds the art, the event lines
 * and the background from an item, while UpdatePosition turns the list's position into an offset
 * and an animator pose. The last position is remembered, so that enabling the cell applies it
 * again.
 */
#include "views/calendar/CalendarCell.hpp"

#include <utility>

#include "domain/LocalizeManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "views/calendar/EventElement.hpp"

namespace vt {

namespace {

// The background: a dark plum, strong on the selected month.
constexpr engine::Color Selected{46 / 255.0F, 41 / 255.0F, 48 / 255.0F, 230 / 255.0F};
// Differs from the selected colour in alpha alone: about 0.39 against 0.90.
constexpr engine::Color Unselected{46 / 255.0F, 41 / 255.0F, 48 / 255.0F, 100 / 255.0F};

}  // namespace

void CalendarCell::Construct(std::shared_ptr<MonthSpritesData> monthSpritesData) {
    _monthSpritesData = std::move(monthSpritesData);
}

void CalendarCell::OnCreate() {
    SelectOnClick(_button.Get());
}

// Runs before each refill and at destruction, so lines from an earlier month do not pile up;
// elements already gone are skipped.
void CalendarCell::ClearEventElements() {
    for (const auto& handle : _eventElements) {
        if (EventElement* element = handle.Get()) {
            element->Owner().Destroy();
        }
    }
    _eventElements.clear();
}

void CalendarCell::UpdateContent(const CalendarItemData& item) {
    if (ui::Image* month = _monthImage.Get(); month != nullptr && _monthSpritesData) {
        month->SetSprite(_monthSpritesData->ForMonth(GameDate(item.Index), LocalizeManager::Current().CurrentLanguage()));
    }
    ClearEventElements();
    engine::GameObject* content = _eventContentTransform.Get();
    // Without a content object the lines are placed directly under the cell.
    engine::Transform& parent = content != nullptr ? content->GetTransform() : Owner().GetTransform();
    for (const auto& [character, title] : item.EventMap) {
        if (EventElement* element = _eventElementTemplate.InstantiateWith<EventElement>(*this, parent)) {
            element->Construct(character, title);
            _eventElements.emplace_back(element->Self<EventElement>());
        }
    }
    if (ui::Image* image = _image.Get()) {
        const bool selected = IsSelected();
        image->SetColor(selected ? Selected : Unselected);
    }
}

void CalendarCell::UpdatePosition(float position) {
    _currentPosition = position;
    const ui::RectTransform rect(Owner());
    // Position 0.5 is the centre: with a spread of 1334, 0 gives x = -667, 0.5 gives 0 and 1 gives
    // 667. The height is kept.
    rect.SetAnchoredPosition({(position - 0.5F) * _spread, rect.AnchoredPosition().y});
    if (engine::Animator* animator = _animator.Get(); animator != nullptr && animator->IsActiveAndEnabled()) {
        animator->Play(ScrollState, position);
    }
    // Speed zero holds the pose just played, so only the next position changes it.
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetSpeed(0);
    }
}

void CalendarCell::Describe(engine::ComponentType<CalendarCell>& type) {
    type.Field("animator", &CalendarCell::_animator)
        .Field("image", &CalendarCell::_image)
        .Field("button", &CalendarCell::_button)
        .Field("monthImage", &CalendarCell::_monthImage)
        .Field("eventElementTemplate", &CalendarCell::_eventElementTemplate)
        .Field("eventContentTransform", &CalendarCell::_eventContentTransform)
        .Field("spread", &CalendarCell::_spread)
        .Inject<&CalendarCell::Construct>();
}

}  // namespace vt
