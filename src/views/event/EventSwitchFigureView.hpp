#pragma once
// A character's event figure with a look of its own that the story switches
// on and off: Daikoku's Shiva (the float "shiva") and Fukurokuju without his
// mask ("nomask"). `Changed` sets the float to 1 and `UnChanged` to 0 in
// place of their triggers; the figure keeps the value and sets it again each
// time it is shown, because showing the figure resets its animator.

#include <string>

#include "views/event/EventCharacterFigureView.hpp"

namespace vt {

class EventSwitchFigureView : public EventCharacterFigureView {
public:
    void ShotAnimation(AnimationType animationType, float duration) override;
    float SwitchValue() const { return _value; }

protected:
    explicit EventSwitchFigureView(std::string parameter) : _parameter(std::move(parameter)) {}
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    std::string _parameter;
    float _value = 0;
    bool _reapply = false;
};

// Daikoku's event figure: "shiva".
class EventDaikokuFigureView final : public EventSwitchFigureView {
public:
    EventDaikokuFigureView() : EventSwitchFigureView("shiva") {}
    static void Describe(engine::ComponentType<EventDaikokuFigureView>& type) { DescribeCharacter(type); }
};

// Fukurokuju's event figure: "nomask".
class EventFukurokujuFigureView final : public EventSwitchFigureView {
public:
    EventFukurokujuFigureView() : EventSwitchFigureView("nomask") {}
    static void Describe(engine::ComponentType<EventFukurokujuFigureView>& type) {
        DescribeCharacter(type);
    }
};

}  // namespace vt
