#pragma once
// An on/off switch: a click flips it (within a group, switches it on and the
// others off), its check graphic shows while it is on, and every change calls
// the scene's onValueChanged handlers with the new state and publishes it.

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/HandlerList.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "ui/widgets/Selectable.hpp"

namespace vt::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Sets the state; a change is announced unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    rx::Observable<bool> OnValueChangedObservable() const { return _changed.AsObservable(); }
    engine::HandlerList& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;
    // The group switching this one off.
    void SetIsOnFromGroup(bool on) { Set(on, true, false); }

    static void Describe(engine::ComponentType<Toggle>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify, bool tellGroup);
    void SetIsOnHandler(bool on) { SetIsOn(on); }
    void ShowCheck();

    bool _isOn = false;
    engine::ComponentHandle<Graphic> _graphic;
    engine::ComponentHandle<ToggleGroup> _group;
    engine::HandlerList _onValueChanged;
    rx::Subject<bool> _changed;
};

}  // namespace vt::ui
