#pragma once
// The full-screen cover of every scene change: covering is showing its
// animated UI view, revealing is hiding it (colour, animations and their
// lengths are the UI view's settings). It lives in the Common scene, so it
// stays for the whole run.
//
// Scene component of Common, bound as ISceneFadeView.

#include "adapters/presenters/camera/ISceneFadeView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class UiView;
}

namespace vt {

class SceneFadeView final : public engine::Component, public ISceneFadeView {
public:
    tasks::Task<> FadeInAsync() override;
    tasks::Task<> FadeOutAsync() override;

    static void Describe(engine::ComponentType<SceneFadeView>& type);

private:
    engine::ComponentHandle<ui::UiView> _uiView;
};

}  // namespace vt
