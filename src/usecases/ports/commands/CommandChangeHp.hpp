#pragma once
// The one holder of "_hp", shared for the whole run by the scenario command
// and the rules that change HP.

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandChangeHp.hpp"

namespace vt {

class CommandChangeHp : public ICommandChangeHp {
public:
    rx::Observable<Hp> HpObservable() const override { return _hpSubject.AsObservable(); }
    void UpdateHp(Hp hp) override;
    HpStatus Status() const override { return _status; }

    // The command: stores the direction, then publishes the size, so that the
    // reaction reads the direction of this change.
    void ChangeHp(HpStatus status, Hp amount);

private:
    rx::Subject<Hp> _hpSubject;
    HpStatus _status = HpStatus::Up;
};

}  // namespace vt
