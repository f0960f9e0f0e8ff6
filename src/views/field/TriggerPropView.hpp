#pragma once
// An inspectable prop of the room: a tap on its notice icon reports the
// prop's current key (`propKey`, set in the scene; the cafeteria's table
// changes it while a meal stands on it).
//
// Scene component of every room; the Daily installer hands every prop of the
// room to the trigger presenter.

#include "adapters/presenters/trigger/ITriggerPropView.hpp"
#include "domain/Enumerations.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "views/field/TriggerView.hpp"

namespace vt {

class TriggerPropView final : public TriggerView, public ITriggerPropView {
public:
    rx::Observable<PropKey> TouchedPropObservable() const override { return _touchedPropSubject.AsObservable(); }
    void Initialize() override;
    void SetPropKey(PropKey key) { _propKey = key; }
    PropKey Key() const { return _propKey; }

    static void Describe(engine::ComponentType<TriggerPropView>& type);

private:
    PropKey _propKey{};
    rx::Subject<PropKey> _touchedPropSubject;
};

}  // namespace vt
