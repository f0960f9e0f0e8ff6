#pragma once
// A text of any screen that shows one entry of the text table in the current
// language (LocalizeTextView over the object's Text): drawn again whenever its
// object is enabled, whenever its screen asks (the settings screen after a
// switch) and at every language change. The key `None` leaves the text as the
// scene wrote it.

#include <memory>

#include "domain/LocalizeKey.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Text;
}

namespace vt {

class LocalizeManager;
class LocalizeTextView;

class LocalizeTextWidget final : public engine::Component {
public:
    void Construct(std::shared_ptr<LocalizeManager> localize);
    void ResetDisplay();

    static void Describe(engine::ComponentType<LocalizeTextWidget>& type);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::ComponentHandle<ui::Text> _text;
    LocalizeKey _localizeKey = LocalizeKey::None;
    std::shared_ptr<LocalizeTextView> _view;
};

}  // namespace vt
