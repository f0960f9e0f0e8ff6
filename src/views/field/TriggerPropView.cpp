#include "views/field/TriggerPropView.hpp"

#include "views/GameEnumFieldCodec.hpp"

namespace vt {

void TriggerPropView::Initialize() {
    // The key at the time of the tap: the dining table changes it.
    AttachNotice([this] { _touchedPropSubject.OnNext(_propKey); });
}

void TriggerPropView::Describe(engine::ComponentType<TriggerPropView>& type) {
    type.Exposes<ITriggerPropView>().Field("propKey", &TriggerPropView::_propKey);
}

}  // namespace vt
