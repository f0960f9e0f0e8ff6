/*
 * Writes the given text to the widget bound to the scene field "message"; with no widget there,
 * Show does nothing.
 */
#include "views/achievement/AchievementMessageView.hpp"

#include "ui/widgets/Text.hpp"

namespace vt {

void AchievementMessageView::Show(const std::string& text) {
    if (ui::Text* message = _message.Get()) {
        message->SetText(text);
    }
}

void AchievementMessageView::Describe(engine::ComponentType<AchievementMessageView>& type) {
    type.Exposes<IAchievementMessageView>().Field("message", &AchievementMessageView::_message);
}

}  // namespace vt
