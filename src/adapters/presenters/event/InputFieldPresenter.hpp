#pragma once
// The text-input dialog of the event stage: a script asks the player for a
// text (the player's name among them), the dialog opens with a caption, a
// starting text and a length limit, and the decided text comes back on one of
// two reactive texts: the player's name, or any other text.
//
// A press of the decision button with an empty or blank field is ignored and
// the dialog stays open; any other text closes the dialog and is delivered as
// typed (spaces kept), also when it equals the last one. The dialog is hidden
// before the text is published. A failure while hiding ends that decision
// only: it is logged and nothing is delivered.
//
// Built for each event-mode scene load; `Dispose` ends the subscription to the
// dialog. A decision still hiding when the presenter goes keeps the texts it
// publishes to alive until it ends.

#include <memory>
#include <optional>
#include <string>

#include "rx/CompositeDisposable.hpp"
#include "rx/ReactiveProperty.hpp"
#include "usecases/ports/presenters/IInputFieldPresenter.hpp"

namespace vt {

class IInputFieldView;

class InputFieldPresenter final : public IInputFieldPresenter {
public:
    // The input type of the player's name.
    static constexpr const char* PlayerNameType = "player_name";
    // The placeholder a script writes for "the default name of the player".
    static constexpr const char* DefaultNamePlaceholder = "おふく";
    static constexpr std::int32_t PlayerNameLimit = 7;
    static constexpr std::int32_t TextLimit = 15;

    explicit InputFieldPresenter(std::shared_ptr<IInputFieldView> inputFieldView);
    ~InputFieldPresenter() override;
    InputFieldPresenter(const InputFieldPresenter&) = delete;
    InputFieldPresenter& operator=(const InputFieldPresenter&) = delete;

    const rx::ReadOnlyReactiveProperty<std::optional<std::string>>&
    PlayerNameStringReactiveProperty() const override {
        return _state->playerName;
    }
    const rx::ReadOnlyReactiveProperty<std::optional<std::string>>& InputStringReactiveProperty()
        const override {
        return _state->input;
    }
    tasks::Task<> ShowAsync(std::string inputType, std::string placeholder) override;

    void Dispose();

private:
    // What a decision publishes to, shared with the decision's own flow.
    struct State {
        rx::ReactiveProperty<std::optional<std::string>> playerName;
        rx::ReactiveProperty<std::optional<std::string>> input;
        std::string inputType;
    };

    static tasks::Task<> DecideAsync(std::shared_ptr<IInputFieldView> view,
                                     std::shared_ptr<State> state, std::string text);

    std::shared_ptr<IInputFieldView> _inputFieldView;
    std::shared_ptr<State> _state = std::make_shared<State>();
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
