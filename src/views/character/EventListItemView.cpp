/*
 * Builds one event row and turns taps into event keys. Construct fills the texts, sizes and
 * colours the row and spawns section buttons; ConstructFromDailyMode runs it first and then
 * overrides what can be tapped and how the row looks. Row taps and section taps go out through the
 * same subject, so a subscriber sees only the key and not which button was used.
 */
#include "views/character/EventListItemView.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "domain/ColorUtil.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/EventKeyExtend.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/text/CodePoints.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "views/character/SectionButtonPrefab.hpp"

namespace vt {

namespace {

// Code points from 0x10000 up take a surrogate pair in UTF-16 and count as 2, so "a" followed by
// U+1F600 gives 3.
std::size_t Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (const char32_t codePoint : ui::DecodeUtf8(text)) {
        units += codePoint >= 0x10000 ? 2 : 1;
    }
    return units;
}

}  // namespace

float EventListItemView::RowHeight(const std::string& text) {
    const auto pieces = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    // Integer division drops a part line. A text of 45 units with one line break gives (2 + 45 /
    // 20) * 10 + 100 = 140, and an empty text gives 110. Line breaks count towards the length as
    // well.
    return static_cast<float>((pieces + Utf16Length(text) / 20) * 10 + 100);
}

void EventListItemView::SetRowColor(const char* html) {
    if (ui::Button* button = _uiButton.Get()) {
        // The colour goes to the Image on the button's own object; without one the row keeps its
        // colour.
        if (ui::Image* image = button->Owner().Get<ui::Image>()) {
            image->SetColor(ColorUtil::ConvertHtmlToColor(html));
        }
    }
}

void EventListItemView::Construct(EventKey key, int id, const std::string& title, const std::string& text,
                                  int section) {
    _eventKey = key;
    if (ui::Text* number = _numberText.Get()) {
        number->SetText(fmt::format("{:03}", id));
    }
    if (ui::Text* titleText = _titleText.Get()) {
        titleText->SetText(title);
    }
    ui::Text* condition = _conditionText.Get();
    if (condition != nullptr) {
        condition->SetText(text);
    }
    ui::Button* button = _uiButton.Get();
    if (button != nullptr) {
        const ui::RectTransform rect(button->Owner());
        // Only the height changes; the width is written back as it was read.
        rect.SetSizeDelta({rect.SizeDelta().x, RowHeight(text)});
    }
    if (EventKeyExtend::IsEnding(key)) {
        SetRowColor(EndingColorName);
    }
    if (button != nullptr && title == HiddenText) {
        button->SetInteractable(false);
    }
    // Zero or a negative count means no sections: the row stays the only thing to tap, and no
    // buttons are made.
    if (section <= 0) {
        if (condition != nullptr) {
            ui::RectTransform(condition->Owner()).SetOffsetMin({10, 10});
        }
        return;
    }
    if (button != nullptr) {
        button->SetInteractable(false);
    }
    engine::GameObject* container = _buttonContainer.Get();
    engine::Transform& parent = container != nullptr ? container->GetTransform() : Owner().GetTransform();
    const engine::Color blue = ColorUtil::ConvertHtmlToColor(ColorName);
    const std::string name = EnumName(key);
    // Runs to section inclusive, one button more than there are sections. For section 3 the
    // buttons read 01 to 04 and send the keys ending in _S01, _S02 and _S03, then the event's own
    // key.
    for (int i = 0; i <= section; ++i) {
        SectionButtonPrefab* sectionButton = _sectionButtonPrefab.InstantiateWith<SectionButtonPrefab>(*this, parent);
        if (sectionButton == nullptr) {
            continue;
        }
        _buttons.emplace_back(sectionButton->Self<SectionButtonPrefab>());
        // For section 3 the blend runs 1/5, 2/5, 3/5, 4/5, so no button is pure blue or pure
        // white.
        const float towardsWhite = static_cast<float>(i + 1) / static_cast<float>(section + 2);
        sectionButton->SetColor(engine::Color::Lerp(blue, {1, 1, 1, 1}, towardsWhite));
        sectionButton->SetNumber(i + 1);
        // The last button replays the whole event; the others its sections.
        const EventKey sectionKey =
            i == section ? key
                         : EnumFromName<EventKey>(fmt::format("{}_S{:02}", name, i + 1)).value_or(EventKey::EMPTY);
        sectionButton->ClickObservable()
            .Subscribe([this, sectionKey](const rx::Unit&) { _eventKeySubject.OnNext(sectionKey); })
            .AddTo(Disposables());
    }
}

void EventListItemView::ConstructFromDailyMode(EventKey key, int id, const std::string& title,
                                               const std::string& text, int section, bool isReach,
                                               bool isWatched) {
    // Must come first: it creates the section buttons switched off below, and it sets the
    // interactable state and colour that the following lines replace.
    Construct(key, id, title, text, section);
    if (ui::Button* button = _uiButton.Get()) {
        // Written for both outcomes, so it overrides the hidden title and section rules of
        // Construct. Here the condition text decides, not the title.
        button->SetInteractable(text == HiddenText);
    }
    for (const auto& handle : _buttons) {
        if (SectionButtonPrefab* sectionButton = handle.Get()) {
            sectionButton->SetInteractive(false);
        }
    }
    // Reach wins over watched: an event that is both shines and is not tinted. The watched tint
    // replaces the ending colour, while a reachable ending keeps it.
    if (isReach) {
        for (const auto& effect : {_shineEffect, _outline}) {
            if (engine::Component* component = effect.Get()) {
                component->SetEnabled(true);
            }
        }
    } else if (isWatched) {
        SetRowColor(WatchedColorName);
    }
}

void EventListItemView::OnClickEventItem() {
    _eventKeySubject.OnNext(_eventKey);
}

void EventListItemView::OnDestroy() {
    _eventKeySubject.OnCompleted();
    // The buttons may hang under _buttonContainer, which need not belong to the row, so they are
    // destroyed here one by one.
    for (const auto& handle : _buttons) {
        if (SectionButtonPrefab* sectionButton = handle.Get()) {
            sectionButton->Owner().Destroy();
        }
    }
    _buttons.clear();
}

void EventListItemView::Describe(engine::ComponentType<EventListItemView>& type) {
    type.Exposes<IEventListItemView>()
        .Field("uiButton", &EventListItemView::_uiButton)
        .Field("numberText", &EventListItemView::_numberText)
        .Field("titleText", &EventListItemView::_titleText)
        .Field("conditionText", &EventListItemView::_conditionText)
        .Field("sectionButtonPrefab", &EventListItemView::_sectionButtonPrefab)
        .Field("buttonContainer", &EventListItemView::_buttonContainer)
        .Field("shineEffect", &EventListItemView::_shineEffect)
        .Field("outline", &EventListItemView::_outline)
        .Handler<&EventListItemView::OnClickEventItem>("OnClickEventItem");
}

}  // namespace vt
