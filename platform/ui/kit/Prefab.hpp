#pragma once
// A template of objects made at run time (a list row, a block, a button),
// named in a scene file by its key ("templates/achievement-row"). The file is
// read on first use and kept; each Instantiate builds a fresh copy under a
// parent, injected from the scene's context like the scene's own objects. A
// missing or broken template makes nothing, with one warning.

#include <memory>
#include <string>

#include "di/TypeName.hpp"
#include "engine/core/FieldCodec.hpp"
#include "engine/core/GameObject.hpp"

namespace vt::engine {
class Component;
class Transform;
struct SceneTemplate;
}  // namespace vt::engine

namespace vt::ui {

class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    // A copy under `parent` in the scene of `owner`; null when there is no template.
    engine::GameObject* Instantiate(engine::Component& owner, engine::Transform& parent);
    // As Instantiate, and the root's component of type T (null, with a warning,
    // when the root has none: the copy is destroyed again).
    template <class T>
    T* InstantiateWith(engine::Component& owner, engine::Transform& parent) {
        engine::GameObject* root = Instantiate(owner, parent);
        if (root == nullptr) {
            return nullptr;
        }
        if (T* found = root->Get<T>()) {
            return found;
        }
        WarnMissingComponent(owner, di::TypeName<T>());
        root->Destroy();
        return nullptr;
    }

private:
    void WarnMissingComponent(engine::Component& owner, const std::string& type);

    std::string _key;
    std::shared_ptr<const engine::SceneTemplate> _template;
    bool _warned = false;
};

}  // namespace vt::ui

namespace vt::engine {

// A template field: its key, {"rowPrefab": "templates/achievement-row"}.
template <>
struct FieldCodec<ui::Prefab> {
    static void Read(const nlohmann::json& value, ui::Prefab& out, FieldReader& reader) {
        std::string key;
        FieldCodec<std::string>::Read(value, key, reader);
        out = ui::Prefab(std::move(key));
    }
};

}  // namespace vt::engine
