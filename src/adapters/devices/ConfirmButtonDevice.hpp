#pragma once
// What the save and the load confirmations' devices share: the confirm
// button's onClick reaches the handler of each kind (`SaveConfirm`,
// `LoadConfirm`), which publishes one unit on the port's stream. `Port` is the
// device's port.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt {

template <class Port>
class ConfirmButtonDevice : public engine::Component, public Port {
protected:
    rx::Observable<rx::Unit> Confirmations() const { return _confirmed.AsObservable(); }
    void Confirm() { _confirmed.OnNext(); }

private:
    rx::Subject<rx::Unit> _confirmed;
};

}  // namespace vt
