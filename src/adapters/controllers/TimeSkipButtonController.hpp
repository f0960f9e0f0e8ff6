#pragma once
// The time-skip button of free play (its onClick calls `OnClick`). It cannot
// be tapped for the first 1.5 seconds of game time after its scene starts, so
// a tap meant for the screen before it cannot skip time by accident.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/widgets/Button.hpp"
#include "usecases/ports/controllers/ITimeSkipButtonController.hpp"

namespace vt {

class TimeSkipButtonController final : public engine::Component,
                                       public ITimeSkipButtonController {
public:
    static constexpr tasks::Duration LockedAtStart = std::chrono::milliseconds(1500);

    rx::Observable<rx::Unit> TimeSkipObservable() const override {
        return _timeSkipSubject.AsObservable();
    }
    void OnClick() { _timeSkipSubject.OnNext(); }

    static void Describe(engine::ComponentType<TimeSkipButtonController>& type) {
        type.Exposes<ITimeSkipButtonController>()
            .Field("button", &TimeSkipButtonController::_button)
            .Handler<&TimeSkipButtonController::OnClick>("OnClick");
    }

protected:
    void OnStart() override;

private:
    engine::ComponentHandle<ui::Button> _button;
    rx::Subject<rx::Unit> _timeSkipSubject;
};

}  // namespace vt
