#pragma once
// A text of any screen that shows one entry of the text table in the current
// language. It redraws when its object is enabled, when a screen asks it to
// (the settings screen after a switch) and at every language change, so no
// screen, shown or hidden, keeps a text of the old language. A key without a
// text in the table shows the table's fallback, an empty text, and the table
// logs that key once; the key `None` leaves the text as the screen made it.
//
// Main thread only; the subscription ends with Dispose or the destructor.

#include <memory>

#include "adapters/presenters/language/ITextWidget.hpp"
#include "di/Lifecycle.hpp"
#include "domain/LocalizeKey.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class LocalizeManager;

class LocalizeTextView final : public di::IDisposable {
public:
    // A null text component is allowed (the object has none): nothing is drawn.
    LocalizeTextView(std::shared_ptr<ITextWidget> text, LocalizeKey localizeKey,
                     std::shared_ptr<LocalizeManager> localize);

    void OnEnable() { ResetDisplay(); }
    void ResetDisplay();

    void Dispose() override { _disposable.Dispose(); }

private:
    std::shared_ptr<ITextWidget> _text;
    LocalizeKey _localizeKey;
    std::shared_ptr<LocalizeManager> _localize;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
