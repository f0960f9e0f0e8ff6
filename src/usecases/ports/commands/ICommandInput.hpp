#pragma once
// The holder of the scenario command "_input", which asks the player for a text
// and waits for it. The rules open the text-input dialog and hand the decided
// text to `SetValue`; the waiting command writes it into its scenario parameter.

#include <optional>
#include <string>
#include <utility>

#include "rx/Observable.hpp"

namespace vt {

class ICommandInput {
public:
    virtual ~ICommandInput() = default;
    // Ask the player for a text for that scenario parameter (default
    // "tmp_string_01"), with that placeholder.
    virtual rx::Observable<std::pair<std::string, std::string>> ShowInputFieldObservable()
        const = 0;
    // The decided text. No text (a dialog that has decided nothing yet) is
    // ignored; every text counts, also one equal to the last.
    virtual void SetValue(const std::optional<std::string>& value) = 0;
};

}  // namespace vt
