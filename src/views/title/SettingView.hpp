#pragma once
// The settings screen: volumes, language, licences and the support page. After
// a language switch the rules have it redraw its listed texts and pictures at
// once, shown or hidden, so it always opens in the current language; its other
// texts follow when their objects are enabled again.

#include <vector>

#include "adapters/presenters/title/ISettingView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class UiView;
}

namespace vt {

class LocalizedImage;
class LocalizeTextWidget;

class SettingView final : public engine::Component, public ISettingView {
public:
    void Open() override;
    // The listed texts first, then the listed pictures, each in list order.
    void ResetTitle() override;

    static void Describe(engine::ComponentType<SettingView>& type);

private:
    engine::ComponentHandle<ui::UiView> _uiView;
    std::vector<engine::ComponentHandle<LocalizeTextWidget>> _localizeTextViews;
    std::vector<engine::ComponentHandle<LocalizedImage>> _localizeImageViews;
};

}  // namespace vt
