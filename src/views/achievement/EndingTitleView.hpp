#pragma once
// One ending's title button in the endings collection. A tap publishes the
// title it shows now, so an ending not yet seen publishes "？？？".

#include <string>

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt::ui {
class Button;
class Text;
}  // namespace vt::ui

namespace vt {

class EndingTitleView final : public engine::Component {
public:
    void SetTitle(const std::string& title);
    rx::Observable<std::string> ClickedObservable() const { return _clickedSubject.AsObservable(); }

    static void Describe(engine::ComponentType<EndingTitleView>& type);

protected:
    // Listens from its creation, so a tap in the frame it was made is not lost.
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::ComponentHandle<ui::Text> _titleText;
    engine::ComponentHandle<ui::Button> _button;
    rx::Subject<std::string> _clickedSubject;
};

}  // namespace vt
