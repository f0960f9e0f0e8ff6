#pragma once
// A door of the room: a tap on its notice icon asks for the room behind it
// (`sceneName`, set in the scene).
//
// Scene component of every room; the Daily installer hands every door of the
// room to the trigger presenter.

#include "adapters/presenters/trigger/ITriggerDoorView.hpp"
#include "domain/Enumerations.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "views/field/TriggerView.hpp"

namespace vt {

class TriggerDoorView final : public TriggerView, public ITriggerDoorView {
public:
    rx::Observable<SceneName> NextSceneObservable() const override { return _nextSceneSubject.AsObservable(); }
    void Initialize() override;

    static void Describe(engine::ComponentType<TriggerDoorView>& type);

private:
    SceneName _sceneName = SceneName::Common;
    rx::Subject<SceneName> _nextSceneSubject;
};

}  // namespace vt
