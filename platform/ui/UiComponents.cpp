#include "ui/UiComponents.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/layout/CanvasScaler.hpp"
#include "ui/layout/RectMask.hpp"
#include "ui/layout/VerticalLayoutGroup.hpp"
#include "ui/views/UiMessages.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::ui {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<RectMask>("RectMask");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<UiMessages>("UiMessages");
}

}  // namespace vt::ui
