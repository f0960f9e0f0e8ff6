/*
 * Lets tests drive scene loading by hand, one frame at a time. A load or unload writes its start
 * to the log, hands back an unfinished operation and registers a poller; when the frames have
 * passed, the poller updates the scene list and settles the operation. Tests steer this through
 * the public fields and afterwards read the log, the recorded calls and the highest overlap. The
 * pollers hold a plain pointer to the fake and it holds a reference to the scheduler, so both must
 * stay alive while operations are pending.
 */
#pragma once
// A fake engine scene list and container scene loader in one: scenes are kept
// by name in load order, every load and unload takes a set number of frames on
// the manual scheduler, and everything that happens is written to a log so a
// test can check the order of the work and that no two operations overlap.

#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/ISceneLoader.hpp"
#include "domain/ISceneManager.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::testing {

// An operation ends in one of two ways: done turns true, or error is set and done stays false.
// Whoever waits on it has to look at both, or a failed load would seem to run forever.
class FakeSceneOperation final : public ISceneOperation {
public:
    bool IsDone() const override { return done; }
    std::exception_ptr Error() const override { return error; }

    bool done = false;
    std::exception_ptr error;
};

class FakeScene final : public IScene {
public:
    FakeScene(std::string name, bool loaded) : name(std::move(name)), loaded(loaded) {}
    std::string Name() const override { return name; }
    bool IsLoaded() const override { return loaded; }

    std::string name;
    bool loaded;
};

// Both interfaces work on the same list, so a scene started through the loader is at once visible
// through the scene manager.
class FakeScenes final : public ISceneLoader, public ISceneManager {
public:
    // What a test may check about a load request. The bindings are reduced to whether they were
    // given.
    struct LoadCall {
        std::string sceneName;
        LoadSceneMode mode;
        bool hasExtraBindings;
        LoadSceneRelationship relationship;
        bool hasLateBindings;
    };

    FakeScenes(tasks::FrameScheduler& scheduler, std::vector<std::string> loaded)
        : _scheduler(scheduler) {
        // Scenes present from the start count as loaded and leave no trace in the log.
        for (auto& name : loaded) {
            _scenes.push_back(std::make_shared<FakeScene>(std::move(name), true));
        }
    }

    // --- ISceneLoader ---
    std::shared_ptr<ISceneOperation> LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode,
                                                    ExtraBindings extraBindings,
                                                    LoadSceneRelationship relationship,
                                                    ExtraBindings extraBindingsLate) override {
        // An owned copy is needed because the poller uses the name frames later, when the text
        // behind the view may be gone.
        const std::string name(sceneName);
        // Refused before anything is recorded: no call, no log entry, no scene and no operation in
        // flight.
        if (refusedLoads.contains(name)) {
            throw std::runtime_error("no scene " + name);
        }
        loadCalls.push_back({name, mode, static_cast<bool>(extraBindings), relationship,
                             static_cast<bool>(extraBindingsLate)});
        // The scene joins the list right away but reports itself as not loaded, so code that walks
        // the list meets half-loaded scenes. The mode is recorded only; no other scene is removed
        // because of it.
        auto scene = std::make_shared<FakeScene>(name, false);
        _scenes.push_back(scene);
        auto operation = Start("load " + name);
        After(framesPerOperation, [this, scene, operation, name] {
            // Comes before the two outcomes part, so a failed load also stops counting as in
            // flight.
            Finish();
            // Looked up on completion, so a test may still add the name while the load is running.
            if (failingLoads.contains(name)) {
                Remove(scene);
                log.push_back("failed " + name);
                operation->error = std::make_exception_ptr(std::runtime_error("broken " + name));
                return;
            }
            scene->loaded = true;
            log.push_back("loaded " + name);
            operation->done = true;
        });
        return operation;
    }

    // --- ISceneManager ---
    int SceneCount() const override { return static_cast<int>(_scenes.size()); }
    std::shared_ptr<IScene> GetSceneAt(int index) const override {
        // at() throws std::out_of_range for an index outside the list, a negative one included.
        return _scenes.at(static_cast<std::size_t>(index));
    }
    std::shared_ptr<ISceneOperation> UnloadSceneAsync(
        const std::shared_ptr<IScene>& scene) override {
        auto fake = std::dynamic_pointer_cast<FakeScene>(scene);
        // Unloading too early throws at the call itself, not through the operation, so a wrong
        // order of work shows up where it happens.
        if (!fake->loaded) {
            throw std::logic_error("unloading a scene that is still loading: " + fake->name);
        }
        auto operation = Start("unload " + fake->name);
        // Until this runs the scene stays in the list and still reports itself as loaded.
        After(framesPerOperation, [this, fake, operation] {
            Finish();
            Remove(fake);
            log.push_back("unloaded " + fake->name);
            operation->done = true;
        });
        return operation;
    }

    // Names in load order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& scene : _scenes) {
            names.push_back(scene->name);
        }
        return names;
    }
    // Only the starts of the operations, in order.
    std::vector<std::string> Starts() const {
        std::vector<std::string> starts;
        // The space after each word matters: without it, "loaded Deck" would pass as a start too.
        std::copy_if(log.begin(), log.end(), std::back_inserter(starts), [](const auto& entry) {
            return entry.starts_with("load ") || entry.starts_with("unload ");
        });
        return starts;
    }
    // Returns the first scene of that name in load order, or null if there is none.
    std::shared_ptr<FakeScene> Scene(const std::string& name) const {
        for (const auto& scene : _scenes) {
            if (scene->name == name) {
                return scene;
            }
        }
        return nullptr;
    }

    // Read when an operation starts, so a new value leaves the running ones alone. Zero acts like
    // one, since the work runs in a poll at the earliest.
    int framesPerOperation = 1;
    std::set<std::string> failingLoads;  // fail once started
    std::set<std::string> refusedLoads;  // throw at the start
    std::vector<std::string> log;
    std::vector<LoadCall> loadCalls;
    int inFlight = 0;
    // Never falls, so a value of 1 at the end of a test proves that no two operations overlapped.
    int maxInFlight = 0;

private:
    std::shared_ptr<FakeSceneOperation> Start(std::string entry) {
        log.push_back(std::move(entry));
        maxInFlight = std::max(maxInFlight, ++inFlight);
        return std::make_shared<FakeSceneOperation>();
    }
    void Finish() { --inFlight; }
    // Compares pointers, not names, so another scene of the same name stays in the list.
    void Remove(const std::shared_ptr<FakeScene>& scene) {
        _scenes.erase(std::remove(_scenes.begin(), _scenes.end(), scene), _scenes.end());
    }
    // Runs `work` in the update of the `frames`-th frame from now, before the
    // waits registered after it test.
    template <typename F>
    void After(int frames, F work) {
        // The countdown lives inside the lambda, which is why it is mutable. With 3 frames it goes
        // to 2 and 1, answering false, then to 0, where the work runs and true ends the polling.
        _scheduler.AddPoller([left = frames, work]() mutable {
            if (--left > 0) {
                return false;
            }
            work();
            return true;
        });
    }

    tasks::FrameScheduler& _scheduler;
    std::vector<std::shared_ptr<FakeScene>> _scenes;
};

}  // namespace vt::testing
