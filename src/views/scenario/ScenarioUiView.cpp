#include "views/scenario/ScenarioUiView.hpp"

#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {

void ScenarioUiView::OnStart() {
    if (_watching) {
        return;
    }
    _watching = true;
    _last = Owner().ActiveInHierarchy();
    _isShowingScenarioUiSubject.OnNext(_last);
    Watch();
}

void ScenarioUiView::Watch() {
    // Read every frame, also while the object is inactive (when Update does
    // not run), until the object is destroyed.
    auto self = Self<ScenarioUiView>();
    Services().Scheduler().AddPoller([self] {
            if (!self->IsAlive()) {
                return true;  // done
            }
            const bool active = self->Owner().ActiveInHierarchy();
            if (active != self->_last) {
                self->_last = active;
                self->_isShowingScenarioUiSubject.OnNext(active);
            }
            return false;
        });
}

}  // namespace vt
