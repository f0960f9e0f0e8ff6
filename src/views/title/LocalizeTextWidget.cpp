/*
 * Shows one text table entry in a scene Text by way of a LocalizeTextView. Construct picks the
 * widget, wraps it and gives the view the key and the language manager; the base class then drives
 * that view through the component's life. Text travels back from the view through the wrapper's
 * SetText.
 */
#include "views/title/LocalizeTextWidget.hpp"

#include <utility>

#include "adapters/presenters/language/ITextWidget.hpp"
#include "adapters/presenters/language/LocalizeTextView.hpp"
#include "domain/LocalizeManager.hpp"
#include "ui/widgets/Text.hpp"
#include "views/GameEnumFieldCodec.hpp"

namespace vt {

namespace {

// The scene's widget as the localised view sees it; a widget destroyed before
// its view is simply not drawn.
class TextWidget final : public ITextWidget {
public:
    explicit TextWidget(engine::ComponentHandle<ui::Text> text) : _text(std::move(text)) {}
    void SetText(const std::string& text) override {
        // Looked up on each draw because the view holds this wrapper by shared pointer and may
        // outlive the widget.
        if (ui::Text* widget = _text.Get()) {
            widget->SetText(text);
        }
    }

private:
    engine::ComponentHandle<ui::Text> _text;
};

}  // namespace

void LocalizeTextWidget::Construct(std::shared_ptr<LocalizeManager> localize) {
    // The wrapper copies the handle, so the fallback to the object's own Text must be settled
    // first.
    _text = OwnIfUnset(_text);
    _view = std::make_shared<LocalizeTextView>(std::make_shared<TextWidget>(_text), _localizeKey,
                                               std::move(localize));
}

void LocalizeTextWidget::Describe(engine::ComponentType<LocalizeTextWidget>& type) {
    type.Field("text", &LocalizeTextWidget::_text)
        .Field("localizeKey", &LocalizeTextWidget::_localizeKey)
        .Handler<&LocalizeTextWidget::ResetDisplay>("ResetDisplay")
        .Inject<&LocalizeTextWidget::Construct>();
}

}  // namespace vt
