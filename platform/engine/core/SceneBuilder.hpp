#pragma once
// Builds the objects of a scene file or a template: first every object and
// component (not yet live, so no hook runs), then every field, so that "#id"
// references may point forwards and backwards within the file. Then the scene
// load (or Instantiate) binds the ports, injects the components and makes the
// objects live. Bad input never stops a build: each fault gets one warning naming
// file, object and field, then its fallback (item skipped, default kept,
// reference null, orphan made a root).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneDescription.hpp"

namespace vt::di {
class Context;
}

namespace vt::engine {

class Component;
class Engine;
class GameObject;
class Scene;
class Transform;

class SceneBuilder {
public:
    struct BuiltComponent {
        std::shared_ptr<Component> component;
        const ComponentDescription* description;
        const ObjectDescription* object;
    };
    struct Built {
        std::vector<GameObject*> roots;     // the subtrees made, in file order
        std::vector<BuiltComponent> components;
    };

    explicit SceneBuilder(Engine& engine) : _engine(engine) {}

    Built Build(Scene& scene, const SceneTemplate& body, Transform* parent);
    // Binds each component's "bind" ports, in file order; an unknown port warns.
    void BindPorts(const Built& built, di::Context& context, const std::string& file);
    // Hands each component its collaborators; a failed resolve throws ResolveError.
    void Inject(const Built& built, di::Context& context);

private:
    Engine& _engine;
};

}  // namespace vt::engine
