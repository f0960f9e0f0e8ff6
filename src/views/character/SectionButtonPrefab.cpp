/*
 * Passes colour, number and tap state on to the button's widgets and turns the tap handler into an
 * event on the click subject. A setter whose widget is absent does nothing.
 */
#include "views/character/SectionButtonPrefab.hpp"

#include <fmt/format.h>

#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

void SectionButtonPrefab::SetColor(engine::Color color) {
    if (ui::Image* image = _buttonImage.Get()) {
        image->SetColor(color);
    }
}

void SectionButtonPrefab::SetNumber(int i) {
    if (ui::Text* text = _textWidget.Get()) {
        // Pads to at least two digits: 3 gives "03", 12 gives "12" and 100 stays "100".
        text->SetText(fmt::format("{:02}", i));
    }
}

void SectionButtonPrefab::SetInteractive(bool interactive) {
    if (ui::Button* button = _button.Get()) {
        button->SetInteractable(interactive);
    }
}

void SectionButtonPrefab::ClickSectionButton() {
    _clickSubject.OnNext();
}

void SectionButtonPrefab::OnDestroy() {
    // Ends the stream for its subscribers, such as the event row that made the button.
    _clickSubject.OnCompleted();
}

void SectionButtonPrefab::Describe(engine::ComponentType<SectionButtonPrefab>& type) {
    type.Field("buttonImage", &SectionButtonPrefab::_buttonImage)
        .Field("button", &SectionButtonPrefab::_button)
        .Field("textWidget", &SectionButtonPrefab::_textWidget)
        .Handler<&SectionButtonPrefab::ClickSectionButton>("ClickSectionButton");
}

}  // namespace vt
