/*
 * Fills the text widget once at start with the whole text asset whose name the scene supplies.
 */
#include "views/title/LicenseView.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/core/EngineServices.hpp"
#include "log/Log.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

void LicenseView::OnStart() {
    const std::optional<std::string> notices = Services().Assets().ReadText(_licenseText);
    // Tests for a missing result, not for empty text: an empty string would still be written to
    // the widget.
    if (!notices) {
        log::Warning("The licence notices '{}' could not be read", _licenseText);
        return;
    }
    if (ui::Text* text = _view.Get()) {
        text->SetText(*notices);
    }
}

void LicenseView::Describe(engine::ComponentType<LicenseView>& type) {
    type.Field("view", &LicenseView::_view).Field("licenseText", &LicenseView::_licenseText);
}

}  // namespace vt
