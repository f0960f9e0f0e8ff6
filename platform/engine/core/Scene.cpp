/*
 * Keeps a scene's object tree: the roots in _roots and the children in their parent object, both
 * as shared pointers in creation order. CreateDormant links a new object and leaves its hooks
 * waiting; CreateObject follows it with RefreshActive at once. Instantiate builds a whole copy,
 * injects it and then refreshes its roots, so hooks find their collaborators in place.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>

#include "di/Context.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "log/Log.hpp"

namespace vt::engine {

Scene::Scene(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateDormant(std::string name, Transform* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    if (parent != nullptr) {
        object->_parent = &parent->Owner();
        parent->Owner()._children.push_back(object);
    } else {
        _roots.push_back(object);
    }
    return *object;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    GameObject& object = CreateDormant(std::move(name), parent);
    object.RefreshActive();
    return object;
}

void Scene::RemoveRoot(GameObject& object) {
    std::erase_if(_roots, [&](const std::shared_ptr<GameObject>& root) { return root.get() == &object; });
}

// Walks one level per name and takes the first living match, without going back to try a later
// sibling of the same name. For "Hud/Clock" the first pass reads 0 to 3 and sets start to 4, the
// second reads 4 to 9 and sets start to 10, past the size, which ends the loop.
GameObject* Scene::Find(std::string_view path) const {
    GameObject* found = nullptr;
    const std::vector<std::shared_ptr<GameObject>>* level = &_roots;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        found = nullptr;
        for (const auto& object : *level) {
            if (object->Name() == name && object->IsAlive()) {
                found = object.get();
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        level = &found->Children();
        start = end + 1;
    }
    return found;
}

GameObject* Scene::Instantiate(const SceneTemplate& sceneTemplate, Transform* parent) {
    SceneBuilder& builder = _engine.Builder();
    const SceneBuilder::Built built = builder.Build(*this, sceneTemplate, parent);
    // A failed injection is only logged: the copy still goes live and is returned.
    if (_context && !_context->IsTornDown()) {
        try {
            builder.Inject(built, *_context);
        } catch (const std::exception& error) {
            log::Warning("{}: injecting a new copy into scene '{}' failed: {}", sceneTemplate.file,
                         _name, error.what());
        }
    }
    for (GameObject* root : built.roots) {
        root->RefreshActive();
    }
    return built.roots.empty() ? nullptr : built.roots.front();
}

void Scene::MakeLive() {
    _live = true;
    // Walks a copy, since a hook may add or remove roots.
    const auto roots = _roots;
    for (const auto& root : roots) {
        root->RefreshActive();
    }
}

}  // namespace vt::engine
