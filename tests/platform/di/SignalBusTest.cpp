/*
 * Exercises a SignalBus, which delivers each declared signal to its handlers before Fire returns,
 * and its routes, which call a member function on the objects a Context holds for an interface.
 * Handlers and objects write into a journal, so who hears a signal and in what order can be
 * compared as a list. Several tests change the subscriptions, the context or the bus itself from
 * inside a running handler. Subscriptions and routes last only as long as their handles, which is
 * why the tests store them in locals, optionals or a composite.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "di/Context.hpp"
#include "di/SignalBus.hpp"
#include "rx/CompositeDisposable.hpp"

using vt::di::Context;
using vt::di::SignalBus;
using vt::rx::CompositeDisposable;
using vt::rx::Subscription;

namespace {

// Carries no data: the type alone tells which signal is fired.
struct HoldSignal {};
struct ReleaseSignal {};
struct CountSignal {
    int value = 0;
};
// Not declared on any bus in these tests, so each use of it has to throw.
struct UndeclaredSignal {};

using Journal = std::vector<std::string>;

// One operation takes its signal by value and the other by const reference; a route accepts both
// forms.
class IHoldable {
public:
    virtual ~IHoldable() = default;
    virtual void Hold(HoldSignal signal) = 0;
    virtual void Release(const ReleaseSignal& signal) = 0;
};

// The journal is held by reference and has to outlive the object.
class Holdable : public IHoldable {
public:
    Holdable(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Hold(HoldSignal) override { _journal.push_back(_name + " holds"); }
    void Release(const ReleaseSignal&) override { _journal.push_back(_name + " releases"); }

private:
    Journal& _journal;
    std::string _name;
};

enum class Crew { First, Second };

}  // namespace

TEST(SignalBus, AnUndeclaredSignalIsRefusedWithItsName) {
    SignalBus bus;
    Context context("Project");
    bus.DeclareSignal<HoldSignal>();
    bus.DeclareSignal<HoldSignal>();  // twice is once
    EXPECT_TRUE(bus.IsDeclared<HoldSignal>());
    EXPECT_FALSE(bus.IsDeclared<UndeclaredSignal>());

    // The three ways to use a signal: firing it, subscribing to it and routing it. Each has to
    // check the declaration for itself.
    const std::vector<std::function<void()>> uses = {
        [&] { bus.Fire<UndeclaredSignal>(); },
        [&] { auto s = bus.Subscribe<UndeclaredSignal>([](const UndeclaredSignal&) {}); },
        [&] {
            struct IListener {
                virtual ~IListener() = default;
                virtual void Hear(UndeclaredSignal) = 0;
            };
            auto route =
                bus.BindSignalToInterface<UndeclaredSignal, IListener>(context, &IListener::Hear);
        },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& error) {
            // Looks for the bare name only, so the namespace printed in front of it does not
            // matter.
            EXPECT_NE(std::string(error.what()).find("UndeclaredSignal"), std::string::npos)
                << error.what();
        }
    }
}

TEST(SignalBus, AFireReachesEverySubscriberInOrderBeforeItReturns) {
    SignalBus bus;
    bus.DeclareSignal<CountSignal>();
    bus.DeclareSignal<HoldSignal>();
    std::vector<int> heard;
    // The handle is kept in a local because dropping it would end the subscription at once.
    auto first =
        bus.Subscribe<CountSignal>([&](const CountSignal& s) { heard.push_back(s.value); });
    // The factor ten tells the handlers apart: a signal of 2 gives 2 and then 20, while the
    // reverse order would give 20 and then 2.
    auto second =
        bus.Subscribe<CountSignal>([&](const CountSignal& s) { heard.push_back(10 * s.value); });
    // A -1 in the list would mean that one signal reached the handlers of another.
    auto other = bus.Subscribe<HoldSignal>([&](const HoldSignal&) { heard.push_back(-1); });

    bus.Fire(CountSignal{2});
    EXPECT_EQ(heard, (std::vector<int>{2, 20}));
    EXPECT_EQ(bus.SubscriberCount<CountSignal>(), 2u);
}

TEST(SignalBus, ASubscriptionLastsAsLongAsItsHandle) {
    SignalBus bus;
    bus.DeclareSignal<HoldSignal>();
    int heard = 0;
    Subscription kept;
    {
        auto made = bus.Subscribe<HoldSignal>([&](const HoldSignal&) { ++heard; });
        // The move passes the subscription on and leaves made empty, so the end of the block does
        // not unsubscribe the handler.
        kept = std::move(made);
        EXPECT_TRUE(made.IsDisposed());
    }
    bus.Fire<HoldSignal>();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(kept.IsDisposed());

    kept.Dispose();
    // A second Dispose does nothing.
    kept.Dispose();
    bus.Fire<HoldSignal>();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(bus.SubscriberCount<HoldSignal>(), 0u);
}

TEST(SignalBus, ASubscriptionMayOutliveItsBus) {
    auto bus = std::make_unique<SignalBus>();
    bus->DeclareSignal<HoldSignal>();
    auto subscription = bus->Subscribe<HoldSignal>([](const HoldSignal&) {});
    // The handle outlives the bus here, so disposing it must not depend on the bus still being
    // there.
    bus.reset();
    subscription.Dispose();
    EXPECT_TRUE(subscription.IsDisposed());
}

// Subscribers a, b and c; a acts on the bus during the first fire, then the bus
// fires again.
TEST(SignalBus, AFireStaysSafeWhileHandlersSubscribeAndUnsubscribe) {
    struct Case {
        const char* name;
        Journal firstFire;
        Journal secondFire;
    };
    // The handlers capture this, so a fixture has to stay where it was built. The bus is declared
    // before the handles and is therefore destroyed after them.
    struct Fixture {
        SignalBus bus;
        Journal journal;
        // Optionals, so that an action can end one subscription with reset() in the middle of a
        // fire.
        std::optional<Subscription> a, b, c, late;
        std::function<void(Fixture&)> act;
        int fires = 0;

        explicit Fixture(std::function<void(Fixture&)> action) : act(std::move(action)) {
            bus.DeclareSignal<HoldSignal>();
            a = bus.Subscribe<HoldSignal>([this](const HoldSignal&) {
                journal.push_back("a");
                // Counts the calls of a and is raised before the action runs. If the action fires
                // again, the inner call finds 1 and skips the action, which would otherwise
                // recurse without end.
                if (fires++ == 0) {
                    act(*this);
                }
            });
            b = bus.Subscribe<HoldSignal>([this](const HoldSignal&) { journal.push_back("b"); });
            c = bus.Subscribe<HoldSignal>([this](const HoldSignal&) { journal.push_back("c"); });
        }
        void SubscribeLate() {
            late =
                bus.Subscribe<HoldSignal>([this](const HoldSignal&) { journal.push_back("late"); });
        }
    };
    // An unsubscribed handler is skipped at once, even in the running fire, while a new one waits
    // for the next fire. When a fires again, the outer a is followed by the whole inner a, b, c,
    // and then the outer fire goes on with b and c. If a drops c first, this shrinks to a, then a
    // and b, then b.
    const std::vector<std::pair<Case, std::function<void(Fixture&)>>> cases = {
        {{"nothing", {"a", "b", "c"}, {"a", "b", "c"}}, [](Fixture&) {}},
        {{"a unsubscribes b", {"a", "c"}, {"a", "c"}}, [](Fixture& f) { f.b.reset(); }},
        {{"a unsubscribes itself", {"a", "b", "c"}, {"b", "c"}}, [](Fixture& f) { f.a.reset(); }},
        {{"a unsubscribes everyone", {"a"}, {}},
         [](Fixture& f) {
             // a drops its own handle while its handler is running. The call still finishes, but b
             // and c are no longer reached and the second fire finds nobody.
             f.a.reset();
             f.b.reset();
             f.c.reset();
         }},
        {{"a subscribes a late handler", {"a", "b", "c"}, {"a", "b", "c", "late"}},
         [](Fixture& f) { f.SubscribeLate(); }},
        {{"a subscribes and unsubscribes a late handler", {"a", "b", "c"}, {"a", "b", "c"}},
         [](Fixture& f) {
             f.SubscribeLate();
             f.late.reset();
         }},
        {{"a fires again (the inner fire runs first)",
          {"a", "a", "b", "c", "b", "c"},
          {"a", "b", "c"}},
         [](Fixture& f) { f.bus.Fire<HoldSignal>(); }},
        {{"a unsubscribes c and fires again", {"a", "a", "b", "b"}, {"a", "b"}},
         [](Fixture& f) {
             f.c.reset();
             f.bus.Fire<HoldSignal>();
         }},
    };
    for (const auto& [test, action] : cases) {
        SCOPED_TRACE(test.name);
        Fixture fixture(action);
        fixture.bus.Fire<HoldSignal>();
        EXPECT_EQ(fixture.journal, test.firstFire);
        fixture.journal.clear();
        fixture.bus.Fire<HoldSignal>();
        EXPECT_EQ(fixture.journal, test.secondFire);
    }
}

TEST(SignalBus, AnExceptionFromAHandlerReachesTheCallerAndLeavesTheBusSound) {
    SignalBus bus;
    bus.DeclareSignal<HoldSignal>();
    Journal journal;
    // Declared before the thrower because that handler captures it; it is filled only afterwards.
    std::optional<Subscription> dropped;
    bool fail = true;
    auto thrower = bus.Subscribe<HoldSignal>([&](const HoldSignal&) {
        journal.push_back("thrower");
        if (fail) {
            // Unsubscribes another handler and then leaves the fire by an exception, so the
            // removal has to hold although the fire never finishes normally.
            dropped.reset();
            throw std::runtime_error("broken rule");
        }
    });
    dropped = bus.Subscribe<HoldSignal>([&](const HoldSignal&) { journal.push_back("dropped"); });

    EXPECT_THROW(bus.Fire<HoldSignal>(), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"thrower"}));
    // Only the thrower is left; the dropped handler is no longer counted.
    EXPECT_EQ(bus.SubscriberCount<HoldSignal>(), 1u);

    // The bus has to work as before: it takes a new subscriber and reaches it after the thrower.
    fail = false;
    auto added = bus.Subscribe<HoldSignal>([&](const HoldSignal&) { journal.push_back("added"); });
    bus.Fire<HoldSignal>();
    EXPECT_EQ(journal, (Journal{"thrower", "thrower", "added"}));
}

TEST(SignalBus, ARouteCallsTheOperationOfEveryBoundObjectBeforeTheSubscribers) {
    Journal journal;
    Context project("Project");
    Context scene("Daily", {&project});
    project.BindInstance<Holdable, IHoldable>(std::make_shared<Holdable>(journal, "clock"));
    // The project is never built, so this object is made by the first fire whose route asks for
    // it.
    project.BindFactory<IHoldable>(
        [&](Context&) { return std::make_shared<Holdable>(journal, "first crew"); }, Crew::First);
    project.BindInstance<IHoldable>(std::make_shared<Holdable>(journal, "second crew"),
                                    Crew::Second);
    // Implements IHoldable but is bound by its class alone, so no route reaches it.
    project.BindInstance(std::make_shared<Holdable>(journal, "not bound as holdable"));
    scene.BindInstance<IHoldable>(std::make_shared<Holdable>(journal, "scene figure"));

    SignalBus bus;
    bus.DeclareSignal<HoldSignal>();
    bus.DeclareSignal<ReleaseSignal>();
    // Subscribed before the routes exist and still called after them: routed objects come first,
    // whatever the order of registration.
    auto listener =
        bus.Subscribe<HoldSignal>([&](const HoldSignal&) { journal.push_back("rule hears hold"); });
    CompositeDisposable routes;
    // A route on the project does not reach the scene's figure, because a parent does not see the
    // bindings of its children.
    bus.BindSignalToInterface<HoldSignal, IHoldable>(project, &IHoldable::Hold).AddTo(routes);
    // A route on the scene follows ResolveAll order: the scene's own figure first, then the
    // project's objects in binding order.
    bus.BindSignalToInterface<ReleaseSignal, IHoldable>(scene, &IHoldable::Release).AddTo(routes);

    struct Case {
        const char* name;
        std::function<void()> fire;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"hold, routed to the project",
         [&] { bus.Fire<HoldSignal>(); },
         {"clock holds", "first crew holds", "second crew holds", "rule hears hold"}},
        {"release, routed to the scene and its parent",
         [&] { bus.Fire<ReleaseSignal>(); },
         {"scene figure releases", "clock releases", "first crew releases",
          "second crew releases"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        journal.clear();
        test.fire();
        EXPECT_EQ(journal, test.expected);
    }

    // Once the scene is gone, its route reaches nothing; the project's still works.
    scene.Dispose();
    journal.clear();
    bus.Fire<ReleaseSignal>();
    EXPECT_TRUE(journal.empty());
    bus.Fire<HoldSignal>();
    // The project's three holdable objects and the one subscriber.
    EXPECT_EQ(journal.size(), 4u);
}

TEST(SignalBus, ARouteSeesObjectsBoundAfterIt) {
    Journal journal;
    Context project("Project");
    SignalBus bus;
    bus.DeclareSignal<HoldSignal>();
    // Nothing is bound yet. The route looks up its objects at each fire and not here, and a fire
    // that finds none is no error.
    auto route = bus.BindSignalToInterface<HoldSignal, IHoldable>(project, &IHoldable::Hold);
    bus.Fire<HoldSignal>();
    EXPECT_TRUE(journal.empty());

    // Still allowed after a fire, because the project has not been built.
    project.BindInstance<IHoldable>(std::make_shared<Holdable>(journal, "clock"));
    project.Build();
    bus.Fire<HoldSignal>();
    EXPECT_EQ(journal, (Journal{"clock holds"}));
}

TEST(SignalBus, ARouteEndsWithItsHandleAndSharesACompositeWithSubscriptions) {
    Journal journal;
    Context project("Project");
    project.BindInstance<IHoldable>(std::make_shared<Holdable>(journal, "clock"));
    project.Build();
    SignalBus bus;
    bus.DeclareSignal<HoldSignal>();
    CompositeDisposable scene;
    // AddTo hands the handle to the composite; otherwise the temporary would end the route with
    // this statement.
    bus.BindSignalToInterface<HoldSignal, IHoldable>(project, &IHoldable::Hold).AddTo(scene);
    bus.Subscribe<HoldSignal>([&](const HoldSignal&) { journal.push_back("rule hears hold"); })
        .AddTo(scene);

    bus.Fire<HoldSignal>();
    EXPECT_EQ(journal, (Journal{"clock holds", "rule hears hold"}));
    // Ends the route and the subscription together, while the bus and the project live on.
    scene.Dispose();
    journal.clear();
    bus.Fire<HoldSignal>();
    EXPECT_TRUE(journal.empty());
}

namespace {

// Tears its scene down when it hears the signal, as a figure's pause may end the scene.
class SceneCloser : public IHoldable {
public:
    SceneCloser(Journal& journal, Context*& scene) : _journal(journal), _scene(scene) {}
    void Hold(HoldSignal) override {
        _journal.push_back("closer holds");
        if (_scene != nullptr) {
            // The context gives up its hold on this object while Hold is still running, so nothing
            // after this call uses the members.
            _scene->Dispose();
        }
    }
    void Release(const ReleaseSignal&) override {}

private:
    Journal& _journal;
    // Refers to the test's own pointer variable, which has to outlive this object.
    Context*& _scene;
};

}  // namespace

TEST(SignalBus, ARouteStopsAtTheObjectThatTearsItsContextDown) {
    Journal journal;
    Context* scenePointer = nullptr;
    auto scene = std::make_unique<Context>("Daily");
    scenePointer = scene.get();
    scene->BindInstance<IHoldable>(std::make_shared<SceneCloser>(journal, scenePointer));
    // Bound after the closer, so it is the next object the route would call.
    scene->BindInstance<IHoldable>(std::make_shared<Holdable>(journal, "scene figure"));
    scene->Build();
    SignalBus bus;
    bus.DeclareSignal<HoldSignal>();
    auto route = bus.BindSignalToInterface<HoldSignal, IHoldable>(*scene, &IHoldable::Hold);

    bus.Fire<HoldSignal>();
    // The figure was looked up for this fire but is not called once its context is torn down.
    EXPECT_EQ(journal, (Journal{"closer holds"}));
    journal.clear();
    // The Context object still exists but is torn down, so the route does not even reach the
    // closer.
    bus.Fire<HoldSignal>();
    EXPECT_TRUE(journal.empty());
}

TEST(SignalBus, AHandlerMayDestroyTheBusItHearsFrom) {
    struct Case {
        const char* name;
        bool throughRoute;
    };
    for (const Case test : {Case{"a subscriber", false}, Case{"a routed object", true}}) {
        SCOPED_TRACE(test.name);
        Journal journal;
        Context project("Project");
        auto bus = std::make_unique<SignalBus>();
        bus->DeclareSignal<HoldSignal>();
        // Holds the address of the test's unique_ptr, so that Hold can destroy the bus and leave
        // that pointer null for the check below.
        struct Destroyer : IHoldable {
            std::unique_ptr<SignalBus>* bus = nullptr;
            Journal* journal = nullptr;
            void Hold(HoldSignal) override {
                journal->push_back("destroyer");
                // Destroys the bus while its own Fire is still running further up the stack.
                bus->reset();
            }
            void Release(const ReleaseSignal&) override {}
        };
        auto destroyer = std::make_shared<Destroyer>();
        destroyer->bus = &bus;
        destroyer->journal = &journal;
        // Starts empty and takes either a route or a subscription, since both come as the same
        // handle type.
        Subscription first;
        if (test.throughRoute) {
            project.BindInstance<IHoldable>(destroyer);
            project.Build();
            first = bus->BindSignalToInterface<HoldSignal, IHoldable>(project, &IHoldable::Hold);
        } else {
            // Calls the same Hold, so both cases destroy the bus in the same way and differ only
            // in how the signal arrives.
            first = bus->Subscribe<HoldSignal>([&](const HoldSignal& s) { destroyer->Hold(s); });
        }
        auto later = bus->Subscribe<HoldSignal>([&](const HoldSignal&) { journal.push_back("later"); });

        bus->Fire<HoldSignal>();
        EXPECT_EQ(bus, nullptr);
        EXPECT_EQ(journal, (Journal{"destroyer"}));  // nobody hears a bus that is gone
        // Both handles outlive the bus, and disposing them now has to be harmless.
        first.Dispose();
        later.Dispose();
    }
}
