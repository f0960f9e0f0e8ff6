/*
 * Turns a list of object descriptions into dormant objects and components, then fills in their
 * fields. Build makes everything in its first pass and reads fields in its second, when the id map
 * is complete; BuildReader is what the field readers call to resolve references, warn and hold
 * assets. The Built result then feeds BindPorts and Inject, which walk the same components in the
 * same order. None of these steps makes an object live: that is left to the caller.
 */
#include "engine/core/SceneBuilder.hpp"

#include "di/Context.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldReader.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "log/Log.hpp"

namespace vt::engine {
namespace {

// Resolves references among the objects of one build and words the warnings.
class BuildReader final : public FieldReader {
public:
    // Keeps references to the file name and the id map, so both must outlive the reader; in Build
    // they are locals or part of the template.
    BuildReader(Engine& engine, const std::string& file,
                const std::unordered_map<std::string, GameObject*>& ids)
        : _engine(engine), _file(file), _ids(ids) {}

    // Stores addresses, not copies: the three strings must stay alive until the field has been
    // read. Call it before each read, because Warn dereferences all three.
    void At(const std::string& object, const std::string& type, const std::string& field) {
        _object = &object;
        _type = &type;
        _field = &field;
        _warned = false;
    }

    void Warn(std::string_view problem) override {
        log::Warning("{}: {}: {}: field '{}': {}", _file, *_object, *_type, *_field, problem);
        _warned = true;
    }

    // Strips the '#' and looks up the rest, so "#clock" finds the id "clock". Only ids of this
    // build are known: a template can't refer to objects already in the scene.
    GameObject* ResolveObject(std::string_view reference) override {
        if (reference.empty() || reference.front() != '#') {
            Warn("expected a reference '#id', got '" + std::string(reference) + "'");
            return nullptr;
        }
        const auto found = _ids.find(std::string(reference.substr(1)));
        if (found == _ids.end()) {
            Warn("dangling reference '" + std::string(reference) + "'; left empty");
            return nullptr;
        }
        return found->second;
    }

    // Splits at the first slash: "#hud/Text" gives the object "#hud" and the component type
    // "Text". If the object part fails, ResolveObject has already warned, so nothing is added
    // here.
    std::shared_ptr<Component> ResolveComponent(std::string_view reference) override {
        const auto slash = reference.find('/');
        if (slash == std::string_view::npos) {
            Warn("expected a reference '#id/Type', got '" + std::string(reference) + "'");
            return nullptr;
        }
        GameObject* object = ResolveObject(reference.substr(0, slash));
        if (object == nullptr) {
            return nullptr;
        }
        Component* component = object->FindComponent(reference.substr(slash + 1));
        if (component == nullptr) {
            Warn("dangling reference '" + std::string(reference) + "': no such component; left empty");
            return nullptr;
        }
        return component->shared_from_this();
    }

    // Splits at the last colon, then resolves the left part as a component: "#hud/Button:Press"
    // gives "#hud/Button" and the method "Press". An empty call is returned on each failure.
    HandlerList::Call ResolveHandler(std::string_view reference) override {
        const auto colon = reference.rfind(':');
        if (colon == std::string_view::npos) {
            Warn("expected a handler '#id/Type:Method', got '" + std::string(reference) + "'");
            return {};
        }
        const std::shared_ptr<Component> component = ResolveComponent(reference.substr(0, colon));
        if (!component) {
            return {};
        }
        const ComponentTypeInfo* type = _engine.Registry().Find(component->TypeName());
        const HandlerInfo* handler = type ? type->FindHandler(reference.substr(colon + 1)) : nullptr;
        if (handler == nullptr) {
            Warn("unknown handler '" + std::string(reference) + "'; skipped");
            return {};
        }
        // The call holds the component weakly, so a handler list doesn't keep its target alive,
        // and a call after the target's destruction does nothing. The locked pointer keeps the
        // target in memory while the handler runs, even if the handler destroys it.
        return [weak = std::weak_ptr<Component>(component), invoke = handler->invoke](
                   const HandlerArg& argument) {
            const std::shared_ptr<Component> target = weak.lock();
            if (target && target->IsAlive()) {
                invoke(*target, argument);
            }
        };
    }

    AssetStore& Assets() override { return _engine.Assets(); }
    void Hold(std::shared_ptr<const void> asset) override { _held.push_back(std::move(asset)); }
    std::vector<std::shared_ptr<const void>> TakeHeld() { return std::move(_held); }

private:
    Engine& _engine;
    const std::string& _file;
    const std::unordered_map<std::string, GameObject*>& _ids;
    const std::string* _object = nullptr;
    const std::string* _type = nullptr;
    const std::string* _field = nullptr;
    bool _warned = false;
    std::vector<std::shared_ptr<const void>> _held;
};

}  // namespace

// The first pass needs a parent to stand before its children in the list, because it looks the
// parent up among the objects made so far. Field references have no such limit, being read in the
// second pass.
SceneBuilder::Built SceneBuilder::Build(Scene& scene, const SceneTemplate& body, Transform* parent) {
    Built built;
    const std::string& file = body.file;
    std::unordered_map<std::string, GameObject*> ids;
    std::vector<GameObject*> objects;
    objects.reserve(body.objects.size());

    for (const ObjectDescription& description : body.objects) {
        Transform* under = parent;
        if (!description.parent.empty()) {
            const auto found = ids.find(description.parent);
            // An orphan keeps `parent` as its place, so in a template built under a transform it
            // hangs below that transform and not at the scene's top.
            if (found == ids.end()) {
                log::Warning("{}: {}: parent '{}' not found; made a root", file, description.Label(),
                             description.parent);
            } else {
                under = &found->second->GetTransform();
            }
        }
        GameObject& object = scene.CreateDormant(description.name, under);
        // Set directly on the field while the object is dormant; the caller's later RefreshActive
        // is what acts on it.
        object._activeSelf = description.active;
        object.SetLayer(description.layer);
        object.SetTag(description.tag);
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(description.position);
        transform.SetLocalEulerAngles(description.rotation);
        transform.SetLocalScale(description.scale);
        transform.Rect() = description.rect;
        // Only the tops of this build are listed, whether they are scene roots or children of
        // `parent`. RefreshActive is called on these alone by Instantiate.
        if (under == parent) {
            built.roots.push_back(&object);
        }
        if (!description.id.empty()) {
            // emplace leaves an existing entry alone, so the first object keeps the id; the second
            // is still built, but no reference or child can reach it by that id.
            if (!ids.emplace(description.id, &object).second) {
                log::Warning("{}: {}: the id is used twice; references name the first", file,
                             description.id);
            }
        }
        objects.push_back(&object);
        for (const ComponentDescription& component : description.components) {
            std::shared_ptr<Component> made = _engine.Registry().Make(component.type);
            if (!made) {
                log::Warning("{}: {}: unknown component type '{}'; skipped", file,
                             description.Label(), component.type);
                continue;
            }
            made->_enabled = component.enabled;
            object.Attach(made, component.type);
            // The entry points into the template, so `body` must outlive the returned Built and
            // its lists must not change meanwhile.
            built.components.push_back({std::move(made), &component, &description});
        }
    }

    // From here on every id of the build is known, so a field of the first object may name the
    // last one.
    BuildReader reader(_engine, file, ids);
    for (const BuiltComponent& entry : built.components) {
        const ComponentTypeInfo* type = _engine.Registry().Find(entry.description->type);
        // nlohmann::json sorts object keys by default, so fields are read in alphabetical order
        // and not as written in the file. A field reader must not count on another field having
        // been set before it.
        for (const auto& [name, value] : entry.description->fields.items()) {
            reader.At(entry.object->Label(), entry.description->type, name);
            const FieldInfo* field = type->FindField(name);
            if (field == nullptr) {
                log::Warning("{}: {}: {}: unknown field '{}'", file, entry.object->Label(),
                             entry.description->type, name);
                continue;
            }
            field->read(*entry.component, value, reader);
        }
    }
    // Assets picked up while reading fields pass to the scene, which holds them until its unload
    // is finished. A copy made by Instantiate adds to the same list.
    for (auto& held : reader.TakeHeld()) {
        scene._heldAssets.push_back(std::move(held));
    }
    return built;
}

// Must run before Inject, so that components can resolve each other's ports from the context. The
// component is passed as a shared pointer.
void SceneBuilder::BindPorts(const Built& built, di::Context& context, const std::string& file) {
    for (const BuiltComponent& entry : built.components) {
        const ComponentTypeInfo* type = _engine.Registry().Find(entry.description->type);
        for (const std::string& port : entry.description->bind) {
            const PortInfo* info = type->FindPort(port);
            if (info == nullptr) {
                log::Warning("{}: {}: {}: unknown port '{}'; not bound", file, entry.object->Label(),
                             entry.description->type, port);
                continue;
            }
            info->bind(context, entry.component);
        }
    }
}

// Types without an inject function are passed over. An exception leaves the loop at once, so
// components later in the list stay without their collaborators; the callers catch it.
void SceneBuilder::Inject(const Built& built, di::Context& context) {
    for (const BuiltComponent& entry : built.components) {
        const ComponentTypeInfo* type = _engine.Registry().Find(entry.description->type);
        if (type->inject) {
            type->inject(*entry.component, context, _engine.Services());
        }
    }
}

}  // namespace vt::engine
