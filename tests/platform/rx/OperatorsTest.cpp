/*
 * Exercises the stream operators by publishing into subjects and comparing what comes out with a
 * list of strings. Most behaviour sits in one table: each row builds an operator chain, replays a
 * few steps and expects an exact log of items and completion. The remaining tests cover what a
 * table can't show: detaching from the sources, state per subscription, and items that arrive
 * before Subscribe has returned. The last one asks at compile time which callables the operators
 * accept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "rx/ReactiveProperty.hpp"
#include "rx/Subject.hpp"

using vt::rx::Merge;
using vt::rx::MergeAsUnit;
using vt::rx::Observable;
using vt::rx::ReactiveProperty;
using vt::rx::Subject;
using vt::rx::Subscription;
using vt::rx::Unit;

namespace {

struct Streams {
    Subject<int> source;
    Subject<int> other;
    Subject<Unit> trigger;
};

// One step of a case: 's' publishes `value` on the source, 'o' on the other
// stream, 't' fires the trigger, 'c' completes the source, 'd' the other stream.
struct Step {
    char what;
    int value = 0;
};

struct OperatorCase {
    const char* name;
    // Receives the streams of the current run, so one row can't leave observers or completed
    // subjects behind for the next.
    std::function<Observable<int>(Streams&)> build;
    std::vector<Step> steps;
    std::vector<std::string> expected;  // items, then "done" when the result completed
};

std::vector<std::string> RunCase(const OperatorCase& c) {
    // The handle is declared last and thus destroyed first, while the log and the streams its
    // callbacks use still exist.
    Streams streams;
    std::vector<std::string> log;
    // Items and completion go into the same log, so their order is checked along with their
    // content.
    Subscription handle = c.build(streams).Subscribe(
        [&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("done"); });
    for (const Step& step : c.steps) {
        switch (step.what) {
            case 's':
                streams.source.OnNext(step.value);
                break;
            case 'o':
                streams.other.OnNext(step.value);
                break;
            case 't':
                streams.trigger.OnNext();
                break;
            case 'c':
                streams.source.OnCompleted();
                break;
            case 'd':
                streams.other.OnCompleted();
                break;
        }
    }
    return log;
}

Observable<int> Source(Streams& s) {
    return s.source.AsObservable();
}

}  // namespace

TEST(Operators, ShapeTheirStreamsAsDocumented) {
    // Steps placed after the expected end are deliberate: an operator that went on publishing, or
    // completed twice, would add entries to the log. The two "of itself" rows fix an order: the
    // trigger side must see an item before the value side. That is why take-until closes before
    // item 1 passes, and skip-until is already open for it.
    const std::vector<OperatorCase> cases = {
        {"where keeps matching items",
         [](Streams& s) { return Source(s).Where([](int v) { return v % 2 == 0; }); },
         {{'s', 1}, {'s', 2}, {'s', 3}, {'s', 4}, {'c'}},
         {"2", "4", "done"}},
        {"select maps each item",
         [](Streams& s) { return Source(s).Select([](int v) { return v * 10; }); },
         {{'s', 1}, {'s', 2}},
         {"10", "20"}},
        {"skip drops the first n",
         [](Streams& s) { return Source(s).Skip(2); },
         {{'s', 1}, {'s', 2}, {'s', 3}, {'s', 4}},
         {"3", "4"}},
        {"skip of zero drops nothing",
         [](Streams& s) { return Source(s).Skip(0); },
         {{'s', 1}},
         {"1"}},
        {"first takes one item and completes",
         [](Streams& s) { return Source(s).First(); },
         {{'s', 1}, {'s', 2}, {'c'}},
         {"1", "done"}},
        {"first of a stream that ends empty completes",
         [](Streams& s) { return Source(s).First(); },
         {{'c'}},
         {"done"}},
        {"take-until completes at the trigger",
         [](Streams& s) { return Source(s).TakeUntil(s.trigger.AsObservable()); },
         {{'s', 1}, {'t'}, {'s', 2}, {'t'}},
         {"1", "done"}},
        {"take-until passes the source's completion",
         [](Streams& s) { return Source(s).TakeUntil(s.trigger.AsObservable()); },
         {{'s', 1}, {'c'}, {'t'}},
         {"1", "done"}},
        {"take-until of itself ends before the item passes",
         [](Streams& s) { return Source(s).TakeUntil(Source(s)); },
         {{'s', 1}, {'s', 2}},
         {"done"}},
        {"skip-until opens at the trigger",
         [](Streams& s) { return Source(s).SkipUntil(s.trigger.AsObservable()); },
         {{'s', 1}, {'t'}, {'s', 2}, {'t'}, {'s', 3}},
         {"2", "3"}},
        {"skip-until of itself lets the opening item pass",
         [](Streams& s) { return Source(s).SkipUntil(Source(s)); },
         {{'s', 1}, {'s', 2}},
         {"1", "2"}},
        {"merge interleaves and completes when all have",
         [](Streams& s) { return Source(s).Merge(s.other.AsObservable()); },
         {{'s', 1}, {'o', 2}, {'s', 3}, {'c'}, {'o', 4}, {'d'}},
         {"1", "2", "3", "4", "done"}},
        {"take passes the first n and completes",
         [](Streams& s) { return Source(s).Take(2); },
         {{'s', 1}, {'s', 2}, {'s', 3}, {'c'}},
         {"1", "2", "done"}},
        {"take of zero completes at once",
         [](Streams& s) { return Source(s).Take(0); },
         {{'s', 1}},
         {"done"}},
        {"take of a stream that ends early passes its completion",
         [](Streams& s) { return Source(s).Take(3); },
         {{'s', 1}, {'c'}},
         {"1", "done"}},
        {"distinct-until-changed drops repeats only",
         [](Streams& s) { return Source(s).DistinctUntilChanged(); },
         {{'s', 1}, {'s', 1}, {'s', 2}, {'s', 2}, {'s', 1}, {'c'}},
         {"1", "2", "1", "done"}},
        {"scan from a seed publishes each running result",
         [](Streams& s) { return Source(s).Scan(10, [](int sum, int v) { return sum + v; }); },
         {{'s', 1}, {'s', 2}, {'s', 3}},
         {"11", "13", "16"}},
        {"scan without a seed starts from the first item",
         [](Streams& s) { return Source(s).Scan([](int sum, int v) { return sum + v; }); },
         {{'s', 1}, {'s', 2}, {'s', 3}},
         {"1", "3", "6"}},
        {"combine-latest waits for both, then pairs the latest",
         [](Streams& s) {
             // Items 1 and 2 find no partner yet. Then 10 pairs with the latest, giving 2 + 10 =
             // 12; 3 gives 13 and 20 gives 23. After the source completes its last item stays in
             // use, so 30 gives 33. Only the second completion ends the result.
             return Source(s).CombineLatest(s.other.AsObservable(),
                                            [](int a, int b) { return a + b; });
         },
         {{'s', 1}, {'s', 2}, {'o', 10}, {'s', 3}, {'o', 20}, {'c'}, {'o', 30}, {'d'}},
         {"12", "13", "23", "33", "done"}},
        {"combine-latest ends when a stream ends without an item",
         [](Streams& s) {
             // The other stream ends without an item, so no pair can ever form. The result
             // completes at once, though the source is still open, and the later 2 is ignored.
             return Source(s).CombineLatest(s.other.AsObservable(),
                                            [](int a, int b) { return a + b; });
         },
         {{'s', 1}, {'d'}, {'s', 2}},
         {"done"}},
        {"a chain applies its stages in order",
         [](Streams& s) {
             // Item 1 is skipped, 2 is even and filtered out, and 3 and 5 reach the last stage.
             return Source(s).Skip(1).Where([](int v) { return v % 2 == 1; }).Select([](int v) {
                 return v + 100;
             });
         },
         {{'s', 1}, {'s', 2}, {'s', 3}, {'s', 5}},
         {"103", "105"}},
    };
    for (const OperatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunCase(c), c.expected);
    }
}

TEST(Operators, EndingTheSubscriptionDetachesFromEverySource) {
    // Operators that listen to two streams are the interesting rows: they hold two subscriptions,
    // and disposing the one handle has to release both.
    const std::vector<std::pair<const char*, std::function<Observable<int>(Streams&)>>> chains = {
        {"where", [](Streams& s) { return Source(s).Where([](int) { return true; }); }},
        {"skip", [](Streams& s) { return Source(s).Skip(1); }},
        {"first", [](Streams& s) { return Source(s).First(); }},
        {"take-until", [](Streams& s) { return Source(s).TakeUntil(s.trigger.AsObservable()); }},
        {"skip-until", [](Streams& s) { return Source(s).SkipUntil(s.trigger.AsObservable()); }},
        {"merge", [](Streams& s) { return Merge(Source(s), s.other.AsObservable()); }},
        {"take", [](Streams& s) { return Source(s).Take(5); }},
        {"distinct-until-changed", [](Streams& s) { return Source(s).DistinctUntilChanged(); }},
        {"scan", [](Streams& s) { return Source(s).Scan(0, [](int a, int b) { return a + b; }); }},
        {"combine-latest",
         [](Streams& s) {
             return Source(s).CombineLatest(s.other.AsObservable(), [](int a, int) { return a; });
         }},
    };
    for (const auto& [name, build] : chains) {
        SCOPED_TRACE(name);
        Streams streams;
        int calls = 0;
        Subscription handle = build(streams).Subscribe([&](int) { ++calls; });
        // Proves that the chain was attached, so the zero counts below can't come from a
        // subscription that never happened.
        EXPECT_TRUE(streams.source.HasObservers());
        handle.Dispose();
        // The trigger fires before the items, so a skip-until that was still attached would open
        // and let the next item through.
        streams.trigger.OnNext();
        streams.source.OnNext(1);
        streams.other.OnNext(1);
        EXPECT_EQ(calls, 0);
        // The sum covers the second stream and the trigger too, where a leftover observer would
        // not show up in the number of calls.
        EXPECT_EQ(streams.source.ObserverCount() + streams.other.ObserverCount() +
                      streams.trigger.ObserverCount(),
                  0u);
    }
}

TEST(Operators, EachSubscriptionKeepsItsOwnState) {
    Subject<int> source;
    // One chain with two subscribers: the skip counter must belong to the subscription, not to the
    // operator.
    const auto skipped = source.AsObservable().Skip(1);
    std::vector<std::string> log;
    Subscription early =
        skipped.Subscribe([&](int v) { log.push_back("early " + std::to_string(v)); });
    source.OnNext(1);
    // This subscriber joins after item 1, so its own skip uses up 2 while the early one receives
    // it. Item 3 reaches both, the earlier subscriber first.
    Subscription late =
        skipped.Subscribe([&](int v) { log.push_back("late " + std::to_string(v)); });
    source.OnNext(2);
    source.OnNext(3);
    EXPECT_EQ(log, (std::vector<std::string>{"early 2", "early 3", "late 3"}));
}

TEST(Operators, OneShotOperatorsHandleItemsArrivingDuringSubscribe) {
    // A reactive property publishes its current value during Subscribe. An operator may therefore
    // have to finish before it has received the handle of the subscription it needs to release.
    ReactiveProperty<int> property(5);
    Subject<int> source;
    std::vector<std::string> log;
    auto record = [&](int v) { log.push_back(std::to_string(v)); };
    auto done = [&] { log.push_back("done"); };

    // The property hands over its value inside Subscribe.
    Subscription first = property.AsObservable().First().Subscribe(record, done);
    Subscription taken = property.AsObservable().Take(1).Subscribe(record, done);
    // The trigger fires while the chain is being subscribed, so this one completes without an item
    // and adds only the last "done".
    Subscription until =
        source.AsObservable().TakeUntil(property.AsObservable()).Subscribe(record, done);
    EXPECT_EQ(log, (std::vector<std::string>{"5", "done", "5", "done", "done"}));
    // All three chains have ended, so none may leave an observer on the property or the source,
    // even though they ended in the middle of subscribing.
    EXPECT_EQ(property.ObserverCount(), 0u);
    EXPECT_FALSE(source.HasObservers());

    log.clear();
    Subscription open =
        source.AsObservable().SkipUntil(property.AsObservable()).Subscribe(record, done);
    // The property has already opened the gate, so the first item passes.
    source.OnNext(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1"}));
    // The trigger is needed only once and is released after it fires, while the source
    // subscription goes on.
    EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST(Operators, AnObserverThatEndsItsSubscriptionIsNotCalledAgain) {
    Subject<int> source;
    std::vector<std::string> log;
    // Declared ahead of the assignment so that the item callback can capture it and dispose it
    // while the item is still being delivered.
    Subscription handle;
    handle = source.AsObservable().First().Subscribe(
        [&](int v) {
            log.push_back(std::to_string(v));
            handle.Dispose();
        },
        [&] { log.push_back("done"); });
    source.OnNext(1);
    // First would normally complete right after its item. The subscription ended inside the item
    // callback, so "done" must not follow.
    EXPECT_EQ(log, (std::vector<std::string>{"1"}));
}

TEST(Operators, MergeOfMixedTypesGivesSignals) {
    Subject<int> numbers;
    Subject<std::string> texts;
    Subject<Unit> signals;
    int count = 0;
    // Streams of different item types can be merged because the items are dropped: the callback
    // takes no argument and learns only that something happened.
    Subscription handle =
        MergeAsUnit(numbers.AsObservable(), texts.AsObservable(), signals.AsObservable())
            .Subscribe([&] { ++count; });
    numbers.OnNext(1);
    texts.OnNext("x");
    signals.OnNext();
    EXPECT_EQ(count, 3);
}

TEST(Operators, ADefaultObservableNeverPublishes) {
    Observable<int> never;
    int calls = 0;
    // With no source behind it there is nothing to attach to, even through an operator, so the
    // handle comes back already disposed.
    Subscription handle = never.Where([](int) { return true; }).Subscribe([&](int) { ++calls; });
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_EQ(calls, 0);
}

TEST(Operators, CombineLatestOfPropertiesPairsTheirValuesFromTheStart) {
    ReactiveProperty<int> hp(80);
    ReactiveProperty<std::string> room("Deck");
    std::vector<std::string> log;
    // Without a combining function the result is a tuple. Both properties publish on subscription,
    // but the log starts with one complete pair: nothing comes out while only hp is known.
    Subscription handle =
        vt::rx::CombineLatest(hp.AsObservable(), room.AsObservable())
            .Subscribe([&](const std::tuple<int, std::string>& both) {
                log.push_back(std::to_string(std::get<0>(both)) + " " + std::get<1>(both));
            });
    // Each change is paired with the latest value of the other property, so 70 is still there when
    // the room changes.
    hp.SetValue(70);
    room.SetValue("Galley");
    EXPECT_EQ(log, (std::vector<std::string>{"80 Deck", "70 Deck", "70 Galley"}));
    handle.Dispose();
    EXPECT_EQ(hp.ObserverCount() + room.ObserverCount(), 0u);
}

namespace {

// True when the call compiles, which turns a refused overload into a value the test can check
// instead of a build error. A plain type stands for a temporary, a type with & for a named object.
template <typename F>
concept WhereTakes = requires(const Observable<int>& stream, F&& f) {
    stream.Where(std::forward<F>(f));
};
template <typename F>
concept SelectTakes = requires(const Observable<int>& stream, F&& f) {
    stream.Select(std::forward<F>(f));
};

}  // namespace

// `co_await rx::FirstAsync(stream.Where([owner](int) { ... }))` would destroy the
// lambda twice on g++ before 13: operators refuse an owning temporary there.
TEST(Operators, OwningTemporaryCallablesAreRefusedWhereTheCompilerWouldDestroyThemTwice) {
    // Owns a shared_ptr, so destroying this lambda twice would release the count twice.
    auto owning = [held = std::make_shared<int>(2)](int v) { return v % *held == 0; };
    // Holds just a reference and owns nothing, so it is accepted as a temporary on every compiler.
    auto borrowing = [&owning](int v) { return owning(v); };
    using Owning = decltype(owning);
    // The expected answer depends on the compiler: where the macro is true the operators must
    // refuse, elsewhere they must accept.
    constexpr bool refused = VT_AWAIT_DESTROYS_TEMPORARIES_TWICE;
    EXPECT_EQ(WhereTakes<Owning>, !refused);
    EXPECT_EQ(SelectTakes<Owning>, !refused);
    // A named object is accepted everywhere, since the full expression creates no owning temporary
    // for it.
    EXPECT_TRUE(WhereTakes<Owning&>);
    EXPECT_TRUE(WhereTakes<decltype(borrowing)>);

    Subject<int> source;
    std::vector<int> got;
    // The way to use an owning callable on every compiler: name it first, then pass it. The shared
    // 2 serves as the divisor, so 1 is dropped and 2 passes.
    Subscription handle = source.AsObservable().Where(owning).Subscribe([&](int v) {
        got.push_back(v);
    });
    source.OnNext(1);
    source.OnNext(2);
    EXPECT_EQ(got, std::vector<int>{2});
}
