/*
 * Pins down the order in which a Context makes, initialises, disposes and releases the objects
 * bound to it. Many tests bind small objects that write their steps into a journal, then compare
 * it with the expected sequence after Build, Dispose or the destructor; others count hook calls.
 * Further tests cover hooks that throw, parents and children, refusal after tear-down, and lazy
 * builds. A journal has to be declared before its context, because objects still write to it while
 * the context is being destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "di/Context.hpp"
#include "di/Lifecycle.hpp"
#include "log/Log.hpp"

using vt::di::Context;
using vt::di::IDisposable;
using vt::di::IInitializable;

namespace {

using Journal = std::vector<std::string>;

// Writes every step of its life into the journal.
class Part : public IInitializable, public IDisposable {
public:
    // The journal is held by reference and must outlive the part, whose destructor still writes to
    // it. The body reads _name because name has already been moved from.
    Part(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {
        _journal.push_back("make " + _name);
    }
    ~Part() override { _journal.push_back("free " + _name); }
    void Initialize() override { _journal.push_back("init " + _name); }
    void Dispose() override {
        _journal.push_back("dispose " + _name);
        // The entry is written before the throw, so a failed dispose still shows its place in the
        // order.
        if (failOnDispose) {
            throw std::runtime_error(_name + " would not let go");
        }
    }
    bool failOnDispose = false;

private:
    Journal& _journal;
    std::string _name;
};

// Ids for binding several parts side by side.
enum class Slot { B, C };

// Neither initialisable nor disposable.
struct Plain {};

// Unrelated to both hook interfaces, so a binding by IRule alone does not reveal that the object
// has hooks.
class IRule {
public:
    virtual ~IRule() = default;
};
// Counts hook calls instead of writing them down, so a repeated call shows as 2.
class Rule : public IRule, public IInitializable, public IDisposable {
public:
    void Initialize() override { ++initialised; }
    void Dispose() override { ++disposed; }
    int initialised = 0;
    int disposed = 0;
};

// The name is captured by value because the factory runs after this call has returned; the journal
// is captured by reference and must still exist then. Bound without explicit types, the result
// answers for Part, the class its shared_ptr names.
auto MakePart(Journal& journal, std::string name) {
    return [&journal, name](Context&) { return std::make_shared<Part>(journal, name); };
}

}  // namespace

// Making and initialising are two separate passes: no Initialize runs until every object exists.
// The second pass follows binding order, so a is initialised before b although b was made first.
TEST(ContextLifecycle, BuildMakesEveryObjectThenInitialisesInBindingOrder) {
    Journal journal;
    Context context("Scene");
    context.BindFactory(MakePart(journal, "a"));
    context.BindInstance(std::make_shared<Part>(journal, "b"));
    context.BindInstance(std::make_shared<Plain>());
    context.BindFactory<IInitializable>(MakePart(journal, "c"));
    // Only the ready-made part exists here; binding a factory does not run it.
    EXPECT_EQ(journal, (Journal{"make b"}));

    context.Build();
    EXPECT_EQ(journal, (Journal{"make b", "make a", "make c", "init a", "init b", "init c"}));
    EXPECT_TRUE(context.IsBuilt());
}

// Parts a, b and c, bound in that order.
TEST(ContextLifecycle, TearDownDisposesInReverseCreationOrderThenReleases) {
    // With ANeedsB, the factory of a resolves b first; with BReadyMade, b exists before the build.
    // Both give the creation order b, a, c and so the tear-down c, a, b. All disposes come before
    // the first release, so no object is freed while another one still has to be disposed.
    enum class How { Factories, ANeedsB, BReadyMade };
    struct Case {
        const char* name;
        How how;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"factories: reverse binding order",
         How::Factories,
         {"dispose c", "dispose b", "dispose a", "free c", "free b", "free a"}},
        {"a built from b: a goes first",
         How::ANeedsB,
         {"dispose c", "dispose a", "dispose b", "free c", "free a", "free b"}},
        {"b bound ready-made: it existed before a",
         How::BReadyMade,
         {"dispose c", "dispose a", "dispose b", "free c", "free a", "free b"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Journal journal;
        {
            Context context("Scene");
            context.BindFactory([&journal, &test](Context& c) {
                if (test.how == How::ANeedsB) {
                    (void)c.Resolve<Part>(Slot::B);
                }
                return std::make_shared<Part>(journal, "a");
            });
            if (test.how == How::BReadyMade) {
                context.BindInstance(std::make_shared<Part>(journal, "b"), Slot::B);
            } else {
                // The ids keep the Part bindings apart; several without an id would make a plain
                // Resolve<Part> ambiguous.
                context.BindFactory(MakePart(journal, "b"), Slot::B);
            }
            context.BindFactory(MakePart(journal, "c"), Slot::C);
            context.Build();
            // Drops the make and init entries, so that only the tear-down is compared.
            journal.clear();
            context.Dispose();
            EXPECT_EQ(journal, test.expected);
            EXPECT_TRUE(context.IsTornDown());
        }
        EXPECT_EQ(journal, test.expected) << "disposed again by the destructor";
    }
}

// Two bindings share one object here, so hooks have to be tracked by object and not by binding.
// The test's own pointer keeps the rule alive, so its counters can be read after the context is
// gone.
TEST(ContextLifecycle, EachObjectIsInitialisedAndDisposedOnceHoweverItIsBound) {
    const auto rule = std::make_shared<Rule>();
    {
        Context context("Daily");
        // Bound only by an interface that is neither hook, and a second time by both.
        context.BindInstance<IRule>(rule);
        context.BindInstance<IInitializable, IDisposable>(rule, Slot::B);
        context.Build();
        EXPECT_EQ(rule->initialised, 1);
    }
    EXPECT_EQ(rule->disposed, 1);
}

TEST(ContextLifecycle, AnObjectHandedOutByInterfaceStillGetsItsHooks) {
    const auto rule = std::make_shared<Rule>();
    {
        Context context("Daily");
        // The declared return type hides Rule, so the hooks can be found only from the object
        // itself at run time.
        context.BindFactory([rule](Context&) -> std::shared_ptr<IRule> { return rule; });
        context.Build();
        EXPECT_EQ(rule->initialised, 1);
    }
    EXPECT_EQ(rule->disposed, 1);
}

// Without Build there is no init entry, and the tear-down does not run the factory that nobody
// asked for.
TEST(ContextLifecycle, ADestructorWithoutBuildStillDisposesWhatWasMade) {
    Journal journal;
    {
        Context context("Scene");
        context.BindFactory(MakePart(journal, "made"));
        context.BindFactory(MakePart(journal, "never asked for"), Slot::B);
        (void)context.Resolve<Part>();
    }
    EXPECT_EQ(journal, (Journal{"make made", "dispose made", "free made"}));
}

TEST(ContextLifecycle, AFailingDisposeIsLoggedAndTheTearDownGoesOn) {
    // The setting outlives the test, so it is switched back on at the end.
    vt::log::SetConsoleEnabled(false);
    vt::log::Capture capture;
    Journal journal;
    Context context("Scene");
    context.BindFactory(MakePart(journal, "first"));
    context.BindFactory(
        [&](Context&) {
            auto stubborn = std::make_shared<Part>(journal, "stubborn");
            stubborn->failOnDispose = true;
            return stubborn;
        },
        Slot::B);
    context.BindFactory(MakePart(journal, "last"), Slot::C);
    context.Build();
    journal.clear();

    // The exception stays inside Dispose: first is still disposed after stubborn has thrown, and
    // all three are released.
    EXPECT_NO_THROW(context.Dispose());
    EXPECT_EQ(journal, (Journal{"dispose last", "dispose stubborn", "dispose first", "free last",
                                "free stubborn", "free first"}));
    // The searched text runs into the exception's own message, 'stubborn would not let go', so the
    // log line has to carry the cause besides the class and the context.
    EXPECT_EQ(capture.Count(vt::log::Severity::Error, "Part in context 'Scene' failed: stubborn"),
              1);
    vt::log::SetConsoleEnabled(true);
}

// Unlike a failing Dispose, a failing Initialize is not swallowed.
TEST(ContextLifecycle, AnInitializeThatThrowsReachesTheCallerOfBuild) {
    struct Failing : IInitializable {
        void Initialize() override { throw std::runtime_error("no tables"); }
    };
    Context context("Scene");
    context.BindFactory([](Context&) { return std::make_shared<Failing>(); });
    EXPECT_THROW(context.Build(), std::runtime_error);
}

TEST(ContextLifecycle, ObjectsAParentMakesForAChildBelongToTheParent) {
    Journal journal;
    Context project("Project");
    project.BindFactory(MakePart(journal, "entity"));
    {
        Context scene("Daily", {&project});
        scene.BindFactory(MakePart(journal, "rule"));
        scene.Build();
        (void)scene.Resolve<Part>();  // the scene's own
        // Two objects: the scene's rule and the project's entity, which is first made by this
        // call.
        EXPECT_EQ(scene.ResolveAll<Part>().size(), 2u);
    }
    // The entity has no init entry because the project was never built, and the end of the scene
    // leaves it alone.
    EXPECT_EQ(journal,
              (Journal{"make rule", "init rule", "make entity", "dispose rule", "free rule"}));
    project.Dispose();
    EXPECT_EQ(journal.back(), "free entity");
}

TEST(ContextLifecycle, AParentIsNotTornDownBeforeItsChildren) {
    Journal journal;
    Context project("Project");
    project.BindFactory(MakePart(journal, "entity"));
    auto scene = std::make_unique<Context>("Daily", std::vector<Context*>{&project});
    project.Build();

    // The refusal comes before anything is taken down, so the project still makes and hands out
    // its entity through the child below.
    EXPECT_THROW(project.Dispose(), std::logic_error);
    EXPECT_FALSE(project.IsTornDown());
    EXPECT_NE(scene->Resolve<Part>(), nullptr);

    scene->Dispose();  // a torn-down child no longer holds its parent
    project.Dispose();
    EXPECT_EQ(journal.back(), "free entity");
    // The child object may go after its parent's tear-down because it was itself disposed first.
    scene.reset();
}

TEST(ContextLifecycle, ATornDownContextRefusesEverything) {
    Context context("Scene");
    context.BindInstance(std::make_shared<Plain>());
    // The token expires with Dispose, while the Context object itself still exists.
    const auto token = context.LifetimeToken();
    EXPECT_FALSE(token.expired());
    context.Dispose();
    EXPECT_TRUE(token.expired());
    EXPECT_THROW((void)context.Resolve<Plain>(), std::logic_error);
    EXPECT_THROW((void)context.ResolveAll<Plain>(), std::logic_error);
    EXPECT_THROW(context.BindInstance(std::make_shared<Plain>()), std::logic_error);
    EXPECT_THROW(context.Build(), std::logic_error);
    EXPECT_THROW(Context("Child", {&context}), std::logic_error);
    // Repeating Dispose is the exception to the refusals above: it does nothing.
    EXPECT_NO_THROW(context.Dispose());
}

TEST(ContextLifecycleDeathTest, DestroyingAParentBeforeItsChildAborts) {
    // The block runs in a child process, so the abort does not end the test run. The message is
    // matched against that process's stderr, which is why console logging is switched on inside.
    EXPECT_DEATH(
        {
            vt::log::SetConsoleEnabled(true);
            auto project = std::make_unique<Context>("Project");
            Context scene("Daily", {project.get()});
            project.reset();
        },
        "Context 'Project' destroyed while its child contexts 'Daily' still stand");
}

namespace {

class IPresenterPort {
public:
    virtual ~IPresenterPort() = default;
};
class LazyPresenter : public IPresenterPort {
public:
    // Counts constructions in the caller's variable and does not keep the reference.
    explicit LazyPresenter(int& made) { ++made; }
};

}  // namespace

TEST(ContextLazyBuild, BindingsNeitherInitialisableNorAskedForAreNeverMade) {
    int made = 0;
    Journal journal;
    {
        Context context("Daily");
        context.BindFactory<IPresenterPort>(
            [&made](Context&) { return std::make_shared<LazyPresenter>(made); });
        context.BindFactory(MakePart(journal, "rule"));
        // Part is made because the factory's return type shows it is initialisable; the
        // presenter's types show no hook, so it waits for the Resolve below.
        context.Build(vt::di::BuildMode::Lazy);
        EXPECT_EQ(made, 0);
        EXPECT_EQ(journal, (Journal{"make rule", "init rule"}));
        EXPECT_NE(context.Resolve<IPresenterPort>(), nullptr);
        EXPECT_EQ(made, 1);
    }
    EXPECT_EQ(journal, (Journal{"make rule", "init rule", "dispose rule", "free rule"}));
}

TEST(ContextLazyBuild, BindingsAskedForBeforeTheBuildAndEagerBuildsKeepTheirOrder) {
    Journal journal;
    int made = 0;
    Context context("Daily");
    context.BindFactory<IPresenterPort>(
        [&made](Context&) { return std::make_shared<LazyPresenter>(made); });
    context.BindFactory<Part>(MakePart(journal, "a"), Slot::B);
    context.BindFactory<Part>(MakePart(journal, "b"), Slot::C);
    context.Resolve<IPresenterPort>();  // a view injected before the build
    context.Build(vt::di::BuildMode::Lazy);
    // The lazy build neither repeats nor discards the presenter made before it.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(journal, (Journal{"make a", "make b", "init a", "init b"}));

    Journal eager;
    Context other("Eager");
    other.BindFactory<IPresenterPort>(
        [&made](Context&) { return std::make_shared<LazyPresenter>(made); });
    other.BindFactory(MakePart(eager, "c"));
    // Build without an argument is eager: the presenter is made unasked, which takes the count
    // from 1 to 2.
    other.Build();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(eager, (Journal{"make c", "init c"}));
}

TEST(ContextLazyBuild, AnObjectMadeOnDemandAfterTheBuildIsInitialisedOnce) {
    Context context("Daily");
    auto rule = std::make_shared<Rule>();
    // Bound by interface only: the build cannot know it is initialisable.
    context.BindFactory<IRule>([rule](Context&) -> std::shared_ptr<IRule> { return rule; });
    context.Build(vt::di::BuildMode::Lazy);
    EXPECT_EQ(rule->initialised, 0);
    // The first Resolve after the build initialises the object on the spot; the second finds it
    // made and leaves it alone.
    context.Resolve<IRule>();
    context.Resolve<IRule>();
    EXPECT_EQ(rule->initialised, 1);
    context.Dispose();
    EXPECT_EQ(rule->disposed, 1);
}
