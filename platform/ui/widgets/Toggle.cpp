/*
 * Funnels clicks, scripted changes and switches made by the group through Set, which guards the
 * group's rule, updates the check graphic, tells the group and then announces. The toggle is
 * registered with its group only while enabled, so joining or enabling while on also makes the
 * group switch its others off.
 */
#include "ui/widgets/Toggle.hpp"

#include "ui/widgets/ToggleGroup.hpp"

namespace vt::ui {

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetIsOn(bool on, bool notify) {
    Set(on, notify, true);
}

void Toggle::Set(bool on, bool notify, bool tellGroup) {
    ToggleGroup* group = _group.Get();
    // This runs before the state changes. The group's own switching passes tellGroup as false and
    // so gets past it; otherwise the old choice could not go off.
    if (!on && tellGroup && group != nullptr && !group->AllowSwitchOff() && _isOn &&
        group->ActiveToggles().size() <= 1) {
        return;  // the one chosen stays chosen
    }
    if (on == _isOn) {
        return;
    }
    _isOn = on;
    ShowCheck();
    if (on && tellGroup && group != nullptr) {
        // The others go off, and announce it, before this toggle announces. They do so even when
        // `notify` is false here.
        group->NotifyToggleOn(this);
    }
    if (notify) {
        const auto self = Self<Toggle>();
        _onValueChanged.Invoke(on);
        _changed.OnNext(on);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) {
        old->Unregister(this);
    }
    _group = group != nullptr ? engine::ComponentHandle<ToggleGroup>(group->Self<ToggleGroup>())
                              : engine::ComponentHandle<ToggleGroup>{};
    // A disabled toggle only remembers the group; OnEnable registers it later.
    if (group != nullptr && IsActiveAndEnabled()) {
        group->Register(this);
        if (_isOn) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->Register(this);
        if (_isOn) {
            group->NotifyToggleOn(this);
        }
    }
    ShowCheck();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get()) {
        group->Unregister(this);
    }
}

void Toggle::ShowCheck() {
    if (Graphic* graphic = _graphic.Get()) {
        graphic->SetEnabled(_isOn);
    }
}

void Toggle::Describe(engine::ComponentType<Toggle>& type) {
    DescribeSelectable(type);
    type.Field("isOn", &Toggle::_isOn)
        .Field("graphic", &Toggle::_graphic)
        .Field("group", &Toggle::_group)
        .Field("onValueChanged", &Toggle::_onValueChanged)
        .Handler<&Toggle::SetIsOnHandler>("SetIsOn");
}

}  // namespace vt::ui
