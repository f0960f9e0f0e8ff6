/*
 * Ties a group of toggles to the fit method of a FitForScreen. OnStart sets the toggles from the
 * panel's method, subscribes to each and then marks the component ready. From then on OnChange
 * turns the name of the changed toggle's object back into a method.
 */
#include "ui/kit/SwitchPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "ui/kit/FitForScreen.hpp"
#include "ui/widgets/Toggle.hpp"
#include "ui/widgets/ToggleGroup.hpp"

namespace vt::ui {

void SwitchPanel::OnStart() {
    FitForScreen* panel = imagePanel.Get();
    ToggleGroup* group = togleGroup.Get();
    if (panel == nullptr) {
        return;
    }
    if (group != nullptr) {
        const std::string current = ExpandMethodName(panel->method);
        for (Toggle* toggle : group->Owner().GetInChildren<Toggle>(true)) {
            toggle->SetIsOn(toggle->Owner().Name() == current, false);
            // Every change of a toggle reports it, on or off, as the scene's binding would.
            engine::ComponentHandle<Toggle> handle(toggle->Self<Toggle>());
            // The callback holds weak references, so a subscription keeps neither this component
            // nor the toggle alive, and it does nothing once either is gone.
            std::weak_ptr<SwitchPanel> weak = Self<SwitchPanel>();
            Disposables().Add(toggle->OnValueChangedObservable().Subscribe([weak, handle](bool) {
                const auto self = weak.lock();
                if (Toggle* changed = handle.Get(); self && changed != nullptr) {
                    self->OnChange(*changed);
                }
            }));
        }
    }
    // Set last because OnChange ignores calls until then, so putting the toggles into their
    // starting state cannot change the panel's method. Without a panel it stays false.
    ready = true;
}

void SwitchPanel::OnChange(Toggle& toggle) {
    FitForScreen* panel = imagePanel.Get();
    if (panel == nullptr || !ready) {
        return;
    }
    // Parses into a local copy, so a name that fails to parse cannot reach the panel.
    FitForScreen::ExpandMethod method = panel->method;
    if (!ParseExpandMethod(toggle.Owner().Name(), method)) {
        log::Warning("{}: toggle '{}' names no fit (Fill, Fit or Stretch); the fit is unchanged", Owner().Path(),
                     toggle.Owner().Name());
        return;
    }
    panel->method = method;
}

void SwitchPanel::Describe(engine::ComponentType<SwitchPanel>& type) {
    type.Field("imagePanel", &SwitchPanel::imagePanel).Field("togleGroup", &SwitchPanel::togleGroup);
}

}  // namespace vt::ui
