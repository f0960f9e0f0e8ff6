#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rx/ReactiveProperty.hpp"

using vt::rx::ReactiveProperty;
using vt::rx::ReadOnlyReactiveProperty;
using vt::rx::Subscription;

namespace {

struct Set {
    int value;
    bool force = false;
};

struct PropertyCase {
    const char* name;
    int initial;
    std::vector<Set> sets;
    std::vector<int> expected;  // what a subscriber made before the sets receives
};

// The read-only view is all a rule gets to see.
Subscription Record(const ReadOnlyReactiveProperty<int>& property, std::vector<int>& into) {
    return property.Subscribe([&into](int v) { into.push_back(v); });
}

}  // namespace

TEST(ReactiveProperty, HandsOverTheCurrentValueThenPublishesChanges) {
    const std::vector<PropertyCase> cases = {
        {"current value first", 7, {}, {7}},
        {"each change", 0, {{1}, {2}, {3}}, {0, 1, 2, 3}},
        {"an equal value publishes nothing", 0, {{0}, {1}, {1}, {2}, {2}}, {0, 1, 2}},
        {"forced notification of an equal value", 5, {{5, true}, {5}, {6, true}}, {5, 5, 6}},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReactiveProperty<int> property(c.initial);
        std::vector<int> got;
        Subscription handle = Record(property, got);
        for (const Set& set : c.sets) {
            if (set.force) {
                property.SetValueAndForceNotify(set.value);
            } else {
                property.SetValue(set.value);
            }
        }
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(property.Value(), c.sets.empty() ? c.initial : c.sets.back().value);

        std::vector<int> late;
        Subscription lateHandle = Record(property, late);
        EXPECT_EQ(late, (std::vector<int>{property.Value()}));
    }
}

TEST(ReactiveProperty, SkippingOneLeavesOnlyTheChanges) {
    ReactiveProperty<std::string> name("_______");
    std::vector<std::string> got;
    Subscription handle =
        name.AsObservable().Skip(1).Subscribe([&](const std::string& v) { got.push_back(v); });
    name.SetValue("Mika");
    EXPECT_EQ(got, (std::vector<std::string>{"Mika"}));
}

TEST(ReactiveProperty, ASetFromInsideADeliveryIsDeliveredDepthFirstAsItsOwnItem) {
    ReactiveProperty<int> property(0);
    std::vector<std::string> log;
    Subscription first = property.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (v == 1) {
            property.SetValue(2);
        }
    });
    Subscription second =
        property.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    log.clear();
    property.SetValue(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    EXPECT_EQ(property.Value(), 2);
}

TEST(ReactiveProperty, ASubscriberThatThrowsOnTheCurrentValueIsNotKept) {
    ReactiveProperty<int> property(1);
    EXPECT_THROW(
        { Subscription handle = property.Subscribe([](int) { throw std::runtime_error("no"); }); },
        std::runtime_error);
    EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST(ReactiveProperty, IsSafeToDestroyFromInsideItsDeliveryAndToObserveAfterwards) {
    auto property = std::make_unique<ReactiveProperty<int>>(0);
    const auto observable = property->AsObservable();
    std::vector<int> got;
    Subscription destroyer = property->Subscribe([&](int v) {
        if (v == 1) {
            property.reset();
        }
    });
    Subscription after = observable.Subscribe([&](int v) { got.push_back(v); });
    property->SetValue(1);
    EXPECT_EQ(property, nullptr);
    EXPECT_EQ(got, (std::vector<int>{0}));  // the later subscriber is not called any more

    Subscription late = observable.Subscribe([&](int v) { got.push_back(v); });
    EXPECT_TRUE(late.IsDisposed());
}
