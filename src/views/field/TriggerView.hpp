#pragma once
// What the three kinds of trigger in a room share (doors, props, characters):
// a 2D trigger area on the trigger's object and the notice icon found among
// the object and its children when the trigger presenter initialises it.
// While anything stands inside the area the icon shows (every enter shows it,
// every leave hides it, without counting); each tap on the icon makes the
// trigger report its own item. The trigger subscribes to its icon during
// initialisation, before anyone else listens to the icons, so its item comes
// before the notice click of the same tap.
//
// What enters is a figure's body (a collider that is no trigger, such as the
// player's): other trigger areas overlapping this one are not someone
// standing in front of it. Enter and leave do nothing before initialisation,
// or when the trigger has no icon.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"

namespace vt {

class INoticeIconView;

class TriggerView : public engine::Component {
protected:
    void OnCreate() override;
    // Attaches to the first notice icon (once), calls `onTap` on each of its
    // taps, and hides it.
    void AttachNotice(std::function<void()> onTap);
    virtual void Entered() {}
    virtual void Left() {}

private:
    INoticeIconView* Notice() const;

    engine::ComponentHandle<engine::Component> _notice;
};

}  // namespace vt
