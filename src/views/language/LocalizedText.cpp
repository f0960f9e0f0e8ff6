#include "views/language/LocalizedText.hpp"

#include "domain/LocalizeManager.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

namespace {

// The text widget of the component's object, looked up at each draw so a
// widget added or removed later is honoured.
class OwnerText final : public ITextWidget {
public:
    explicit OwnerText(engine::ObjectHandle owner) : _owner(std::move(owner)) {}
    void SetText(const std::string& text) override {
        if (engine::GameObject* object = _owner.Get()) {
            if (ui::Text* widget = object->Get<ui::Text>()) {
                widget->SetText(text);
            }
        }
    }

private:
    engine::ObjectHandle _owner;
};

}  // namespace

void LocalizedText::ResetDisplay() {
    if (!_view) {
        // The table outlives every scene: the shell installs it before the
        // first scene loads and ends its installation after the last unloads.
        LocalizeManager& table = LocalizeManager::Current();
        _view = std::make_unique<LocalizeTextView>(std::make_shared<OwnerText>(Owner().Handle()), _key,
                                                   std::shared_ptr<LocalizeManager>(std::shared_ptr<void>(), &table));
    }
    _view->ResetDisplay();
}

void LocalizedText::OnDestroy() {
    if (_view) {
        _view->Dispose();
    }
}

void RegisterLanguageViews(engine::ComponentRegistry& registry) {
    registry.Register<LocalizedText>("LocalizedText");
}

}  // namespace vt
