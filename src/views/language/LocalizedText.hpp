#pragma once
// A scene text that shows one entry of the text table ({"key": "Save"}) in the
// current language: drawn when its object is enabled and again at every
// language change, hidden screens included. It reads the process-wide table.

#include <memory>

#include "adapters/presenters/language/LocalizeTextView.hpp"
#include "domain/LocalizeKey.hpp"
#include "engine/core/ComponentType.hpp"
#include "views/GameEnumFieldCodec.hpp"

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

class LocalizedText final : public engine::Component {
public:
    LocalizeKey Key() const { return _key; }
    void ResetDisplay();

    static void Describe(engine::ComponentType<LocalizedText>& type) {
        type.Field("key", &LocalizedText::_key).Handler<&LocalizedText::ResetDisplay>("ResetDisplay");
    }

protected:
    void OnEnable() override { ResetDisplay(); }
    void OnDestroy() override;

private:
    LocalizeKey _key = LocalizeKey::None;
    std::unique_ptr<LocalizeTextView> _view;
};

void RegisterLanguageViews(engine::ComponentRegistry& registry);

}  // namespace vt
