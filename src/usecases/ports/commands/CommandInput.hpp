#pragma once
// The one holder of "_input", shared for the whole run by the scenario command
// and the event-mode reactions.

#include <optional>
#include <string>
#include <utility>

#include "rx/ReactiveProperty.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandInput.hpp"

namespace vt {

class CommandInput : public ICommandInput {
public:
    rx::Observable<std::pair<std::string, std::string>> ShowInputFieldObservable() const override {
        return _showInputFieldSubject.AsObservable();
    }
    void SetValue(const std::optional<std::string>& value) override;

    // The last text, handed to each new subscriber first; no text at start.
    // The waiting command takes the next one published after it asked.
    const rx::ReadOnlyReactiveProperty<std::optional<std::string>>& InputValueReactiveProperty()
        const {
        return _inputValue;
    }

    // The command: asks for a text.
    void ShowInputField(std::string inputParam, std::string placeholder);
    // The command, done: the text held between questions (the command's
    // "#####"), so that the next question does not start with the last answer.
    void ResetValue(std::string value);

private:
    rx::Subject<std::pair<std::string, std::string>> _showInputFieldSubject;
    rx::ReactiveProperty<std::optional<std::string>> _inputValue;
};

}  // namespace vt
