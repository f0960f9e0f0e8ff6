/*
 * Forwards button clicks as strings read from the text widget at the moment of the tap, so
 * SetTitle changes what the next tap publishes without a new subscription.
 */
#include "views/achievement/EndingTitleView.hpp"

#include "ui/widgets/Button.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

void EndingTitleView::OnCreate() {
    if (ui::Button* button = _button.Get()) {
        button->OnClickObservable()
            .Subscribe([this](const rx::Unit&) {
                const ui::Text* text = _titleText.Get();
                // Without a text widget the tap still publishes, with an empty string.
                _clickedSubject.OnNext(text != nullptr ? text->GetText() : std::string());
            })
            .AddTo(Disposables());
    }
}

void EndingTitleView::OnDestroy() {
    _clickedSubject.OnCompleted();
}

void EndingTitleView::SetTitle(const std::string& title) {
    if (ui::Text* text = _titleText.Get()) {
        text->SetText(title);
    }
}

void EndingTitleView::Describe(engine::ComponentType<EndingTitleView>& type) {
    type.Field("titleText", &EndingTitleView::_titleText).Field("button", &EndingTitleView::_button);
}

}  // namespace vt
