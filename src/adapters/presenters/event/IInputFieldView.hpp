#pragma once
// The view port of the text-input dialog a scenario opens: a caption, an
// editable starting text with a length limit, and a decision button.

#include <cstdint>
#include <string>

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IInputFieldView {
public:
    virtual ~IInputFieldView() = default;
    // The text in the field when the decision button was pressed.
    virtual std::string InputText() const = 0;
    // One value per press, after `InputText` has been updated.
    virtual rx::Observable<rx::Unit> ClickDecisionButtonObservable() const = 0;
    // Completes when the dialog is fully shown and can be decided.
    virtual tasks::Task<> ShowAsync() = 0;
    // Completes when the dialog is fully hidden.
    virtual tasks::Task<> HideAsync() = 0;
    // Sets the caption, puts `placeholder` into the field as its starting
    // text, and limits the field to `limit` characters.
    virtual void SetView(std::string caption, std::string placeholder, std::int32_t limit) = 0;
};

}  // namespace vt
