#pragma once
// Whether the scenario's interface layer is shown: its object's active state,
// published at the first frame and at every change after it. Nothing in the
// game listens yet; the stream is there for the scenes that will.
//
// A component of the Scenario scene, bound as IScenarioUiView.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt {

class IScenarioUiView {
public:
    virtual ~IScenarioUiView() = default;
    virtual rx::Observable<bool> IsShowingScenarioUiObservable() const = 0;
};

class ScenarioUiView final : public engine::Component, public IScenarioUiView {
public:
    rx::Observable<bool> IsShowingScenarioUiObservable() const override {
        return _isShowingScenarioUiSubject.AsObservable();
    }

    static void Describe(engine::ComponentType<ScenarioUiView>& type) {
        type.Exposes<IScenarioUiView>();
    }

protected:
    void OnStart() override;

private:
    void Watch();

    rx::Subject<bool> _isShowingScenarioUiSubject;
    bool _last = false;
    bool _watching = false;
};

}  // namespace vt
