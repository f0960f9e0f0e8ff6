/*
 * Gives the base class the tap action of a character trigger, which publishes `_character` as it
 * stands at the tap.
 */
#include "views/field/TriggerCharacterView.hpp"

#include "views/GameEnumFieldCodec.hpp"

namespace vt {

void TriggerCharacterView::Initialize() {
    AttachNotice([this] { _characterSubject.OnNext(_character); });
}

void TriggerCharacterView::Describe(engine::ComponentType<TriggerCharacterView>& type) {
    type.Exposes<ITriggerCharacterView>().Field("character", &TriggerCharacterView::_character);
}

}  // namespace vt
