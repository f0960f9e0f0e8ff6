/*
 * Pins down the engine's core order of events: component hooks, frame phases, scene loading and
 * unloading, injection, destruction, waiting coroutines, templates and transforms. Test components
 * and a bound presenter write short entries into a shared journal, and a test compares the entries
 * in sequence, since order is what matters here. A typical test adds a scene as JSON, loads it,
 * empties the journal with Take, performs one action and takes the journal again. Types and
 * installers have to be registered before the scene that names them is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "di/Context.hpp"
#include "di/Installer.hpp"
#include "di/Lifecycle.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneFileReader.hpp"
#include "log/Log.hpp"
#include "support/engine/EngineHarness.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/FrameScheduler.hpp"

using vt::engine::Component;
using vt::engine::ComponentType;
using vt::engine::GameObject;
using vt::engine::HandlerList;
using vt::engine::Scene;
using vt::test::EngineHarness;

namespace {

using Journal = std::vector<std::string>;
// Components and presenters are created by the engine, so they reach the running fixture's journal
// through this pointer. It is null whenever no fixture is alive.
Journal* journal = nullptr;

void Note(std::string entry) {
    // Hooks can still run while the harness is being destroyed, when the fixture has already
    // cleared the pointer; such entries are dropped.
    if (journal != nullptr) {
        journal->push_back(std::move(entry));
    }
}

// Writes each of its hooks into the journal, named by its object.
class Probe : public Component {
public:
    // These names make the members reachable from scene files: "#button/Probe:Poke" in an "onPoke"
    // list calls the handler on the object with that id.
    static void Describe(ComponentType<Probe>& type) {
        type.Field("onPoke", &Probe::_onPoke).Handler<&Probe::Poke>("Poke").Handler<&Probe::Say>("Say");
    }
    void Poke() { Note(Owner().Name() + ".Poke"); }
    void Say(std::string text) { Note(Owner().Name() + ".Say " + text); }
    const HandlerList& OnPoke() const { return _onPoke; }

protected:
    void OnCreate() override { Note(Owner().Name() + ".OnCreate"); }
    void OnEnable() override { Note(Owner().Name() + ".OnEnable"); }
    void OnStart() override { Note(Owner().Name() + ".OnStart"); }
    void Update() override { Note(Owner().Name() + ".Update"); }
    void LateUpdate() override { Note(Owner().Name() + ".LateUpdate"); }
    void OnDisable() override { Note(Owner().Name() + ".OnDisable"); }
    void OnDestroy() override { Note(Owner().Name() + ".OnDestroy"); }

private:
    HandlerList _onPoke;
};

// Bound by an installer: records the context's lifecycle.
class Presenter : public vt::di::IInitializable, public vt::di::IDisposable {
public:
    explicit Presenter(std::string name) : _name(std::move(name)) {}
    void Initialize() override { Note(_name + ".Initialize"); }
    void Dispose() override { Note(_name + ".Dispose"); }

private:
    std::string _name;
};

class PresenterInstaller final : public vt::di::IInstaller {
public:
    explicit PresenterInstaller(std::string name) : _name(std::move(name)) {}
    void InstallBindings(vt::di::Context& context) override {
        // The context finds the lifecycle interfaces on the bound instance by itself: it calls
        // Initialize after the scene's objects are created and Dispose at unload.
        context.BindInstance(std::make_shared<Presenter>(_name));
    }

private:
    std::string _name;
};

class KernelTest : public testing::Test {
protected:
    KernelTest() {
        journal = &_journal;
        harness.Registry().Register<Probe>("Probe");
        // A scene file selects one of these factories by the name in its "installer" entry.
        harness.Engine().Scenes().SetInstallers(
            {{"RoomInstaller", [] { return std::make_unique<PresenterInstaller>("room"); }},
             {"BaseInstaller", [] { return std::make_unique<PresenterInstaller>("base"); }}});
    }
    // Members are destroyed after this body, the journal before the harness. Clearing the pointer
    // first keeps late hooks from writing into a destroyed vector.
    ~KernelTest() override { journal = nullptr; }

    // Returns the entries and leaves the journal empty, so the next comparison sees just what
    // happened since this call.
    Journal Take() { return std::exchange(_journal, {}); }

    EngineHarness harness;
    Journal _journal;
};

// B is a child of A, which lets the tests tell parent-first from child-first order. The "parent"
// entry refers to the id, while Find and the journal use the name.
constexpr const char* TwoProbes = R"({
  "scene": "Deck", "installer": "RoomInstaller",
  "objects": [
    { "id": "a", "name": "A", "components": [ { "type": "Probe" } ] },
    { "id": "b", "name": "B", "parent": "a", "components": [ { "type": "Probe" } ] } ] })";

}  // namespace

TEST_F(KernelTest, HooksAndPhasesRunInTheFrameOrder) {
    harness.AddScene("Deck", TwoProbes);
    auto& scheduler = harness.Scheduler();
    // The load is only requested here; the following step carries it out and also runs the new
    // objects' first frame.
    const auto operation = harness.Engine().Scenes().LoadAdditive("Deck");
    harness.Step();
    ASSERT_TRUE(operation->IsDone());
    // Each object is created and enabled before the next one, parent first. The context is
    // initialised after all of that but before any OnStart, so OnStart may rely on what the
    // installer has bound.
    EXPECT_EQ(Take(), (Journal{"A.OnCreate", "A.OnEnable", "B.OnCreate", "B.OnEnable", "room.Initialize",
                               "A.OnStart", "B.OnStart", "A.Update", "B.Update", "A.LateUpdate",
                               "B.LateUpdate"}));

    scheduler.Post(vt::tasks::FramePhase::Update, [] { Note("update phase"); });
    scheduler.Post(vt::tasks::FramePhase::LateUpdate, [] { Note("late phase"); });
    scheduler.Post(vt::tasks::FramePhase::EndOfFrame, [] { Note("end of frame"); });
    float value = 0;
    // A tween that outlasts the frame, so it writes its value once in this step and leaves one
    // entry.
    harness.Engine().Tweens().Float([&] { return value; }, [&](float v) {
        value = v;
        Note("tween");
    }, 1, 1);
    harness.Engine().AddToSlot(vt::engine::FrameSlot::Triggers, [] { Note("triggers"); });
    harness.Engine().AddToSlot(vt::engine::FrameSlot::Navigation, [] { Note("navigation"); });
    harness.Engine().AddToSlot(vt::engine::FrameSlot::FrameEnd, [] { Note("frame end"); });
    harness.Step();
    // Posted callbacks of the Update phase run after the components' Update, whereas those of the
    // late phase and the tweens run before LateUpdate. A LateUpdate therefore sees the values
    // tweened in the same frame.
    EXPECT_EQ(Take(), (Journal{"triggers", "A.Update", "B.Update", "update phase", "navigation", "late phase",
                               "tween", "A.LateUpdate", "B.LateUpdate", "end of frame", "frame end"}));
}

TEST_F(KernelTest, ActivationRunsEnableAndDisableDownTheHierarchy) {
    harness.AddScene("Deck", TwoProbes);
    const auto deck = harness.Load("Deck");
    ASSERT_NE(deck, nullptr);
    Take();
    GameObject* a = deck->Find("A");
    a->SetActive(false);
    // B is disabled along with its parent although its own flag did not change.
    EXPECT_EQ(Take(), (Journal{"A.OnDisable", "B.OnDisable"}));
    harness.Step();
    EXPECT_EQ(Take(), Journal{});
    a->SetActive(true);
    harness.Step();
    // Activating again repeats OnEnable but neither OnCreate nor OnStart; those run once in a
    // component's life.
    EXPECT_EQ(Take(), (Journal{"A.OnEnable", "B.OnEnable", "A.Update", "B.Update", "A.LateUpdate",
                               "B.LateUpdate"}));
}

TEST_F(KernelTest, AnObjectInactiveAtLoadIsCreatedOnItsFirstActivation) {
    harness.AddScene("Deck", R"({ "objects": [
        { "name": "Late", "active": false, "components": [ { "type": "Probe" } ] } ] })");
    const auto deck = harness.Load("Deck");
    // Loading an inactive object runs none of its hooks, not even OnCreate.
    EXPECT_EQ(Take(), Journal{});
    deck->Find("Late")->SetActive(true);
    // Both hooks run inside SetActive, before any step. OnStart is absent because it waits for a
    // frame.
    EXPECT_EQ(Take(), (Journal{"Late.OnCreate", "Late.OnEnable"}));
}

TEST_F(KernelTest, SceneCountCoversTheWholeLoadAndUnload) {
    harness.AddScene("Deck", TwoProbes);
    auto& scenes = harness.Engine().Scenes();
    const auto load = scenes.LoadAdditive("Deck");
    // The scene is in the list from the moment of the request, so the count alone does not tell
    // that it is ready; IsLoaded does.
    ASSERT_EQ(scenes.SceneCount(), 1);
    EXPECT_FALSE(scenes.SceneAt(0)->IsLoaded());
    harness.Step();
    EXPECT_TRUE(scenes.SceneAt(0)->IsLoaded());
    const auto unload = scenes.Unload(scenes.SceneAt(0));
    // A scene being unloaded is counted until the step that finishes the work.
    EXPECT_EQ(scenes.SceneCount(), 1);
    harness.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(scenes.SceneCount(), 0);

    // A failed load leaves the list in the frame it fails.
    const auto missing = scenes.LoadAdditive("Nowhere");
    EXPECT_EQ(scenes.SceneCount(), 1);
    harness.Step();
    EXPECT_TRUE(missing->IsDone());
    // A failed operation is also done, so a caller has to look at Error to tell the two apart.
    EXPECT_NE(missing->Error(), nullptr);
    EXPECT_EQ(scenes.SceneCount(), 0);
}

TEST_F(KernelTest, UnloadTearsTheContextDownBeforeDestroyingObjects) {
    harness.AddScene("Deck", TwoProbes);
    const auto deck = harness.Load("Deck");
    Take();
    ASSERT_TRUE(harness.Unload(deck));
    // The presenter is disposed while the objects still exist. After that the order is child
    // first, the reverse of creation, and each object is disabled and destroyed before its parent
    // is touched.
    EXPECT_EQ(Take(), (Journal{"room.Dispose", "B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy"}));
}

namespace {

// The interface that the installers bind and the component asks for, so one request can be met
// from several scenes' contexts.
class IPort {
public:
    virtual ~IPort() = default;
    virtual std::string Who() const = 0;
};
class Answer : public IPort {
public:
    explicit Answer(std::string who) : _who(std::move(who)) {}
    std::string Who() const override { return _who; }

private:
    std::string _who;
};

// Receives its collaborators by method injection.
class Asker : public Component {
public:
    // Names the method the engine calls with resolved arguments.
    static void Describe(ComponentType<Asker>& type) { type.Inject<&Asker::Construct>(); }
    // The three parameters show three kinds of request: a single pointer gets the nearest binding,
    // a vector gets the bindings of all contexts in reach, and the reference gets one of the
    // engine's own services.
    void Construct(std::shared_ptr<IPort> port, std::vector<std::shared_ptr<IPort>> all,
                   vt::tasks::FrameScheduler& scheduler) {
        nearest = port->Who();
        for (const auto& each : all) {
            everyone.push_back(each->Who());
        }
        // Compares addresses, so an equal but separate scheduler would not pass.
        hasScheduler = &scheduler == &Services().Scheduler();
    }
    std::string nearest;
    std::vector<std::string> everyone;
    bool hasScheduler = false;
};

class AnswerInstaller final : public vt::di::IInstaller {
public:
    explicit AnswerInstaller(std::string who) : _who(std::move(who)) {}
    void InstallBindings(vt::di::Context& context) override {
        // Bound under the interface type, because the request is made for IPort and not for
        // Answer.
        context.BindInstance<IPort>(std::make_shared<Answer>(_who));
    }

private:
    std::string _who;
};

}  // namespace

TEST_F(KernelTest, InjectionResolvesTheNearestBindingInParentOrder) {
    harness.Registry().Register<Asker>("Asker");
    harness.Engine().Scenes().SetInstallers(
        {{"Common", [] { return std::make_unique<AnswerInstaller>("Common"); }},
         {"Scenario", [] { return std::make_unique<AnswerInstaller>("Scenario"); }}});
    harness.AddScene("Common", R"({ "installer": "Common" })");
    harness.AddScene("Scenario", R"({ "installer": "Scenario" })");
    // This scene has no installer, so everything comes from the two it resolves from.
    harness.AddScene("Daily", R"({ "resolvesFrom": ["Scenario", "Common"],
        "objects": [ { "name": "View", "components": [ { "type": "Asker" } ] } ] })");
    // The scenes that Daily resolves from are loaded first. Common comes before Scenario here, the
    // opposite of the "resolvesFrom" list, so the result shows that the list decides.
    ASSERT_NE(harness.Load("Common"), nullptr);
    ASSERT_NE(harness.Load("Scenario"), nullptr);
    const auto daily = harness.Load("Daily");
    ASSERT_NE(daily, nullptr);
    auto* asker = daily->Find("View")->Get<Asker>();
    EXPECT_EQ(asker->nearest, "Scenario");
    EXPECT_EQ(asker->everyone, (std::vector<std::string>{"Scenario", "Common"}));
    EXPECT_TRUE(asker->hasScheduler);
}

TEST_F(KernelTest, TheRoomContextStandsBeforeTheBaseScenesOwn) {
    harness.AddScene("Deck", R"({ "installer": "RoomInstaller" })");
    harness.AddScene("Daily", R"({ "installer": "BaseInstaller", "resolvesFrom": ["@room"] })");
    const auto deck = harness.Load("Deck");
    // "@room" stands for whatever scene this callback returns, so it has to be set before Daily is
    // loaded.
    harness.Engine().Scenes().SetRoomScene([deck] { return deck; });
    ASSERT_NE(harness.Load("Daily"), nullptr);
    EXPECT_EQ(Take(), (Journal{"room.Initialize", "base.Initialize"}));
    // The room cannot go while the base scene resolves from it.
    EXPECT_FALSE(harness.Unload(deck));
}

TEST_F(KernelTest, AnUnknownInstallerOrMalformedJsonFailsTheLoad) {
    // Three ways to fail: an installer nobody registered, JSON that breaks off, and valid JSON
    // whose root is an array.
    const std::pair<const char*, const char*> cases[] = {
        {"NoSuchInstaller", R"({ "installer": "Nobody" })"},
        {"Broken", R"({ "objects": [ )"},
        {"NotAnObject", R"([1, 2])"},
    };
    for (const auto& [name, text] : cases) {
        harness.AddScene(name, text);
        // A new capture for each case keeps the warnings apart; every failure must give exactly
        // one that mentions the scene's name.
        vt::log::Capture capture;
        EXPECT_EQ(harness.Load(name), nullptr) << name;
        EXPECT_EQ(capture.Count(vt::log::Severity::Warning, name), 1) << name;
        EXPECT_EQ(harness.Engine().Scenes().SceneCount(), 0) << name;
    }
}

// --- destroy from inside callbacks, and flows that wait on dying objects ---------

TEST_F(KernelTest, AnObjectDestroyedInsideItsOwnHandlerGoesInTheDestroyStep) {
    harness.AddScene("Deck", R"({ "objects": [
        { "id": "button", "name": "Button", "components": [
            { "type": "Probe", "fields": { "onPoke": ["#button/Probe:Poke", "#button/Probe:Say"] } } ] } ] })");
    const auto deck = harness.Load("Deck");
    Take();
    GameObject* button = deck->Find("Button");
    auto* probe = button->Get<Probe>();
    // A handle does not keep the object alive; it is asked again each time and gives null once the
    // object has been destroyed.
    const vt::engine::ObjectHandle handle = button->Handle();
    // A click handler that destroys its own object, then the next handler runs.
    const_cast<HandlerList&>(probe->OnPoke()).Add([handle](const vt::engine::HandlerArg&) {
        if (GameObject* object = handle.Get()) {
            object->Destroy();
        }
        Note("destroyed");
    });
    // Poke takes no argument and ignores the text, while Say receives it. Both belong to the scene
    // file's list and run before the added callback.
    probe->OnPoke().Invoke(std::string("hi"));
    EXPECT_EQ(Take(), (Journal{"Button.Poke", "Button.Say hi", "destroyed"}));
    // The handle is empty right after Destroy, although OnDisable and OnDestroy have not run yet.
    EXPECT_FALSE(handle);
    probe->OnPoke().Invoke();  // handlers of a dead component are skipped
    // The added callback belongs to no component, so it still runs; its handle gives null and
    // Destroy is not called a second time.
    EXPECT_EQ(Take(), Journal{"destroyed"});
    harness.Step();
    // The hooks wait for the step, so an object is never torn down in the middle of its own
    // handler.
    EXPECT_EQ(Take(), (Journal{"Button.OnDisable", "Button.OnDestroy"}));
    EXPECT_EQ(deck->Find("Button"), nullptr);
}

TEST_F(KernelTest, ATweenCompletionMayDestroyTheObjectItMoves) {
    harness.AddScene("Deck", TwoProbes);
    const auto deck = harness.Load("Deck");
    GameObject* a = deck->Find("A");
    // The tween is short enough that three steps cover its completion and the removal of the
    // object that follows.
    auto tween = harness.Engine().Tweens().Move(*a, {1, 0, 0}, 0.032F);
    // Captures a handle instead of the pointer, so the callback can tell whether the object is
    // still there when the tween ends.
    tween->OnComplete([handle = a->Handle()] {
        if (GameObject* object = handle.Get()) {
            object->Destroy();
        }
    });
    Take();
    harness.Step(3);
    EXPECT_TRUE(tween->IsCompleted());
    EXPECT_EQ(deck->Find("A"), nullptr);
    const Journal log = Take();
    // Only one entry is looked for, because the journal also holds the frame hooks of both probes.
    EXPECT_NE(std::find(log.begin(), log.end(), "A.OnDestroy"), log.end());
}

namespace {

// A view whose flows wait on the frame loop, each ended by its destroy token.
class Waiter : public Component {
public:
    // Static, with the shared pointer passed by value: the coroutine keeps its own copy, so the
    // component's memory stays valid while the flow is suspended, even after the object is
    // destroyed.
    static vt::tasks::Task<> WaitFrames(std::shared_ptr<Waiter> self) {
        auto& scheduler = self->Services().Scheduler();
        try {
            while (true) {
                // The loop has no end of its own; cancelling the destroy token makes this wait
                // throw.
                co_await vt::tasks::NextFrame(scheduler, self->DestroyToken());
                ++self->frames;
            }
        } catch (const vt::tasks::OperationCanceledException&) {
            // Records whether the component still counted as alive when the flow ended; at unload
            // the expected value is 0.
            Note("wait ended " + std::to_string(self->IsAlive()));
        }
    }
    static vt::tasks::Task<> WaitFade(std::shared_ptr<Waiter> self) {
        try {
            // Lasts ten seconds, far longer than the tests run, so the fade cannot end by
            // completing.
            auto fade = self->Services().Tweens().Float([] { return 0.0F; }, [](float) {}, 1, 10);
            // Ties the tween to the object, so both the link and the token can end the wait when
            // the object goes.
            fade->SetLink(self->Owner().Handle());
            auto wait = fade->AwaitAsync(self->DestroyToken());
            co_await wait;
        } catch (const vt::tasks::OperationCanceledException&) {
            Note("fade ended");
        }
    }
    static vt::tasks::Task<> WaitEndOfFrame(std::shared_ptr<Waiter> self) {
        try {
            while (true) {
                co_await vt::tasks::EndOfFrame(self->Services().Scheduler(), self->DestroyToken());
            }
        } catch (const vt::tasks::OperationCanceledException&) {
            Note("capture ended");
        }
    }
    int frames = 0;

protected:
    void OnStart() override {
        // Nobody awaits these tasks. They run beside the component until its token ends them,
        // which is why each one catches the cancellation itself.
        WaitFrames(Self<Waiter>()).Forget();
        WaitFade(Self<Waiter>()).Forget();
        WaitEndOfFrame(Self<Waiter>()).Forget();
    }
};

}  // namespace

TEST_F(KernelTest, UnloadingEndsTheFlowsThatWaitOnItsObjects) {
    harness.Registry().Register<Waiter>("Waiter");
    harness.AddScene("Deck", R"({ "objects": [ { "name": "Figure", "components": [ { "type": "Waiter" } ] } ] })");
    const auto deck = harness.Load("Deck");
    harness.Step(3);
    const vt::engine::ComponentHandle<Waiter> waiter(deck->Find("Figure")->Get<Waiter>()->Self<Waiter>());
    // Shows that the flow really was waiting frame by frame before the unload, so its end below
    // means something.
    EXPECT_GE(waiter->frames, 2);
    Take();
    ASSERT_TRUE(harness.Unload(deck));
    Journal ended = Take();
    // The three flows may end in any order; sorting leaves that open and checks just that each one
    // ended once.
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (Journal{"capture ended", "fade ended", "wait ended 0"}));
    EXPECT_FALSE(waiter);
    // Further frames must not resume any of the ended flows.
    harness.Step(3);
}

TEST_F(KernelTest, DestroyingTheEngineEndsWaitingFlows) {
    harness.Registry().Register<Waiter>("Waiter");
    harness.AddScene("Deck", R"({ "objects": [ { "name": "Figure", "components": [ { "type": "Waiter" } ] } ] })");
    ASSERT_NE(harness.Load("Deck"), nullptr);
    // Nothing is compared afterwards. The test consists of destroying the harness while all three
    // flows are suspended, and it passes if that goes through.
    harness.Step(2);
    // The harness going away must not leave a flow resuming into freed memory.
}

TEST_F(KernelTest, TemplatesInstantiateFreshSubtreesWithTheirOwnReferences) {
    harness.AddScene("Deck", R"({ "objects": [ { "id": "list", "name": "List" } ] })");
    const auto deck = harness.Load("Deck");
    // A template is parsed once, and "#label" refers to an id within it. The reference has to be
    // bound anew for every copy, or all rows would poke the same label.
    const auto row = vt::engine::SceneFileReader::ReadTemplate(R"({ "objects": [
        { "id": "row", "name": "Row", "components": [ { "type": "Probe", "fields": { "onPoke": ["#label/Probe:Poke"] } } ] },
        { "id": "label", "parent": "row", "name": "Label", "components": [ { "type": "Probe" } ] } ] })",
                                                                 "templates/Row.json");
    GameObject* list = deck->Find("List");
    GameObject* first = deck->Instantiate(row, &list->GetTransform());
    GameObject* second = deck->Instantiate(row, &list->GetTransform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(list->Children().size(), 2U);
    // Copies keep the template's name, so the path is the same for both rows and the tests tell
    // them apart by pointer.
    EXPECT_EQ(first->Path(), "Deck/List/Row");
    Take();
    second->Get<Probe>()->OnPoke().Invoke();
    ASSERT_EQ(Take(), Journal{"Label.Poke"});
    // With the first row's label gone, a reference shared between the copies would leave the
    // second row silent.
    first->FindChild("Label")->Destroy();
    second->Get<Probe>()->OnPoke().Invoke();  // the second row's label still answers
    EXPECT_EQ(Take(), Journal{"Label.Poke"});
}

TEST_F(KernelTest, TransformsComposeUpTheHierarchyAndKeepWorldOnReparent) {
    harness.AddScene("Deck", R"({ "objects": [
        { "id": "p", "name": "Parent", "position": [1, 2, 0], "scale": [2, 2, 1] },
        { "id": "c", "name": "Child", "parent": "p", "position": [1, 0, 0] } ] })");
    const auto deck = harness.Load("Deck");
    GameObject* child = deck->Find("Parent/Child");
    ASSERT_NE(child, nullptr);
    // The parent's scale applies to the child's offset: (1, 2) + 2 * (1, 0) = (3, 2).
    EXPECT_EQ(child->GetTransform().Position(), (vt::engine::Vector3{3, 2, 0}));
    // With true the world position is kept and the local one recalculated; keeping the local one
    // would move the child to (1, 0).
    child->GetTransform().SetParent(nullptr, true);
    EXPECT_EQ(child->GetTransform().Position(), (vt::engine::Vector3{3, 2, 0}));
    EXPECT_EQ(child->Path(), "Deck/Child");
    // A quarter turn about the z axis around (2, 2): the offset (1, 0) becomes (0, 1), so the
    // child lands on (2, 3).
    child->GetTransform().RotateAround({2, 2, 0}, {0, 0, 1}, 90);
    const auto turned = child->GetTransform().Position();
    EXPECT_NEAR(turned.x, 2, 1e-5);
    EXPECT_NEAR(turned.y, 3, 1e-5);
}
