/*
 * Puts one event title into a list row; with no text widget to resolve, the title is dropped
 * without an error.
 */
#include "views/ending/EndingListItem.hpp"

#include "ui/widgets/Text.hpp"

namespace vt {

void EndingListItem::Construct(const std::string& title) {
    if (ui::Text* text = _endingTitleText.Get()) {
        text->SetText(title);
    }
}

void EndingListItem::Describe(engine::ComponentType<EndingListItem>& type) {
    type.Field("endingTitleText", &EndingListItem::_endingTitleText);
}

}  // namespace vt
