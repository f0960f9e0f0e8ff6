/*
 * Fills the given component registry with the boot screen's classes, each under a string equal to
 * its class name.
 */
#include "views/boot/BootViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/boot/BootStage.hpp"
#include "views/boot/DownloadCheckPopupView.hpp"
#include "views/boot/ErrorPopupView.hpp"
#include "views/boot/LoadingAnimationView.hpp"
#include "views/boot/LoadingView.hpp"

namespace vt {

void RegisterBootViews(engine::ComponentRegistry& registry) {
    // The strings stand apart from the class names: renaming a class must leave them alone.
    registry.Register<LoadingView>("LoadingView");
    registry.Register<LoadingAnimationView>("LoadingAnimationView");
    registry.Register<DownloadCheckPopupView>("DownloadCheckPopupView");
    registry.Register<ErrorPopupView>("ErrorPopupView");
    registry.Register<BootStage>("BootStage");
}

}  // namespace vt
