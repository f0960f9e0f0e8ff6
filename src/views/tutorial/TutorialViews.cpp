/*
 * Ties the guide's component types to the strings that scene and template files use, so a string
 * changed here must change there as well.
 */
#include "views/tutorial/TutorialViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/tutorial/TutorialCell.hpp"
#include "views/tutorial/TutorialScrollView.hpp"
#include "views/tutorial/TutorialView.hpp"

namespace vt {

void RegisterTutorialViews(engine::ComponentRegistry& registry) {
    registry.Register<TutorialView>("TutorialView");
    registry.Register<TutorialScrollView>("TutorialScrollView");
    registry.Register<TutorialCell>("TutorialCell");
}

}  // namespace vt
