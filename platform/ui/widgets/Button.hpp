#pragma once
// A button: a click (press and release on it, no drag between) while it is
// interactable calls the scene's onClick handlers and publishes on
// OnClickObservable(), for the devices that turn taps into streams.

#include "engine/core/HandlerList.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "rx/Unit.hpp"
#include "ui/widgets/Selectable.hpp"

namespace vt::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    rx::Observable<rx::Unit> OnClickObservable() const { return _clicked.AsObservable(); }
    engine::HandlerList& OnClick() { return _onClick; }
    // Clicks it from code, as a tap would (nothing while not interactable).
    void Click();

    void OnPointerClick(PointerEventData& data) override;

    static void Describe(engine::ComponentType<Button>& type);

private:
    engine::HandlerList _onClick;
    rx::Subject<rx::Unit> _clicked;
};

}  // namespace vt::ui
