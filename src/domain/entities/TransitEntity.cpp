/*
 * Swaps the loaded room and base scene for new ones, one transit at a time. A transit waits for
 * its turn, unloads every scene that is not permanent, then adds the field and after it the base
 * scene. A reset shares the unloading step but neither waits for nor sets the busy flag, so it can
 * run in the middle of a transit.
 */
#include "domain/entities/TransitEntity.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "domain/ContainerExtensions.hpp"
#include "domain/ISceneLoader.hpp"
#include "domain/ISceneManager.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

namespace {

// Clears the busy flag when the transit ends, however it ends.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : _busy(busy) { _busy = true; }
    ~BusyScope() { _busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& _busy;
};

bool IsPermanent(const std::string& name) {
    return name.empty() || name == EnumName(SceneName::Common) ||
           name == EnumName(SceneName::Scenario);
}

}  // namespace

std::shared_ptr<TransitEntity> TransitEntity::Create(std::shared_ptr<ISceneLoader> sceneLoader,
                                                     std::shared_ptr<ISceneManager> sceneManager,
                                                     tasks::FrameScheduler& scheduler) {
    // The coroutines call shared_from_this, which works only on an entity owned by a shared_ptr.
    return std::make_shared<TransitEntity>(Key(), std::move(sceneLoader), std::move(sceneManager),
                                           scheduler);
}

TransitEntity::TransitEntity(Key, std::shared_ptr<ISceneLoader> sceneLoader,
                             std::shared_ptr<ISceneManager> sceneManager,
                             tasks::FrameScheduler& scheduler)
    : _sceneLoader(std::move(sceneLoader)),
      _sceneManager(std::move(sceneManager)),
      _scheduler(&scheduler) {
    if (!_sceneLoader || !_sceneManager) {
        throw std::invalid_argument("The scene transit needs a scene loader and a scene manager");
    }
}

tasks::Task<> TransitEntity::TransitModeAsync(SceneName field, SceneName baseScene) {
    // Keeps the entity alive while the coroutine is suspended, even if the caller lets go of it.
    const std::shared_ptr<TransitEntity> self = shared_from_this();
    // Resumed inside the frame's test, so the flag is set again before any
    // other waiter tests it.
    co_await tasks::WaitWhile(*_scheduler, [this] { return _isBusy; });
    // Declared after the self pointer and so destroyed before it: the flag is cleared while the
    // entity still exists.
    const BusyScope busy(_isBusy);
    co_await RemoveFieldsAsync();
    co_await ContainerExtensions::LoadCustomSceneAsync(*_scheduler, *_sceneLoader, field,
                                                       LoadSceneMode::Additive);
    co_await ContainerExtensions::LoadCustomSceneAsync(*_scheduler, *_sceneLoader, baseScene,
                                                       LoadSceneMode::Additive);
}

tasks::Task<> TransitEntity::RemoveFieldsAsync() {
    const std::shared_ptr<TransitEntity> self = shared_from_this();
    // Stops at 1, so the scene at index 0 is never unloaded. With four scenes loaded it visits 3,
    // 2 and 1.
    for (int index = _sceneManager->SceneCount() - 1; index >= 1; --index) {
        // A reset running beside a transit may have unloaded scenes meanwhile.
        if (index >= _sceneManager->SceneCount()) {
            // If only two scenes are left when index 3 comes up, 3 and 2 are skipped and the loop
            // goes on at 1.
            continue;
        }
        const std::shared_ptr<IScene> scene = _sceneManager->GetSceneAt(index);
        if (!scene || IsPermanent(scene->Name())) {
            continue;
        }
        // A scene still loading cannot be unloaded yet.
        co_await tasks::WaitUntil(*_scheduler, [&scene] { return scene->IsLoaded(); });
        // Each unload is waited for before the next begins. The wait may capture the local by
        // reference because it lives in this coroutine's frame until the wait is over.
        const std::shared_ptr<ISceneOperation> unloading = _sceneManager->UnloadSceneAsync(scene);
        co_await tasks::WaitUntil(*_scheduler,
                                  [&unloading] { return SceneOperationFinished(unloading.get()); });
    }
}

tasks::Task<> TransitEntity::ResetAsync() {
    const std::shared_ptr<TransitEntity> self = shared_from_this();
    co_await RemoveFieldsAsync();
    // Published only after the removal has finished, so listeners don't hear of the reset while it
    // is still unloading scenes.
    _resetSubject.OnNext();
}

}  // namespace vt
