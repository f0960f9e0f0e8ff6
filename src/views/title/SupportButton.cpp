/*
 * Looks up the address at the moment of the click, so a language switch needs no rewiring; without
 * an injected opener a click does nothing.
 */
#include "views/title/SupportButton.hpp"

#include "domain/LocalizeManager.hpp"
#include "engine/device/UrlOpener.hpp"

namespace vt {

void SupportButton::OnClick() {
    if (_urlOpener) {
        _urlOpener->OpenUrl(LocalizeManager::Current().GetText(LocalizeKey::SupportUrl));
    }
}

void SupportButton::Describe(engine::ComponentType<SupportButton>& type) {
    type.Handler<&SupportButton::OnClick>("OnClick").Inject<&SupportButton::Construct>();
}

}  // namespace vt
