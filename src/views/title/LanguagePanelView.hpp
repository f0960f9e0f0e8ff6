#pragma once
// One language button of the settings screen: the language's flag and its
// name, which the language panel (LanguagePanel, one per button) fades when
// the language is not the current one. `language` tells the installer which
// panel the button belongs to.

#include "adapters/presenters/language/ILanguagePanelView.hpp"
#include "domain/Enumerations.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Image;
class Text;
}  // namespace vt::ui

namespace vt {

class LanguagePanelView final : public engine::Component, public ILanguagePanelView {
public:
    Language PanelLanguage() const { return _language; }
    void SetFlagColor(engine::Color color) override;
    void SetNameColor(engine::Color color) override;

    static void Describe(engine::ComponentType<LanguagePanelView>& type);

private:
    Language _language = Language::Japanese;
    engine::ComponentHandle<ui::Image> _flagImage;
    engine::ComponentHandle<ui::Text> _nameText;
};

}  // namespace vt
