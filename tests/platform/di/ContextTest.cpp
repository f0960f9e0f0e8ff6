/*
 * Checks how a Context matches a request to its bindings: by type, by id, through its parents in
 * order, or all at once with ResolveAll. Clocks carry different minutes, so a test can tell which
 * binding answered. Several tests run a table of cases, each traced by name and given fresh
 * contexts where a case changes the bindings. The rest covers factories that run once or fail,
 * installers, misuse, and the type names that appear in error messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "di/Context.hpp"
#include "di/Installer.hpp"
#include "di/TypeName.hpp"

using vt::di::Context;
using vt::di::ResolveError;

namespace sample {

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Minutes() const = 0;
};
// Has no operations; it serves as a second type that a Clock can be bound as.
class IPausable {
public:
    virtual ~IPausable() = default;
};
// With two polymorphic bases, the IPausable part of a Clock generally lies at another address than
// the Clock itself, so identity checks through IPausable need a converted pointer.
class Clock : public IClock, public IPausable {
public:
    // The tables below use 0 for 'nothing answers', so a clock that has to be recognised by its
    // minutes needs another value.
    explicit Clock(int minutes = 0) : _minutes(minutes) {}
    int Minutes() const override { return _minutes; }

private:
    int _minutes;
};
// Gets its clock through the constructor, so its factory has to resolve one first. The member is
// public so that a test can compare it with what the context hands out.
class Weather {
public:
    explicit Weather(std::shared_ptr<IClock> clock) : clock(std::move(clock)) {}
    std::shared_ptr<IClock> clock;
};
// No test binds this type, so asking for it has to fail.
class IMissing {
public:
    virtual ~IMissing() = default;
};

// The values of the two enumerations overlap: Daikoku and Deck are both 1. An id therefore has to
// be matched by its enumeration as well as by its value.
enum class Character { Player, Daikoku, Ebisu, Benten };
enum class Room { Corridor, Deck };

// Builds a chain of objects that need one another.
struct Loop {
    std::shared_ptr<Loop> next;
};

}  // namespace sample

using namespace sample;

TEST(TypeName, NamesTypesAsWrittenInCode) {
    EXPECT_EQ(vt::di::TypeName<sample::Clock>(), "sample::Clock");
    EXPECT_EQ(vt::di::TypeName<int>(), "int");
    // The expected spelling includes the default allocator and the space between the closing
    // brackets.
    EXPECT_EQ(vt::di::TypeName<std::vector<sample::Room>>(),
              "std::vector<sample::Room, std::allocator<sample::Room> >");
}

// Which types a binding answers for: exactly the types listed, or its class alone.
TEST(Context, ABindingAnswersForExactlyTheTypesItIsBoundAs) {
    // The three flags tell whether a request for Clock, IClock or IPausable finds the bound
    // object.
    struct Case {
        const char* name;
        std::function<void(Context&, std::shared_ptr<Clock>)> bind;
        bool asClock;
        bool asIClock;
        bool asIPausable;
    };
    const std::vector<Case> cases = {
        {"class only", [](Context& c, auto clock) { c.BindInstance(clock); }, true, false, false},
        {"class and one interface",
         [](Context& c, auto clock) { c.BindInstance<Clock, IClock>(clock); }, true, true, false},
        {"interfaces only",
         [](Context& c, auto clock) { c.BindInstance<IClock, IPausable>(clock); }, false, true,
         true},
        {"a type listed twice",
         [](Context& c, auto clock) { c.BindInstance<IClock, IClock>(clock); }, false, true, false},
        {"factory under an interface",
         [](Context& c, auto clock) {
             // The listed types replace the factory's return type. Clock answers because it is
             // listed; IClock does not, although the object implements it.
             c.BindFactory<IPausable, Clock>([clock](Context&) { return clock; });
         },
         true, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Context context("Project");
        const auto clock = std::make_shared<Clock>(5);
        test.bind(context, clock);
        // TryResolve gives null when nothing answers. The clock is not null, so the comparison is
        // then false, as the flag expects.
        EXPECT_EQ(context.TryResolve<Clock>() == clock, test.asClock);
        EXPECT_EQ(context.TryResolve<IClock>().get() == clock.get(), test.asIClock);
        EXPECT_EQ(context.TryResolve<IPausable>().get() == static_cast<IPausable*>(clock.get()),
                  test.asIPausable);
        // A type listed twice still counts as one binding; two entries would give a size of 2
        // here.
        EXPECT_EQ(context.ResolveAll<IClock>().size(), test.asIClock ? 1u : 0u);
    }
}

// Neither binding runs its factory. Resolving Weather then runs both, because its factory asks the
// context passed to it for the clock. Later requests return the same objects.
TEST(Context, AFactoryRunsOnceOnFirstResolveWithItsOwnContext) {
    Context context("Project");
    int made = 0;
    context.BindFactory<IClock>([&](Context&) {
        ++made;
        return std::make_shared<Clock>(30);
    });
    context.BindFactory([](Context& c) { return std::make_shared<Weather>(c.Resolve<IClock>()); });
    EXPECT_EQ(made, 0);

    const auto weather = context.Resolve<Weather>();
    EXPECT_EQ(weather->clock->Minutes(), 30);
    EXPECT_EQ(context.Resolve<Weather>(), weather);
    EXPECT_EQ(context.Resolve<IClock>(), weather->clock);
    // The build takes over objects that were already made, so the count stays at 1.
    context.Build();
    EXPECT_EQ(made, 1);
}

TEST(Context, TwoBindingsOfOneClassAreTwoObjects) {
    Context context("Project");
    context.BindFactory([](Context&) { return std::make_shared<Clock>(1); }, Room::Corridor);
    context.BindFactory([](Context&) { return std::make_shared<Clock>(2); }, Room::Deck);
    // ResolveAll disregards ids and returns both clocks in binding order.
    const auto all = context.ResolveAll<Clock>();
    // An ASSERT, because the lines below index into the vector.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0], all[1]);
    EXPECT_EQ(context.Resolve<Clock>(Room::Deck), all[1]);
}

// Own bindings first, then each parent in order; a shared ancestor is seen once.
TEST(Context, ResolvingLooksAtItsOwnBindingsThenEachParentInOrder) {
    // The contexts form a diamond: Daily has the parents Common and Scenario, and both have the
    // parent Project. The minutes tell who answered: 1 is Daily, 2 is Common, 3 is Project.
    // Project can be reached along two paths, yet its one clock counts as one candidate and is not
    // ambiguous.
    struct Case {
        const char* name;
        bool inScene;
        bool inCommon;
        bool inProject;
        int expected;  // minutes of the clock that answers, 0 for none
    };
    const std::vector<Case> cases = {
        {"own binding wins", true, true, true, 1},
        {"first parent before its ancestor", false, true, true, 2},
        {"ancestor through a parent", false, false, true, 3},
        {"none", false, false, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Parents are declared before their children, so they are destroyed after them; a parent
        // destroyed first would abort the process.
        Context project("Project");
        Context common("Common", {&project});
        Context scenario("Scenario", {&project});
        Context scene("Daily", {&common, &scenario});
        if (test.inScene) {
            scene.BindInstance<IClock>(std::make_shared<Clock>(1));
        }
        if (test.inCommon) {
            common.BindInstance<IClock>(std::make_shared<Clock>(2));
        }
        if (test.inProject) {
            project.BindInstance<IClock>(std::make_shared<Clock>(3));
        }
        const auto clock = scene.TryResolve<IClock>();
        EXPECT_EQ(clock ? clock->Minutes() : 0, test.expected);
        // The search only goes upwards: the project does not see clocks bound in its children.
        EXPECT_EQ(project.TryResolve<IClock>() != nullptr, test.inProject);
    }
}

TEST(Context, ResolveAllKeepsBindingOrderAcrossContextsAndSeesAnAncestorOnce) {
    Context project("Project");
    Context common("Common", {&project});
    Context scenario("Scenario", {&project});
    Context scene("Daily", {&common, &scenario});
    // The contexts are filled in another order than they are searched, so the result shows the
    // search order and not the time of binding.
    project.BindInstance<IClock>(std::make_shared<Clock>(7));
    scenario.BindInstance<IClock>(std::make_shared<Clock>(5));
    scenario.BindInstance<IClock>(std::make_shared<Clock>(6));
    common.BindInstance<IClock>(std::make_shared<Clock>(3));
    // A factory keeps its place in the order, although its clock is made only when ResolveAll
    // reaches it.
    common.BindFactory<IClock>([](Context&) { return std::make_shared<Clock>(4); });
    scene.BindInstance<IClock>(std::make_shared<Clock>(1));
    scene.BindInstance<IClock>(std::make_shared<Clock>(2));

    std::vector<int> minutes;
    for (const auto& clock : scene.ResolveAll<IClock>()) {
        minutes.push_back(clock->Minutes());
    }
    // Daily, then Common with its ancestor Project, then Scenario (Project already seen).
    EXPECT_EQ(minutes, (std::vector<int>{1, 2, 3, 4, 7, 5, 6}));
}

TEST(Context, BindingsWithIdsResolveByIdAndAllInBindingOrder) {
    Context project("Project");
    const std::vector<Character> characters = {Character::Daikoku, Character::Ebisu,
                                               Character::Benten};
    for (const Character character : characters) {
        // The minutes equal the value of the id: Daikoku gives 1, Ebisu 2 and Benten 3.
        project.BindInstance<Clock, IPausable>(std::make_shared<Clock>(static_cast<int>(character)),
                                               character);
    }
    project.BindInstance(std::make_shared<Clock>(99));

    std::vector<int> all;
    for (const auto& clock : project.ResolveAll<Clock>()) {
        all.push_back(clock->Minutes());
    }
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 99}));
    // Three and not four: the clock with 99 minutes is bound as Clock alone.
    EXPECT_EQ(project.ResolveAll<IPausable>().size(), 3u);

    struct Case {
        const char* name;
        std::function<std::shared_ptr<Clock>()> resolve;
        int expected;  // 0: nothing answers
    };
    // A request without an id passes over the three bindings that have one, so 99 is the only
    // candidate and nothing is ambiguous. Room::Deck has the same value as Daikoku, 1, but finds
    // nothing.
    const std::vector<Case> cases = {
        {"by id", [&] { return project.TryResolve<Clock>(Character::Ebisu); }, 2},
        {"without an id answers the binding without one",
         [&] { return project.TryResolve<Clock>(); }, 99},
        {"an id nobody was bound with",
         [&] { return project.TryResolve<Clock>(Character::Player); }, 0},
        {"the same value of another enumeration",
         [&] { return project.TryResolve<Clock>(Room::Deck); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto clock = test.resolve();
        EXPECT_EQ(clock ? clock->Minutes() : 0, test.expected);
    }
}

TEST(Context, InstallRunsTheInstallersBindings) {
    struct ClockInstaller : vt::di::IInstaller {
        void InstallBindings(Context& context) override {
            context.BindInstance<IClock>(std::make_shared<Clock>(12));
        }
    } installer;
    Context context("Project");
    // Has to come before Build, after which the context accepts no more bindings.
    context.Install(installer);
    context.Build();
    EXPECT_EQ(context.Resolve<IClock>()->Minutes(), 12);
}

// Every failure names the type asked for, so the wrong installer is found from the message.
TEST(Context, FailuresAreLoudAndNameTheType) {
    // Every entry of messageParts has to occur somewhere in the error text; the wording between
    // them is left open.
    struct Case {
        const char* name;
        std::function<void(Context& project, Context& scene)> act;
        std::vector<std::string> messageParts;
    };
    // A missing type lists each context searched, child and parent. Character(2) is Ebisu, the id
    // asked for and not the one bound. Two candidates make even TryResolve throw, because null
    // only means that nothing was found.
    const std::vector<Case> cases = {
        {"missing",
         [](Context&, Context& scene) { (void)scene.Resolve<IMissing>(); },
         {"No binding of sample::IMissing", "'Daily'", "'Project'"}},
        {"missing id",
         [](Context& project, Context& scene) {
             project.BindInstance(std::make_shared<Clock>(), Character::Daikoku);
             (void)scene.Resolve<Clock>(Character::Ebisu);
         },
         {"No binding of sample::Clock with id sample::Character(2)"}},
        {"only bindings with ids",
         [](Context& project, Context& scene) {
             project.BindInstance(std::make_shared<Clock>(), Character::Daikoku);
             (void)scene.Resolve<Clock>();
         },
         {"No binding of sample::Clock in"}},
        {"two candidates",
         [](Context& project, Context& scene) {
             project.BindInstance<IClock>(std::make_shared<Clock>());
             project.BindInstance<IClock>(std::make_shared<Clock>());
             (void)scene.TryResolve<IClock>();
         },
         {"2 bindings of sample::IClock in context 'Project'"}},
        {"circular",
         [](Context& project, Context&) {
             // The factory asks for the very object it is making, so it can never finish by
             // itself.
             project.BindFactory(
                 [](Context& c) { return std::make_shared<Loop>(Loop{c.Resolve<Loop>()}); });
             project.Build();
         },
         {"Circular dependency", "sample::Loop"}},
        {"factory made nothing",
         [](Context& project, Context& scene) {
             // The message names Clock, the class the factory returns, and not IClock, the type it
             // is bound as.
             project.BindFactory<IClock>([](Context&) { return std::shared_ptr<Clock>(); });
             (void)scene.Resolve<IClock>();
         },
         {"factory of sample::Clock", "made no object"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Context project("Project");
        Context scene("Daily", {&project});
        try {
            test.act(project, scene);
            // Reached only if the case did not throw. An exception other than ResolveError is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const ResolveError& error) {
            const std::string message = error.what();
            for (const std::string& part : test.messageParts) {
                EXPECT_NE(message.find(part), std::string::npos) << message;
            }
        }
    }
}

TEST(Context, MisuseOfBindingAndBuildingThrows) {
    Context context("Project");
    // A null instance is refused when it is bound, not later when somebody asks for it.
    EXPECT_THROW(context.BindInstance(std::shared_ptr<Clock>()), std::invalid_argument);
    context.Build();
    // Build closes the set of bindings, and it can run only once.
    EXPECT_THROW(context.BindInstance(std::make_shared<Clock>()), std::logic_error);
    EXPECT_THROW(context.Build(), std::logic_error);
}

TEST(Context, AFactoryThatFailsIsTriedAgainOnTheNextResolve) {
    Context context("Project");
    int attempts = 0;
    context.BindFactory<IClock>([&](Context&) {
        // Throws on the first attempt and succeeds from the second on.
        if (++attempts == 1) {
            throw std::runtime_error("not yet");
        }
        return std::make_shared<Clock>(8);
    });
    EXPECT_THROW((void)context.Resolve<IClock>(), std::runtime_error);
    // The failed attempt leaves nothing behind that stops the factory from running again.
    EXPECT_EQ(context.Resolve<IClock>()->Minutes(), 8);
    EXPECT_EQ(attempts, 2);
}
