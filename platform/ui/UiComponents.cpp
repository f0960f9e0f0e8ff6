/*
 * Ties the UI module's component classes to the string names a registry knows them by. One
 * function makes a run of separate calls on the registry it is handed; it keeps no state and
 * reports nothing back.
 */
#include "ui/UiComponents.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "ui/kit/BlinkCanvasGroup.hpp"
#include "ui/kit/FitForScreen.hpp"
#include "ui/kit/FontSizeView.hpp"
#include "ui/kit/GradientView.hpp"
#include "ui/kit/ImageOutline.hpp"
#include "ui/kit/OverrideSpriteAnimationTexture.hpp"
#include "ui/kit/RemoteReferenceImage.hpp"
#include "ui/kit/SpriteOutline.hpp"
#include "ui/kit/SwitchPanel.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/layout/CanvasScaler.hpp"
#include "ui/layout/RectMask.hpp"
#include "ui/layout/VerticalLayoutGroup.hpp"
#include "ui/views/Scroller.hpp"
#include "ui/views/UiMessages.hpp"
#include "ui/views/UiPopup.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/InputField.hpp"
#include "ui/widgets/Slider.hpp"
#include "ui/widgets/Text.hpp"
#include "ui/widgets/Toggle.hpp"
#include "ui/widgets/ToggleGroup.hpp"

namespace vt::ui {

// The registry is borrowed for the length of the call. Call this before loading a scene that uses
// these names, since the names are unknown to the registry until then.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
    // The name is a literal apart from the type, so renaming a class leaves scene files readable,
    // while changing a literal cuts off files that still use the old name.
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<RectMask>("RectMask");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<InputField>("InputField");
    registry.Register<UiView>("UiView");
    registry.Register<UiPopup>("UiPopup");
    registry.Register<UiMessages>("UiMessages");
    registry.Register<Scroller>("Scroller");
    registry.Register<GradientView>("GradientView");
    registry.Register<ImageOutline>("ImageOutline");
    registry.Register<SpriteOutline>("SpriteOutline");
    registry.Register<BlinkCanvasGroup>("BlinkCanvasGroup");
    registry.Register<FontSizeView>("FontSizeView");
    registry.Register<RemoteReferenceImage>("RemoteReferenceImage");
    registry.Register<OverrideSpriteAnimationTexture>("OverrideSpriteAnimationTexture");
    registry.Register<FitForScreen>("FitForScreen");
    // A component added to the module needs its header above and a line here, or this function
    // leaves it out of the registry.
    registry.Register<SwitchPanel>("SwitchPanel");
}

}  // namespace vt::ui
