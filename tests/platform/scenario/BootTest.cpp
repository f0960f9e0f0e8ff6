// The boot: every text asked for at once, chapters in book order whatever order
// their downloads end in, two retries, and a later boot that asks only for
// what is missing.
#include <gtest/gtest.h>

#include "ScenarioFixtures.hpp"
#include "log/Log.hpp"
#include "support/scenario/ScenarioHarness.hpp"

namespace vt::scenario::testing {
namespace {

// With these two columns a row such as "\tb" has an empty command and is a page with the text "b".
constexpr const char* Header = "Command\tText\n";

TEST(ScenarioBoot, ChaptersJoinInBookOrderWhateverOrderTheyArrive) {
    ScenarioHarness h;
    h.assets.texts["mem://params"] = Sheet;
    // A held download stays open until the test sets its result, which lets the test choose the
    // order of arrival. The request list below is complete while both chapters are still open, so
    // no request waits for another.
    h.assets.held["mem://a"] = {};
    h.assets.held["mem://b"] = {};
    auto boot = h.engine.BootAsync({"mem://", "params", {"a", "b"}});
    EXPECT_TRUE(h.engine.IsBootLoading());
    EXPECT_EQ(h.assets.requests, (std::vector<std::string>{"mem://params", "mem://a", "mem://b"}));
    // The second chapter arrives first, and both define Shared. Joining in order of arrival would
    // make the page below read "b".
    h.assets.held["mem://b"].SetResult(std::string(Header) + "*Shared\n\tb\n*OnlyB\n\tb\n");
    h.assets.held["mem://a"].SetResult(std::string(Header) + "*Shared\n\ta\n");
    ASSERT_TRUE(boot.IsCompleted());
    boot.Result();
    EXPECT_FALSE(h.engine.IsBootLoading());
    h.engine.PlayFromLabel("Shared");
    h.StepFrame();
    EXPECT_EQ(h.presentation.lastPage->text, "a");  // the first in book order
    EXPECT_TRUE(h.engine.HasLabel("OnlyB"));
}

TEST(ScenarioBoot, RetriesTwiceThenFailsAndALaterBootAsksOnlyForWhatIsMissing) {
    ScenarioHarness h;
    h.assets.texts["mem://params"] = Sheet;
    h.assets.texts["mem://a"] = std::string(Header) + "*A\n\ta\n";
    h.assets.texts["mem://b"] = std::string(Header) + "*B\n\tb\n";
    // Three failures use up the first request and both retries, so the fourth request, made by the
    // later boot, succeeds.
    h.assets.failures["mem://b"] = 3;
    log::Capture capture;
    auto boot = h.engine.BootAsync({"mem://", "params", {"a", "b"}});
    // The first retry comes about 1 s after the failure: one request at 990 ms, two at 1010 ms.
    // The second takes about 2 s more and is there by 3110 ms.
    h.scheduler.AdvanceMilliseconds(990);
    EXPECT_EQ(std::count(h.assets.requests.begin(), h.assets.requests.end(), "mem://b"), 1);
    h.scheduler.AdvanceMilliseconds(20);
    EXPECT_EQ(std::count(h.assets.requests.begin(), h.assets.requests.end(), "mem://b"), 2);
    h.scheduler.AdvanceMilliseconds(2100);
    EXPECT_EQ(std::count(h.assets.requests.begin(), h.assets.requests.end(), "mem://b"), 3);
    ASSERT_TRUE(boot.IsCompleted());
    try {
        boot.Result();
        ADD_FAILURE() << "the boot succeeded";
    } catch (const BookLoadError& error) {
        EXPECT_EQ(error.Keys(), (std::vector<std::string>{"b"}));
    }
    EXPECT_TRUE(h.engine.HasLabel("A"));  // the book keeps what did load
    EXPECT_FALSE(h.engine.IsBooted());

    // Emptied so that the comparison below sees the second boot's requests alone: neither the
    // parameter sheet nor chapter "a" is fetched again.
    h.assets.requests.clear();
    auto again = h.engine.BootAsync({"mem://", "params", {"a", "b"}});
    ASSERT_TRUE(again.IsCompleted());
    again.Result();
    EXPECT_EQ(h.assets.requests, (std::vector<std::string>{"mem://b"}));
    EXPECT_TRUE(h.engine.HasLabel("B"));
    EXPECT_TRUE(h.engine.IsBooted());
}

TEST(ScenarioBoot, ValuesSetBeforeTheBootSurviveIt) {
    ScenarioHarness h;
    // Loading the parameters must not clear or overwrite this value. The test never sets hp, so
    // the 100 read below has to come from the boot.
    h.engine.Params().Set("player_name", "Hanako");
    ASSERT_TRUE(h.Boot(Sheet, {{"a", std::string(Header) + "*A\n\ta\n"}}));
    EXPECT_EQ(h.engine.Params().Get<std::string>("player_name"), "Hanako");
    EXPECT_EQ(h.engine.Params().Get<std::int32_t>("hp"), 100);
}

}  // namespace
}  // namespace vt::scenario::testing
