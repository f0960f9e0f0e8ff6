/*
 * Ties each field component class to the string that stands for it in scene data, in one call on
 * the registry.
 */
#include "views/field/FieldViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/field/CharacterFigureView.hpp"
#include "views/field/FollowingCameraView.hpp"
#include "views/field/MirrorCharacterFigureView.hpp"
#include "views/field/NoticeIconView.hpp"
#include "views/field/PlayerFigureView.hpp"
#include "views/field/SceneFadeView.hpp"
#include "views/field/TriggerCharacterView.hpp"
#include "views/field/TriggerDoorView.hpp"
#include "views/field/TriggerPropView.hpp"

namespace vt {

// The strings are separate from the class names they repeat: a class can be renamed freely as long
// as its string stays, while changing a string breaks scenes that use it. A new field view needs a
// line here.
void RegisterFieldViews(engine::ComponentRegistry& registry) {
    registry.Register<PlayerFigureView>("PlayerFigureView");
    registry.Register<CharacterFigureView>("CharacterFigureView");
    registry.Register<MirrorCharacterFigureView>("MirrorCharacterFigureView");
    registry.Register<TriggerDoorView>("TriggerDoorView");
    registry.Register<TriggerPropView>("TriggerPropView");
    registry.Register<TriggerCharacterView>("TriggerCharacterView");
    registry.Register<NoticeIconView>("NoticeIconView");
    registry.Register<FollowingCameraView>("FollowingCameraView");
    registry.Register<SceneFadeView>("SceneFadeView");
}

}  // namespace vt
