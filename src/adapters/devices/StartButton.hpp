/*
 * Turns the engine's click callback into a stream: the handler registered by name in `Describe`
 * pushes one unit into a private subject, and holders of the `IStartButton` side subscribe to what
 * `StartObservable` returns.
 */
#pragma once
// The title screen's start button (its onClick calls `OnClickStart`).

#include "adapters/controllers/IStartButton.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt {

class StartButton final : public engine::Component, public IStartButton {
public:
    rx::Observable<rx::Unit> StartObservable() const override {
        return _startSubject.AsObservable();
    }
    void OnClickStart() { _startSubject.OnNext(); }

    static void Describe(engine::ComponentType<StartButton>& type) {
        type.Exposes<IStartButton>().Handler<&StartButton::OnClickStart>("OnClickStart");
    }

private:
    rx::Subject<rx::Unit> _startSubject;
};

}  // namespace vt
