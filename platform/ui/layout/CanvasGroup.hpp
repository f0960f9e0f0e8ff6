#pragma once
// Alpha and interaction for a whole subtree: its alpha multiplies every widget
// below, interactable false switches off the selectables below, and blocks
// raycasts false lets taps fall through to what is behind. Groups multiply down
// the hierarchy unless one ignores its parents' groups.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {

class CanvasGroup : public engine::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }

    static void Describe(engine::ComponentType<CanvasGroup>& type) {
        type.Field("alpha", &CanvasGroup::_alpha)
            .Field("interactable", &CanvasGroup::_interactable)
            .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace vt::ui
