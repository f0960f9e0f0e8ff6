#pragma once
// The title screen. Its window's onShown calls OnShow, which tells the title
// rules that the title has opened (they start the title music), however it
// was shown: by the boot screen at the end of the boot, or by a return to the
// title. HideView is for the scene's own wiring (the start button).

#include "adapters/presenters/title/ITitleView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt::ui {
class UiView;
}

namespace vt {

class TitleView final : public engine::Component, public ITitleView {
public:
    rx::Observable<rx::Unit> OpenObservable() const override { return _openSubject.AsObservable(); }
    void ShowView() override;
    // Hides the title when it stands on screen (active, enabled, not hidden).
    void HideView();
    void OnShow() { _openSubject.OnNext(rx::Unit{}); }

    static void Describe(engine::ComponentType<TitleView>& type);

private:
    engine::ComponentHandle<ui::UiView> _uiView;
    rx::Subject<rx::Unit> _openSubject;
};

}  // namespace vt
