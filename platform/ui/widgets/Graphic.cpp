/*
 * Does the work that drawn widgets share: it finds and runs the mesh modifiers on the widget's
 * object and fills in the parts of a draw command that do not depend on the kind of widget.
 */
#include "ui/widgets/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/widgets/IMeshModifier.hpp"

namespace vt::ui {

engine::RectF Graphic::ScreenRect() const {
    return Owner().GetTransform().Rect().screenRect;
}

// Uses the same test as ApplyModifiers, so a widget can decide whether it needs a mesh before
// building one.
bool Graphic::HasModifiers() const {
    for (const auto& component : Owner().Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<IMeshModifier*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

bool Graphic::ApplyModifiers(UiMesh& mesh) const {
    bool any = false;
    for (const auto& component : Owner().Components()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get())) {
            modifier->ModifyMesh(mesh);
            any = true;
        }
    }
    return any;
}

engine::DrawCommand Graphic::MakeCommand(const DrawContext& context, engine::DrawKind kind) const {
    engine::DrawCommand command;
    command.kind = kind;
    command.objectPath = Owner().Path();
    command.screenRect = ScreenRect();
    command.color = _color;
    // With a colour alpha of 0.5 under a group alpha of 0.5, the command gets 0.25 here and 0.5 in
    // groupAlpha.
    command.color.a *= context.alpha;
    command.groupAlpha = context.alpha;
    command.clipped = context.clipped;
    command.clipRect = context.clip;
    return command;
}

}  // namespace vt::ui
