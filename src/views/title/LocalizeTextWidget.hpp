#pragma once
// A text of any screen that shows one entry of the text table in the current
// language (LocalizeTextView over the object's Text): drawn again whenever its
// object is enabled, whenever its screen asks (the settings screen after a
// switch) and at every language change. The key `None` leaves the text as the
// scene wrote it.

#include <memory>

#include "adapters/presenters/language/LocalizeTextView.hpp"
#include "domain/LocalizeKey.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "views/title/LocalizedComponent.hpp"

namespace vt::ui {
class Text;
}

namespace vt {

class LocalizeManager;

class LocalizeTextWidget final : public LocalizedComponent<LocalizeTextView> {
public:
    void Construct(std::shared_ptr<LocalizeManager> localize);

    static void Describe(engine::ComponentType<LocalizeTextWidget>& type);

private:
    engine::ComponentHandle<ui::Text> _text;
    LocalizeKey _localizeKey = LocalizeKey::None;
};

}  // namespace vt
