#pragma once
// A recording fake of the text-input dialog, with the real dialog's two text
// properties: no text until the first decision, the current value handed to
// every new subscriber, and every decided text published, also one equal to
// the last. `Decide` routes the text by the parameter of the dialog opened
// last, as the real dialog does.

#include <optional>
#include <string>

#include "rx/ReactiveProperty.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IInputFieldPresenter.hpp"

namespace vt::fakes {

class FakeInputFieldPresenter final : public IInputFieldPresenter {
public:
    // The parameter whose dialog decides the player's name.
    static constexpr std::string_view PlayerNameParameter = "player_name";

    TaskCalls<void, std::string, std::string> ShowAsyncCalls;

    const rx::ReadOnlyReactiveProperty<std::optional<std::string>>&
    PlayerNameStringReactiveProperty() const override {
        return _playerName;
    }
    const rx::ReadOnlyReactiveProperty<std::optional<std::string>>& InputStringReactiveProperty()
        const override {
        return _input;
    }
    tasks::Task<> ShowAsync(std::string inputType, std::string placeholder) override {
        _lastInputType = inputType;
        return ShowAsyncCalls.Invoke(std::move(inputType), std::move(placeholder));
    }

    // The player decides `text` in the dialog opened last (any other
    // parameter when none was opened).
    void Decide(std::string text) {
        if (_lastInputType == PlayerNameParameter) {
            DecidePlayerName(std::move(text));
        } else {
            DecideInput(std::move(text));
        }
    }
    void DecidePlayerName(std::string text) { _playerName.SetValueAndForceNotify(std::move(text)); }
    void DecideInput(std::string text) { _input.SetValueAndForceNotify(std::move(text)); }

private:
    rx::ReactiveProperty<std::optional<std::string>> _playerName;
    rx::ReactiveProperty<std::optional<std::string>> _input;
    std::string _lastInputType;
};

}  // namespace vt::fakes
