#include "views/title/LocalizeTextWidget.hpp"

#include <utility>

#include "adapters/presenters/language/ITextWidget.hpp"
#include "adapters/presenters/language/LocalizeTextView.hpp"
#include "domain/LocalizeManager.hpp"
#include "engine/core/GameObject.hpp"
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
        if (ui::Text* widget = _text.Get()) {
            widget->SetText(text);
        }
    }

private:
    engine::ComponentHandle<ui::Text> _text;
};

// The object's own widget when the scene names none.
template <class Widget>
engine::ComponentHandle<Widget> OwnIfUnset(engine::ComponentHandle<Widget> handle, engine::GameObject& owner) {
    if (!handle) {
        if (Widget* own = owner.Get<Widget>()) {
            return engine::ComponentHandle<Widget>(own->template Self<Widget>());
        }
    }
    return handle;
}

}  // namespace

void LocalizeTextWidget::Construct(std::shared_ptr<LocalizeManager> localize) {
    _text = OwnIfUnset(_text, Owner());
    _view = std::make_shared<LocalizeTextView>(std::make_shared<TextWidget>(_text), _localizeKey,
                                               std::move(localize));
}

void LocalizeTextWidget::ResetDisplay() {
    if (_view) {
        _view->ResetDisplay();
    }
}

void LocalizeTextWidget::OnEnable() {
    if (_view) {
        _view->OnEnable();
    }
}

void LocalizeTextWidget::OnDestroy() {
    if (_view) {
        _view->Dispose();
    }
}

void LocalizeTextWidget::Describe(engine::ComponentType<LocalizeTextWidget>& type) {
    type.Field("text", &LocalizeTextWidget::_text)
        .Field("localizeKey", &LocalizeTextWidget::_localizeKey)
        .Handler<&LocalizeTextWidget::ResetDisplay>("ResetDisplay")
        .Inject<&LocalizeTextWidget::Construct>();
}

}  // namespace vt
