#pragma once
// Makes its toggles a choice of one: switching one on switches the others off,
// and unless switching off is allowed the one that is on stays on when tapped.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {

class Toggle;

class ToggleGroup : public engine::Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
    // The toggles registered now, in the order they joined.
    const std::vector<Toggle*>& Toggles() const { return _toggles; }
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff();

    // Called by the toggles.
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle);

    static void Describe(engine::ComponentType<ToggleGroup>& type) {
        type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
    }

private:
    bool _allowSwitchOff = false;
    std::vector<Toggle*> _toggles;
};

}  // namespace vt::ui
