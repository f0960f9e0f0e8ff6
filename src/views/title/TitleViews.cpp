/*
 * Ties the title and settings component types to name strings, one call per type. Scene files
 * refer to the strings, so a class can be renamed in C++ while its string has to stay, and a
 * string changed here must change in those files too.
 */
#include "views/title/TitleViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/title/LanguagePanelView.hpp"
#include "views/title/LicenseView.hpp"
#include "views/title/LocalizedImage.hpp"
#include "views/title/LocalizeTextWidget.hpp"
#include "views/title/SettingView.hpp"
#include "views/title/SupportButton.hpp"
#include "views/title/TitleView.hpp"

namespace vt {

void RegisterTitleViews(engine::ComponentRegistry& registry) {
    registry.Register<TitleView>("TitleView");
    registry.Register<SettingView>("SettingView");
    registry.Register<LicenseView>("LicenseView");
    registry.Register<SupportButton>("SupportButton");
    registry.Register<LocalizeTextWidget>("LocalizeTextWidget");
    registry.Register<LocalizedImage>("LocalizedImage");
    registry.Register<LanguagePanelView>("LanguagePanelView");
}

}  // namespace vt
