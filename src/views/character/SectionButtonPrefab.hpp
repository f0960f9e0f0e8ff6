/*
 * Declares a small button component that knows nothing of events or sections: its owner sets
 * number, colour and tap state, and subscribes to learn of taps.
 */
#pragma once
// A numbered section button of an event row ("01", "02", ...); a tap
// publishes on ClickObservable.

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"
#include "rx/Subject.hpp"
#include "rx/Unit.hpp"

namespace vt::ui {
class Button;
class Image;
class Text;
}  // namespace vt::ui

namespace vt {

class SectionButtonPrefab final : public engine::Component {
public:
    // Carries a Unit, so a subscriber must remember for itself which button it subscribed to.
    rx::Observable<rx::Unit> ClickObservable() const { return _clickSubject.AsObservable(); }
    void SetColor(engine::Color color);
    void SetNumber(int i);
    void SetInteractive(bool interactive);
    // Bound by name as a handler in Describe.
    void ClickSectionButton();

    static void Describe(engine::ComponentType<SectionButtonPrefab>& type);

protected:
    void OnDestroy() override;

private:
    engine::ComponentHandle<ui::Image> _buttonImage;
    engine::ComponentHandle<ui::Button> _button;
    engine::ComponentHandle<ui::Text> _textWidget;
    rx::Subject<rx::Unit> _clickSubject;
};

}  // namespace vt
