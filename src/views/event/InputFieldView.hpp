#pragma once
// The text-input dialog a scenario opens to ask for the player's name or
// another text: a caption, a one-line field holding a starting text the player
// edits, and a decision button. The button can be pressed only while the
// dialog is fully shown; each press copies the field's text and then says so.
// Closing the dialog turns the scenario's skip off, so a skip running before
// the question does not run on past it.
//
// A component of the Event scene, bound as IInputFieldView.

#include <memory>
#include <string>

#include "adapters/presenters/event/IInputFieldView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/InputField.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::scenario {
class ScenarioEngine;
}

namespace vt {

class InputFieldView final : public engine::Component, public IInputFieldView {
public:
    void Construct(std::shared_ptr<scenario::ScenarioEngine> engine) { _engine = std::move(engine); }

    std::string InputText() const override { return _inputText; }
    rx::Observable<rx::Unit> ClickDecisionButtonObservable() const override {
        return _clickDecisionButtonSubject.AsObservable();
    }
    tasks::Task<> ShowAsync() override;
    tasks::Task<> HideAsync() override;
    void SetView(std::string caption, std::string placeholder, std::int32_t limit) override;

    static void Describe(engine::ComponentType<InputFieldView>& type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetPressable(bool pressable);

    std::shared_ptr<scenario::ScenarioEngine> _engine;
    engine::ComponentHandle<ui::UiView> _uiView;
    engine::ComponentHandle<ui::InputField> _inputField;
    engine::ComponentHandle<ui::Text> _caption;
    engine::ComponentHandle<ui::Button> _uiButton;
    std::string _inputText;
    rx::Subject<rx::Unit> _clickDecisionButtonSubject;
};

}  // namespace vt
