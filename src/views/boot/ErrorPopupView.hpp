#pragma once
// The boot screen's error popup: a maintenance notice, or a failed download.
// Its store button opens the game's page in the application store in the
// system browser (an update usually ends a maintenance). A failed download
// also shows its retry button, and the popup closes at the retry's press so
// the boot goes on from the step that failed; a notice has no retry (the
// start stops there).

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {
class IUrlOpener;
}
namespace vt::ui {
class Button;
class Text;
class UiView;
}  // namespace vt::ui

namespace vt {

struct StorePage;

class ErrorPopupView final : public engine::Component {
public:
    void Construct(std::shared_ptr<engine::IUrlOpener> urlOpener, std::shared_ptr<StorePage> storePage);

    // Writes the text and starts showing the popup without its retry button.
    void ShowMessage(const std::string& text);
    // Shows the text with the retry button; completes at the button's next
    // press, once the popup has closed.
    tasks::Task<> AskToRetryAsync(std::string text);
    // The store button: the game's store page in the browser.
    void OnClick();

    static void Describe(engine::ComponentType<ErrorPopupView>& type);

private:
    void Write(const std::string& text, bool retry);

    engine::ComponentHandle<ui::UiView> _uiPopup;
    engine::ComponentHandle<ui::Text> _message;
    engine::ComponentHandle<ui::Button> _retryButton;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::shared_ptr<StorePage> _storePage;
};

}  // namespace vt
