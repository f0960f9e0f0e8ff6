#pragma once
// Swaps the room scene and the base scene (`Daily` or `Event`) of a
// playthrough, and clears them when the game returns to the title. Swapping
// the scenes re-creates the rules bound to them, which is how the daily rules
// and the event rules replace each other.
//
// Transits never overlap: a transit asked for while another runs waits, tested
// once per frame, until the busy flag is clear, and the first waiter to see it
// clear sets it again at once (the frame loop resumes a waiter inside its test,
// before it tests the next one), so queued transits run one at a time in the
// order they were asked for. A transit that fails clears the flag too, so the
// next one is not locked out; the failure reaches its caller.
//
// The first scene loaded and the permanent `Common` and `Scenario` scenes are
// never unloaded. One shared instance lives for the whole run. Main thread only.

#include <memory>

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "rx/Unit.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace tasks {
class FrameScheduler;
}

class ISceneLoader;
class ISceneManager;

class TransitEntity final : public std::enable_shared_from_this<TransitEntity> {
public:
    // Scenes are loaded through the container's loader, so their bindings join
    // the container; the manager lists and unloads them. The scheduler must
    // outlive the entity. Always shared: a transit keeps its entity alive until
    // it ends, so no other way to make one exists.
    static std::shared_ptr<TransitEntity> Create(std::shared_ptr<ISceneLoader> sceneLoader,
                                                 std::shared_ptr<ISceneManager> sceneManager,
                                                 tasks::FrameScheduler& scheduler);

private:
    struct Key {
        explicit Key() = default;
    };

public:
    // For Create only (the key cannot be made elsewhere).
    TransitEntity(Key, std::shared_ptr<ISceneLoader> sceneLoader,
                  std::shared_ptr<ISceneManager> sceneManager, tasks::FrameScheduler& scheduler);
    TransitEntity(const TransitEntity&) = delete;
    TransitEntity& operator=(const TransitEntity&) = delete;

    // A reset has cleared the playthrough's scenes.
    rx::Observable<rx::Unit> ResetObservable() const { return _resetSubject.AsObservable(); }

    // Whether a transit is running.
    bool IsBusy() const { return _isBusy; }

    // Unloads the current room and base scene, then loads `field`, then
    // `baseScene`, each additively and each finished before the next starts;
    // completes when both are loaded. Waits for a running transit first.
    tasks::Task<> TransitModeAsync(SceneName field, SceneName baseScene);
    // Unloads every loaded scene but the first one, `Common` and `Scenario`,
    // the last loaded first, each once it has finished loading.
    tasks::Task<> RemoveFieldsAsync();
    // RemoveFieldsAsync, then announces the reset. Ignores the busy flag.
    tasks::Task<> ResetAsync();

private:
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::shared_ptr<ISceneManager> _sceneManager;
    tasks::FrameScheduler* _scheduler;
    bool _isBusy = false;
    rx::Subject<rx::Unit> _resetSubject;
};

}  // namespace vt
