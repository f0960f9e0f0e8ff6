/*
 * Runs the dialog as a cycle: SetView fills it, ShowAsync reveals it and then unlocks the button,
 * a press stores the text and signals subscribers, and HideAsync closes it and locks the button
 * again.
 */
#include "views/event/InputFieldView.hpp"

#include "scenario/ScenarioEngine.hpp"

namespace vt {

void InputFieldView::OnCreate() {
    SetPressable(false);
}

void InputFieldView::OnStart() {
    if (ui::Button* button = _uiButton.Get(); button != nullptr) {
        button->OnClickObservable()
            .Subscribe([this](rx::Unit) {
                if (ui::InputField* field = _inputField.Get(); field != nullptr) {
                    // Stored before the signal, since a subscriber may read InputText during
                    // OnNext and must get this press's text. If the field is gone, the previous
                    // text stays and the signal still goes out.
                    _inputText = field->GetText();
                }
                _clickDecisionButtonSubject.OnNext(rx::Unit{});
            })
            .AddTo(Disposables());
    }
}

void InputFieldView::SetPressable(bool pressable) {
    if (ui::Button* button = _uiButton.Get(); button != nullptr) {
        button->SetInteractable(pressable);
    }
}

void InputFieldView::SetView(std::string caption, std::string placeholder, std::int32_t limit) {
    if (ui::Text* text = _caption.Get(); text != nullptr) {
        text->SetText(std::move(caption));
    }
    if (ui::InputField* field = _inputField.Get(); field != nullptr) {
        // The text before the limit, so the limit applies to the starting text too.
        field->SetText(std::move(placeholder));
        field->SetCharacterLimit(limit);
    }
}

tasks::Task<> InputFieldView::ShowAsync() {
    // Keeps the component alive across the await, because its members are used afterwards.
    auto self = Self<InputFieldView>();
    if (ui::UiView* view = _uiView.Get(); view != nullptr) {
        tasks::Task<> show = view->ShowAsync(DestroyToken());
        co_await show;
    }
    SetPressable(true);
}

tasks::Task<> InputFieldView::HideAsync() {
    auto self = Self<InputFieldView>();
    if (ui::UiView* view = _uiView.Get(); view != nullptr) {
        tasks::Task<> hide = view->HideAsync(DestroyToken());
        co_await hide;
    }
    SetPressable(false);
    // Null until Construct has supplied the engine; the dialog still closes, and the skip is left
    // alone.
    if (_engine != nullptr) {
        _engine->SetSkip(false);
    }
}

void InputFieldView::Describe(engine::ComponentType<InputFieldView>& type) {
    type.Exposes<IInputFieldView>()
        .Field("uiView", &InputFieldView::_uiView)
        .Field("inputField", &InputFieldView::_inputField)
        .Field("caption", &InputFieldView::_caption)
        .Field("uiButton", &InputFieldView::_uiButton)
        .Inject<&InputFieldView::Construct>();
}

}  // namespace vt
