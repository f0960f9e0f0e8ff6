#pragma once
// The prompt before the first large download: how many megabytes the game
// still has to fetch, and a Wi-Fi recommendation when the device is on mobile
// data (the texts come from the boot flow). Its confirm button is the boot
// screen's (LoadingView's downloadOkButton).

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

#include <string>

namespace vt::ui {
class Text;
class UiView;
}  // namespace vt::ui

namespace vt {

class DownloadCheckPopupView final : public engine::Component {
public:
    // Writes both texts (an empty sub-message hides nothing; it is just blank)
    // and starts showing the popup.
    void Show(const std::string& message, const std::string& subMessage);
    const engine::ComponentHandle<ui::UiView>& Popup() const { return _popup; }

    static void Describe(engine::ComponentType<DownloadCheckPopupView>& type);

private:
    engine::ComponentHandle<ui::UiView> _popup;
    engine::ComponentHandle<ui::Text> _messageText;
    engine::ComponentHandle<ui::Text> _subMessageText;
};

}  // namespace vt
