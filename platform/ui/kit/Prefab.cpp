/*
 * Reads a template by key on first use, keeps the parsed result and builds copies of it in the
 * owner's scene.
 */
#include "ui/kit/Prefab.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneDescription.hpp"
#include "engine/core/SceneFileReader.hpp"
#include "log/Log.hpp"

namespace vt::ui {

engine::GameObject* Prefab::Instantiate(engine::Component& owner, engine::Transform& parent) {
    if (!_template) {
        // A failed first attempt is final for this Prefab: later calls return null without reading
        // the file again or repeating the warning.
        if (_warned) {
            return nullptr;
        }
        _warned = true;
        if (_key.empty()) {
            log::Warning("{}: no template is named; nothing is made", owner.Owner().Path());
            return nullptr;
        }
        const std::optional<std::string> text = owner.Services().Assets().ReadText(_key);
        if (!text) {
            log::Warning("{}: template '{}' not found; nothing is made", owner.Owner().Path(), _key);
            return nullptr;
        }
        try {
            // The parsed template is const and shared, so copying a Prefab that has loaded it
            // copies only the pointer.
            _template = std::make_shared<const engine::SceneTemplate>(
                engine::SceneFileReader::ReadTemplate(*text, _key));
        } catch (const std::exception& error) {
            log::Warning("{}: template '{}' is broken: {}", owner.Owner().Path(), _key, error.what());
            return nullptr;
        }
    }
    return owner.Owner().OwnerScene().Instantiate(*_template, &parent);
}

// Called by InstantiateWith before it destroys the copy. Unlike the loading warnings, this one is
// logged at each failed call.
void Prefab::WarnMissingComponent(engine::Component& owner, const std::string& type) {
    log::Warning("{}: template '{}' has no {} on its root; the copy is dropped", owner.Owner().Path(), _key, type);
}

}  // namespace vt::ui
