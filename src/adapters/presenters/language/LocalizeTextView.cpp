/*
 * Looks up one key in the text table at each redraw, so the widget follows the language without
 * any text being stored here.
 */
#include "adapters/presenters/language/LocalizeTextView.hpp"

#include <utility>

#include "domain/LocalizeManager.hpp"

namespace vt {

LocalizeTextView::LocalizeTextView(std::shared_ptr<ITextWidget> text, LocalizeKey localizeKey,
                                   std::shared_ptr<LocalizeManager> localize)
    : _text(std::move(text)), _localizeKey(localizeKey), _localize(std::move(localize)) {
    _localize->Change().Subscribe([this](Language) { ResetDisplay(); }).AddTo(_disposable);
}

void LocalizeTextView::ResetDisplay() {
    // Tested before the lookup, so the table is never asked for None or for a text that has no
    // widget.
    if (_localizeKey != LocalizeKey::None && _text) {
        _text->SetText(_localize->GetText(_localizeKey));
    }
}

}  // namespace vt
