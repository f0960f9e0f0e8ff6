#pragma once
// The text-input dialog that a scenario opens to ask the player for a text (the
// player's name among them). The answer does not come back through `ShowAsync`:
// the decided text is published on one of two text properties, by the
// parameter the dialog was opened for.
//
// Each property holds no text until the first decision and hands its current
// value to every new subscriber, so a subscriber receives one "no text" first.
// Every decided text is published, also one equal to the last: a player who
// types the same answer twice answers twice.

#include <optional>
#include <string>

#include "rx/ReactiveProperty.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IInputFieldPresenter {
public:
    virtual ~IInputFieldPresenter() = default;
    // The text decided in a dialog opened for "player_name".
    virtual const rx::ReadOnlyReactiveProperty<std::optional<std::string>>&
    PlayerNameStringReactiveProperty() const = 0;
    // The text decided in a dialog opened for any other parameter.
    virtual const rx::ReadOnlyReactiveProperty<std::optional<std::string>>&
    InputStringReactiveProperty() const = 0;
    // Opens the text-input dialog for the scenario parameter `inputType`.
    virtual tasks::Task<> ShowAsync(std::string inputType, std::string placeholder) = 0;
};

}  // namespace vt
