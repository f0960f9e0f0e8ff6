#pragma once
// One line of a calendar month: the portrait of the event's character and the
// event's title.

#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "engine/core/AssetRef.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Image;
class Text;
}  // namespace vt::ui

namespace vt {

class EventElement final : public engine::Component {
public:
    // A character without a portrait in the list keeps the image empty.
    void Construct(CharacterEnum characterEnum, const std::string& eventName);

    static void Describe(engine::ComponentType<EventElement>& type);

private:
    // Indexed by the character's number, 0 Player to 7 Jurojin.
    std::vector<engine::AssetRef<engine::Sprite>> _characterSprites;
    engine::ComponentHandle<ui::Image> _characterImage;
    engine::ComponentHandle<ui::Text> _eventTitleText;
};

}  // namespace vt
