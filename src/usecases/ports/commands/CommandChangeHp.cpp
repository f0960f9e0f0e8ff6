/*
 * Publishes HP amounts; UpdateHp called directly leaves the last stored direction in place.
 */
#include "usecases/ports/commands/CommandChangeHp.hpp"

namespace vt {

void CommandChangeHp::UpdateHp(Hp hp) {
    _hpSubject.OnNext(hp);
}

void CommandChangeHp::ChangeHp(HpStatus status, Hp amount) {
    _status = status;
    UpdateHp(amount);
}

}  // namespace vt
