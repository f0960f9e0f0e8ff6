#pragma once
// Registers the picture guide's component types under the names scene and
// template files use: TutorialView, TutorialScrollView, TutorialCell.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterTutorialViews(engine::ComponentRegistry& registry);

}  // namespace vt
