/*
 * Fills one calendar entry from a character and a title, writing to whichever of its two widgets
 * is present and passing over the other.
 */
#include "views/calendar/EventElement.hpp"

#include "domain/EnumTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

void EventElement::Construct(CharacterEnum characterEnum, const std::string& eventName) {
    if (ui::Image* image = _characterImage.Get()) {
        const auto index = static_cast<std::size_t>(ToInt(characterEnum));
        // The cast to size_t would turn a negative number into a huge index, so this one check
        // covers both ends: with 8 sprites, 0 to 7 pass.
        if (index < _characterSprites.size()) {
            image->SetSprite(_characterSprites[index].Key(), _characterSprites[index].Get());
        } else {
            log::Warning("{}: no portrait for {}", Owner().Path(), EnumName(characterEnum));
        }
    }
    if (ui::Text* title = _eventTitleText.Get()) {
        title->SetText(eventName);
    }
}

void EventElement::Describe(engine::ComponentType<EventElement>& type) {
    type.Field("characterSprites", &EventElement::_characterSprites)
        .Field("characterImage", &EventElement::_characterImage)
        .Field("eventTitleText", &EventElement::_eventTitleText);
}

}  // namespace vt
