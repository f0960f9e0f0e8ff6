#pragma once
// Registers the title and settings screens' components under the names scene
// files use: TitleView, SettingView, LicenseView, SupportButton,
// LocalizeTextWidget, LocalizedImage, LanguagePanelView.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterTitleViews(engine::ComponentRegistry& registry);

}  // namespace vt
