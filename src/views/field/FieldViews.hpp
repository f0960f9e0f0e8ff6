#pragma once
// Registers the room field's views under the names scene files use:
// PlayerFigureView, CharacterFigureView, MirrorCharacterFigureView,
// TriggerDoorView, TriggerPropView, TriggerCharacterView, NoticeIconView,
// FollowingCameraView and SceneFadeView (the last one lives in Common).

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterFieldViews(engine::ComponentRegistry& registry);

}  // namespace vt
