/*
 * Runs the text dialog from its opening to the delivery of the decided text. `ShowAsync` records
 * the input type in the shared state and fills the dialog, and its task ends once the dialog is
 * shown, not when the player decides. The decision arrives separately through the button
 * subscription made in the constructor, which starts `DecideAsync` to hide the dialog and publish
 * the text.
 */
#include "adapters/presenters/event/InputFieldPresenter.hpp"

#include <algorithm>
#include <utility>

#include "adapters/presenters/event/IInputFieldView.hpp"
#include "domain/LocalizeKey.hpp"
#include "domain/LocalizeManager.hpp"
#include "log/Log.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {

namespace {

// An empty text counts as blank too, because `all_of` is true for an empty range; " a " does not.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

}  // namespace

InputFieldPresenter::InputFieldPresenter(std::shared_ptr<IInputFieldView> inputFieldView)
    : _inputFieldView(std::move(inputFieldView)) {
    // The handler captures the view and the state rather than the presenter, and `DecideAsync` is
    // static, so a decision under way never touches a destroyed presenter.
    _inputFieldView->ClickDecisionButtonObservable()
        .Subscribe([view = _inputFieldView, state = _state](rx::Unit) {
            // Taken at the press, so later changes to the field during hiding do not alter what is
            // delivered.
            std::string text = view->InputText();
            if (IsBlank(text)) {
                return;
            }
            DecideAsync(view, state, std::move(text)).Forget();
        })
        .AddTo(_disposable);
}

InputFieldPresenter::~InputFieldPresenter() {
    Dispose();
}

void InputFieldPresenter::Dispose() {
    _disposable.Dispose();
}

tasks::Task<> InputFieldPresenter::ShowAsync(std::string inputType, std::string placeholder) {
    auto& texts = LocalizeManager::Current();
    std::string caption;
    std::int32_t limit = TextLimit;
    if (inputType == PlayerNameType) {
        caption = texts.GetText(LocalizeKey::InputName);
        // Only a name request swaps this placeholder; for other input types the same text is shown
        // as written.
        if (placeholder == DefaultNamePlaceholder) {
            placeholder = texts.GetText(LocalizeKey::DefaultPlayerName);
        }
        limit = PlayerNameLimit;
    } else {
        caption = texts.GetText(LocalizeKey::InputDefault);
    }
    // Set before the dialog appears, so that a press finds the type it belongs to. The move must
    // stay below the comparison above.
    _state->inputType = std::move(inputType);
    _inputFieldView->SetView(std::move(caption), std::move(placeholder), limit);
    auto shown = _inputFieldView->ShowAsync();
    co_await shown;
}

tasks::Task<> InputFieldPresenter::DecideAsync(std::shared_ptr<IInputFieldView> view,
                                               std::shared_ptr<State> state, std::string text) {
    // Nobody awaits this flow, so a failed hide has to be handled here rather than passed to a
    // caller.
    try {
        auto hidden = view->HideAsync();
        co_await hidden;
    } catch (const tasks::OperationCanceledException&) {
        log::Info("The text-input dialog was not hidden; the text is not delivered");
        co_return;
    } catch (const std::exception& error) {
        log::Warning("Hiding the text-input dialog failed; the text is not delivered: {}",
                     error.what());
        co_return;
    }
    auto& target = state->inputType == PlayerNameType ? state->playerName : state->input;
    target.SetValueAndForceNotify(std::optional<std::string>(std::move(text)));
}

}  // namespace vt
