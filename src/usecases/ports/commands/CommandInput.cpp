#include "usecases/ports/commands/CommandInput.hpp"

namespace vt {

void CommandInput::SetValue(const std::optional<std::string>& value) {
    // The dialog's property hands "no text" to every new subscriber: that is no
    // answer, and must not release a waiting command.
    if (!value) {
        return;
    }
    // The player may type the same text twice; each is an answer.
    _inputValue.SetValueAndForceNotify(value);
}

void CommandInput::ShowInputField(std::string inputParam, std::string placeholder) {
    _showInputFieldSubject.OnNext({std::move(inputParam), std::move(placeholder)});
}

void CommandInput::ResetValue(std::string value) {
    _inputValue.SetValueAndForceNotify(std::move(value));
}

}  // namespace vt
