#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rx/Subject.hpp"

using vt::rx::Observer;
using vt::rx::Subject;
using vt::rx::Subscription;
using vt::rx::Unit;

namespace {

// A scripted delivery: subscribers 0..n-1 log every item they receive as
// "subscriber:item"; a reaction makes subscriber `who` do something when it
// receives `item`. Subscribers added by a reaction get the next free number.
enum class Act { Publish, Subscribe, Dispose, Throw, DestroySubject };

struct Reaction {
    int who;
    int item;
    Act act;
    int arg = 0;  // the item to publish, or the subscriber to dispose
};

struct DeliveryCase {
    const char* name;
    int subscribers;
    std::vector<Reaction> reactions;
    std::vector<int> published;  // by the test, one after another
    std::vector<std::string> expected;
};

class Script {
public:
    explicit Script(const DeliveryCase& c) : _case(c), _subject(std::make_unique<Subject<int>>()) {
        for (int i = 0; i < c.subscribers; ++i) {
            AddSubscriber();
        }
    }

    void Run() {
        for (const int item : _case.published) {
            if (!_subject) {
                _log.push_back("gone");
                continue;
            }
            try {
                _subject->OnNext(item);
            } catch (const std::runtime_error& error) {
                _log.push_back(error.what());
            }
        }
    }

    const std::vector<std::string>& Log() const { return _log; }

private:
    void AddSubscriber() {
        const int who = static_cast<int>(_handles.size());
        _handles.push_back(_subject->Subscribe([this, who](const int& item) { React(who, item); }));
    }

    void React(int who, int item) {
        _log.push_back(std::to_string(who) + ":" + std::to_string(item));
        for (const Reaction& reaction : _case.reactions) {
            if (reaction.who != who || reaction.item != item) {
                continue;
            }
            switch (reaction.act) {
                case Act::Publish:
                    _subject->OnNext(reaction.arg);
                    break;
                case Act::Subscribe:
                    AddSubscriber();
                    break;
                case Act::Dispose:
                    _handles[static_cast<std::size_t>(reaction.arg)].Dispose();
                    break;
                case Act::Throw:
                    throw std::runtime_error("threw at " + std::to_string(who));
                case Act::DestroySubject:
                    _subject.reset();
                    return;
            }
        }
    }

    const DeliveryCase& _case;
    std::unique_ptr<Subject<int>> _subject;
    std::vector<Subscription> _handles;
    std::vector<std::string> _log;
};

}  // namespace

TEST(Subject, DeliveryFollowsSubscriptionOrderAndStaysSoundWhenObserversReact) {
    const std::vector<DeliveryCase> cases = {
        {"in subscription order", 3, {}, {1, 2}, {"0:1", "1:1", "2:1", "0:2", "1:2", "2:2"}},
        {"nested item goes depth-first",
         3,
         {{0, 1, Act::Publish, 2}},
         {1},
         {"0:1", "0:2", "1:2", "2:2", "1:1", "2:1"}},
        {"nested items nest again",
         3,
         {{1, 1, Act::Publish, 2}, {1, 2, Act::Publish, 3}},
         {1},
         {"0:1", "1:1", "0:2", "1:2", "0:3", "1:3", "2:3", "2:2", "2:1"}},
        {"added during a delivery misses that item",
         2,
         {{0, 1, Act::Subscribe}},
         {1, 2},
         {"0:1", "1:1", "0:2", "1:2", "2:2"}},
        {"added during a delivery gets a nested item published after it",
         3,
         {{0, 1, Act::Subscribe}, {1, 1, Act::Publish, 2}},
         {1},
         {"0:1", "1:1", "0:2", "1:2", "2:2", "3:2", "2:1"}},
        {"disposed later in the same loop is not called",
         3,
         {{0, 1, Act::Dispose, 2}},
         {1, 2},
         {"0:1", "1:1", "0:2", "1:2"}},
        {"disposing itself",
         3,
         {{1, 1, Act::Dispose, 1}},
         {1, 2},
         {"0:1", "1:1", "2:1", "0:2", "2:2"}},
        {"disposing an earlier one",
         3,
         {{2, 1, Act::Dispose, 0}},
         {1, 2},
         {"0:1", "1:1", "2:1", "1:2", "2:2"}},
        {"disposed inside a nested delivery is skipped by the outer one",
         3,
         {{0, 1, Act::Publish, 2}, {1, 2, Act::Dispose, 2}},
         {1},
         {"0:1", "0:2", "1:2", "1:1"}},
        {"subject destroyed inside its own delivery",
         3,
         {{1, 1, Act::DestroySubject}},
         {1, 2},
         {"0:1", "1:1", "gone"}},
        {"subject destroyed inside a nested delivery",
         3,
         {{0, 1, Act::Publish, 2}, {1, 2, Act::DestroySubject}},
         {1},
         {"0:1", "0:2", "1:2"}},
        {"a throw reaches the publisher and the subject goes on",
         3,
         {{1, 1, Act::Throw}},
         {1, 2},
         {"0:1", "1:1", "threw at 1", "0:2", "1:2", "2:2"}},
        {"a throw in a nested delivery reaches the outer publisher",
         3,
         {{0, 1, Act::Publish, 2}, {2, 2, Act::Throw}},
         {1, 3},
         {"0:1", "0:2", "1:2", "2:2", "threw at 2", "0:3", "1:3", "2:3"}},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Script script(c);
        script.Run();
        EXPECT_EQ(script.Log(), c.expected);
    }
}

TEST(Subject, HandlesAndObservablesStaySafeAfterTheSubjectIsGone) {
    auto subject = std::make_unique<Subject<int>>();
    const auto observable = subject->AsObservable();
    int calls = 0;
    Subscription handle = observable.Subscribe([&](int) { ++calls; });
    subject.reset();

    handle.Dispose();
    Subscription late = observable.Subscribe([&](int) { ++calls; });
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_EQ(calls, 0);
}

TEST(Subject, ObserversAreReleasedWhenDetachedButNotWhileTheyMayRun) {
    Subject<int> subject;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    Subscription handle = subject.Subscribe([token](int) {});
    token.reset();

    // Detached during a delivery: kept until the delivery has ended.
    bool aliveInsideDelivery = false;
    Subscription disposer = subject.Subscribe([&](int) {
        handle.Dispose();
        aliveInsideDelivery = !watch.expired();
    });
    subject.OnNext(1);
    EXPECT_TRUE(aliveInsideDelivery);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(subject.ObserverCount(), 1u);

    // Destroying the subject releases the rest.
    auto second = std::make_shared<int>(0);
    std::weak_ptr<int> secondWatch = second;
    auto owner = std::make_unique<Subject<int>>();
    Subscription kept = owner->Subscribe([second](int) {});
    second.reset();
    owner.reset();
    EXPECT_TRUE(secondWatch.expired());
}

TEST(Subject, CompletionTellsEveryObserverOnceAndEndsTheStream) {
    Subject<int> subject;
    std::vector<std::string> log;
    Subscription a = subject.Subscribe([&](int v) { log.push_back(std::to_string(v)); },
                                       [&] { log.push_back("a done"); });
    Subscription b =
        subject.Subscribe(Observer<int>{.next = {}, .completed = [&] { log.push_back("b done"); }});
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnCompleted();
    subject.OnNext(2);
    Subscription late = subject.Subscribe([&](int) { log.push_back("late item"); },
                                          [&] { log.push_back("late done"); });
    EXPECT_EQ(log, (std::vector<std::string>{"1", "a done", "b done", "late done"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, AMovedSubjectKeepsItsObserversAndTheMovedFromOnePublishesNothing) {
    Subject<int> first;
    std::vector<int> got;
    Subscription handle = first.Subscribe([&](int v) { got.push_back(v); });
    Subject<int> second = std::move(first);
    second.OnNext(1);
    // The moved-from state is the point here.
    first.OnNext(2);                                                        // NOLINT
    Subscription none = first.Subscribe([&](int v) { got.push_back(v); });  // NOLINT
    second.OnNext(3);
    EXPECT_EQ(got, (std::vector<int>{1, 3}));
    EXPECT_TRUE(none.IsDisposed());
}

TEST(Subject, SignalsTakeHandlersWithoutArguments) {
    Subject<Unit> signal;
    int count = 0;
    Subscription handle = signal.Subscribe([&] { ++count; });
    signal.OnNext();
    signal.OnNext(Unit{});
    EXPECT_EQ(count, 2);
}
