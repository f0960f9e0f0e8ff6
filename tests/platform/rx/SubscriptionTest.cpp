#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rx/CompositeDisposable.hpp"
#include "rx/Subscription.hpp"

using vt::rx::CompositeDisposable;
using vt::rx::Subscription;

namespace {

Subscription Recording(std::vector<std::string>& log, std::string name) {
    return Subscription::Create([&log, name]() noexcept { log.push_back(name); });
}

}  // namespace

TEST(Subscription, EndsExactlyOnceWhetherDisposedDestroyedOrAssignedOver) {
    std::vector<std::string> log;
    {
        Subscription a = Recording(log, "a");
        a.Dispose();
        a.Dispose();
        EXPECT_TRUE(a.IsDisposed());

        Subscription b = Recording(log, "b");
        Subscription moved = std::move(b);
        moved = Recording(log, "c");  // ends b
        Subscription empty;
        EXPECT_TRUE(empty.IsDisposed());
    }  // ends c
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CompositeDisposable, EndsItsSubscriptionsInOrderAndEndsLateOnesAtOnce) {
    std::vector<std::string> log;
    CompositeDisposable composite;
    Recording(log, "a").AddTo(composite);
    composite.Add(Recording(log, "b"));
    EXPECT_EQ(composite.Count(), 2u);

    composite.Clear();
    EXPECT_FALSE(composite.IsDisposed());
    composite.Add(Recording(log, "c"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    composite.Dispose();
    composite.Add(Recording(log, "late"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "late"}));
    EXPECT_EQ(composite.Count(), 0u);
}

TEST(CompositeDisposable, ASubscriptionEndingMayAddToTheCompositeItBelongsTo) {
    std::vector<std::string> log;
    CompositeDisposable composite;
    composite.Add(Subscription::Create([&]() noexcept {
        log.push_back("first");
        composite.Add(Recording(log, "added while ending"));
    }));
    composite.Clear();
    EXPECT_EQ(composite.Count(), 1u);  // the composite stays open after Clear
    composite.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added while ending"}));
}
