#pragma once
// Lets a toggle group choose how a FitForScreen fits: before its first frame it
// switches on the toggle named after the panel's method ("Fill", "Fit",
// "Stretch") and the others off, then follows the toggles: a change of a toggle
// sets the panel's method to the toggle's name. The panel takes the new method
// at its next refit. A toggle named otherwise is bad scene data: it is reported
// and changes nothing.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {

class FitForScreen;
class Toggle;
class ToggleGroup;

class SwitchPanel : public engine::Component {
public:
    void OnChange(Toggle& toggle);
    bool Ready() const { return ready; }

    static void Describe(engine::ComponentType<SwitchPanel>& type);

    engine::ComponentHandle<FitForScreen> imagePanel;
    engine::ComponentHandle<ToggleGroup> togleGroup;
    bool ready = false;

protected:
    void OnStart() override;
};

}  // namespace vt::ui
