#pragma once
// What the save and the load confirmations share: the question's text widget
// and the popup it stands on, both set in the scene (`questionText`,
// `uiPopup`). The question names the slot as SlotQuestion does; the popup is
// shown with its animation. Its buttons belong to the controllers' devices.

#include <cstdint>

#include "domain/LocalizeKey.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

class SlotQuestionPopup : public engine::Component {
protected:
    // Writes the question of `key` for slot `number` in the current language.
    void WriteQuestion(LocalizeKey key, std::int32_t number);
    void ShowPopup();

    template <class T>
    static void DescribeQuestionPopup(engine::ComponentType<T>& type) {
        type.Field("questionText", static_cast<engine::ComponentHandle<ui::Text> T::*>(&T::_questionText))
            .Field("uiPopup", static_cast<engine::ComponentHandle<ui::UiView> T::*>(&T::_uiPopup));
    }

    engine::ComponentHandle<ui::Text> _questionText;
    engine::ComponentHandle<ui::UiView> _uiPopup;
};

}  // namespace vt
