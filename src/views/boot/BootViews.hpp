#pragma once
// Registers the boot screen's components under the names scene files use:
// LoadingView, LoadingAnimationView, DownloadCheckPopupView, ErrorPopupView,
// BootStage.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterBootViews(engine::ComponentRegistry& registry);

}  // namespace vt
