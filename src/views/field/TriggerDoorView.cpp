/*
 * Gives the base class the tap action of a door, which publishes `_sceneName` as it stands at the
 * tap.
 */
#include "views/field/TriggerDoorView.hpp"

#include "views/GameEnumFieldCodec.hpp"

namespace vt {

void TriggerDoorView::Initialize() {
    AttachNotice([this] { _nextSceneSubject.OnNext(_sceneName); });
}

void TriggerDoorView::Describe(engine::ComponentType<TriggerDoorView>& type) {
    type.Exposes<ITriggerDoorView>().Field("sceneName", &TriggerDoorView::_sceneName);
}

}  // namespace vt
