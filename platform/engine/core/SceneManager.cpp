/*
 * Runs scene loads and unloads as queued operations. LoadAdditive and Unload only add to _pending
 * and hand back a SceneOperation; AdvanceOperations does the work, and FinishUnloads later
 * releases what unloaded scenes held. A load that fails goes through Fail and joins the same
 * _unloading queue, so its objects and context leave by the normal route. A scene stands in
 * _scenes from the moment it is asked for, long before it is loaded.
 */
#include "engine/core/SceneManager.hpp"

#include <algorithm>
#include <stdexcept>

#include "di/Context.hpp"
#include "di/Installer.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneFileReader.hpp"
#include "log/Log.hpp"

namespace vt::engine {

SceneManager::SceneManager(Engine& engine) : _engine(engine) {}

SceneManager::~SceneManager() {
    // Children's contexts go before their parents': newest scene first.
    for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) {
        if ((*scene)->_context) {
            try {
                (*scene)->_context->Dispose();
            } catch (const std::exception& error) {
                log::Error("Tearing down the context of scene '{}' failed: {}", (*scene)->Name(),
                           error.what());
            }
        }
    }
    // A second pass, so that no context is freed until all have been disposed, and children are
    // again freed before the parents they point to.
    for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) {
        (*scene)->_context.reset();
    }
}

// The scene is listed at once but has no context, objects or loaded flag until AdvanceOperations
// runs. Find can already return it, so callers should wait for the operation or check IsLoaded.
std::shared_ptr<SceneOperation> SceneManager::LoadAdditive(std::string name, SceneLoadOptions options) {
    auto scene = std::make_shared<Scene>(_engine, name);
    scene->_file = "scenes/" + name + ".scene.json";
    auto operation = std::make_shared<SceneOperation>();
    operation->_scene = scene;
    _scenes.push_back(scene);
    _pending.push_back({Pending::Kind::Load, scene, operation, std::move(options)});
    return operation;
}

// Never throws for a bad request: a null, unlisted or already unloading scene gives an operation
// that is done and carries the error.
std::shared_ptr<SceneOperation> SceneManager::Unload(const std::shared_ptr<Scene>& scene) {
    auto operation = std::make_shared<SceneOperation>();
    operation->_scene = scene;
    if (!scene || std::find(_scenes.begin(), _scenes.end(), scene) == _scenes.end() ||
        scene->_unloading) {
        operation->_error = std::make_exception_ptr(
            std::logic_error("The scene to unload is not loaded (or is unloading already)"));
        operation->_done = true;
        return operation;
    }
    // Set now and not when the work runs, so a second Unload is refused and Find stops returning
    // the scene straight away.
    scene->_unloading = true;
    _pending.push_back({Pending::Kind::Unload, scene, operation, {}});
    return operation;
}

// Counts every listed scene, including those still loading or unloading, which Find partly filters
// out.
std::shared_ptr<Scene> SceneManager::SceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) {
        return nullptr;
    }
    return _scenes[static_cast<std::size_t>(index)];
}

std::shared_ptr<Scene> SceneManager::Find(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name && !scene->_unloading) {
            return scene;
        }
    }
    return nullptr;
}

void SceneManager::AdvanceOperations() {
    // The queue is moved out first, because a load can run code that asks for another load or
    // unload. Such a request lands in the emptied _pending and waits for the next call, and the
    // loop's vector never changes under it.
    std::vector<Pending> pending = std::move(_pending);
    _pending.clear();
    for (Pending& entry : pending) {
        if (entry.kind == Pending::Kind::Load) {
            RunLoad(entry);
        } else {
            RunUnload(entry);
        }
    }
}

// Order of the result: the parents given in the options, then those the file names, then the
// project context unless it is there already. With the option A and the file list ["Hud",
// "@room"], that gives A, Hud, the room, the project.
std::vector<di::Context*> SceneManager::ParentsFor(const std::vector<std::string>& names,
                                                   const Pending& pending, const std::string& file) {
    std::vector<di::Context*> parents = pending.options.parents;
    if (!pending.options.ignoreFileParents) {
        for (const std::string& name : names) {
            std::shared_ptr<Scene> scene;
            // "@room" is not a scene name: it asks the _room callback, and counts as not loaded
            // when no callback is set.
            if (name == "@room") {
                scene = _room ? _room() : nullptr;
            } else {
                scene = Find(name);
            }
            // A scene that is queued but not yet run has no context, so parents must be loaded
            // earlier. The last test keeps a scene that names itself from becoming its own parent.
            if (!scene || !scene->_context || scene == pending.scene) {
                log::Warning("{}: resolvesFrom: scene '{}' is not loaded; not resolved from", file, name);
                continue;
            }
            parents.push_back(scene->_context.get());
        }
    }
    if (_project != nullptr && std::find(parents.begin(), parents.end(), _project) == parents.end()) {
        parents.push_back(_project);
    }
    return parents;
}

// The order matters: context, objects, ports, extra bindings, installer, late bindings, injection,
// live, and last the context's own build. Any exception along the way ends in Fail, so an
// operation finishes with either a loaded scene or an error.
void SceneManager::RunLoad(Pending& pending) {
    Scene& scene = *pending.scene;
    try {
        const std::optional<std::string> text = _engine.Assets().Source().Read(scene._file);
        if (!text) {
            throw SceneFileError(scene._file + ": no such scene file");
        }
        const SceneDescription description = SceneFileReader::ReadScene(*text, scene._file);
        if (!description.scene.empty() && description.scene != scene.Name()) {
            log::Warning("{}: scene: the file names scene '{}'; loaded as '{}'", scene._file,
                         description.scene, scene.Name());
        }
        std::unique_ptr<di::IInstaller> installer;
        if (!description.installer.empty()) {
            // Checked before the context and the objects are made, so an unknown installer fails
            // with nothing built.
            const auto found = _installers.find(description.installer);
            if (found == _installers.end()) {
                throw std::runtime_error(scene._file + ": unknown installer '" + description.installer + "'");
            }
            installer = found->second();
        }
        scene._context = std::make_unique<di::Context>(
            scene.Name(), ParentsFor(description.resolvesFrom, pending, scene._file));
        di::Context& context = *scene._context;

        SceneBuilder& builder = _engine.Builder();
        const SceneBuilder::Built built = builder.Build(scene, description.body, nullptr);
        builder.BindPorts(built, context, scene._file);
        if (pending.options.extraBindings) {
            pending.options.extraBindings(context);
        }
        if (installer) {
            context.Install(*installer);
        }
        if (pending.options.extraBindingsLate) {
            pending.options.extraBindingsLate(context);
        }
        // Every view is ready before any Initialize runs.
        builder.Inject(built, context);
        // Hooks may run from here on, which is why injection has to come first. An exception in
        // this line or the next still fails the whole load.
        scene.MakeLive();
        context.Build(di::BuildMode::Lazy);
        scene._loaded = true;
        pending.operation->_done = true;
    } catch (...) {
        Fail(pending, std::current_exception());
    }
}

// Undoes a load that may have stopped at any step, so the context may be missing and the roots may
// be few or none. The exception is thrown again only to get at its message.
void SceneManager::Fail(Pending& pending, std::exception_ptr error) {
    Scene& scene = *pending.scene;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        log::Warning("Loading scene '{}' failed: {}", scene.Name(), failure.what());
    } catch (...) {
        log::Warning("Loading scene '{}' failed with an unknown exception", scene.Name());
    }
    if (scene._context) {
        try {
            scene._context->Dispose();
        } catch (const std::exception& failure) {
            log::Error("Tearing down the context of scene '{}' failed: {}", scene.Name(), failure.what());
        }
    }
    scene._unloading = true;
    // Walks a copy, since destroying a root may take it out of _roots.
    for (const auto& root : std::vector<std::shared_ptr<GameObject>>(scene._roots)) {
        root->Destroy();
    }
    pending.operation->_error = std::move(error);
    // The operation is done at once, which is why the entry queued below carries none. That entry
    // also keeps the scene in memory after Drop.
    pending.operation->_done = true;
    // Out of the list at once; its objects leave in this frame's destroy step.
    _unloading.push_back({Pending::Kind::Unload, pending.scene, nullptr, {}});
    Drop(pending.scene);
}

void SceneManager::RunUnload(Pending& pending) {
    Scene& scene = *pending.scene;
    // The context goes first, so no presenter outlives its views.
    if (scene._context) {
        try {
            scene._context->Dispose();
        } catch (...) {
            // A refused unload puts the flag back and destroys nothing, so the scene stays listed
            // and Unload can be tried again once its dependants are gone.
            scene._unloading = false;
            pending.operation->_error = std::current_exception();
            pending.operation->_done = true;
            log::Warning("Unloading scene '{}' refused: its context still has dependants", scene.Name());
            return;
        }
    }
    scene._loaded = false;
    for (const auto& root : std::vector<std::shared_ptr<GameObject>>(scene._roots)) {
        root->Destroy();
    }
    // The operation is not done yet: it travels with the entry and is completed by FinishUnloads.
    _unloading.push_back(std::move(pending));
}

// Has to run after the destroyed objects have left, since it frees the context and then lets go of
// the assets they used. For a failed load, Drop finds nothing more to remove and there is no
// operation to complete.
void SceneManager::FinishUnloads() {
    std::vector<Pending> finished = std::move(_unloading);
    _unloading.clear();
    for (Pending& entry : finished) {
        entry.scene->_context.reset();
        entry.scene->_heldAssets.clear();
        Drop(entry.scene);
        if (entry.operation) {
            entry.operation->_done = true;
        }
    }
}

// Pass a pointer held outside _scenes, as both callers do with their Pending entry: erasing shifts
// the vector's elements, so a reference into it would change midway.
void SceneManager::Drop(const std::shared_ptr<Scene>& scene) {
    std::erase(_scenes, scene);
}

}  // namespace vt::engine
