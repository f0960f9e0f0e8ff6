// The chat presenter on the real scenario engine: a key with a label plays it,
// any other key plays "Default", and each completes when its scenario ends.

#include <gtest/gtest.h>

#include <string>

#include "TestFixtures.hpp"
#include "adapters/presenters/chat/ChatPresenter.hpp"
#include "support/scenario/ScenarioHarness.hpp"

namespace vt::testing {
namespace {

// One row pairs the key handed to the presenter with the text of the page the fixture stage must
// then show.
struct ChatCase {
    const char* key;
    const char* page;
};

class ChatPresenterTest : public ::testing::TestWithParam<ChatCase> {};

TEST_P(ChatPresenterTest, PlaysTheKeysLabelOrTheDefault) {
    const ChatCase& c = GetParam();
    scenario::testing::ScenarioHarness harness;
    ASSERT_TRUE(harness.Boot(ReadPresenterFixture("stage_params.tsv"),
                             {{"stage.tsv", ReadPresenterFixture("stage.tsv")}}));
    ChatPresenter presenter(harness.engine, harness.scheduler);

    auto chat = presenter.DisplayTextsAsync(c.key);
    // The 60 frame limit ends the loop even if the scenario never comes to wait for input.
    for (int i = 0; i < 60 && !harness.engine.IsWaitingForInput(); ++i) {
        harness.StepFrame();
    }
    EXPECT_EQ(harness.presentation.lastPage->text, c.page);
    EXPECT_FALSE(chat.IsCompleted());
    // Skip goes on before the tap so that it is still on when the scenario ends. The last check
    // then proves that the end switched it off.
    harness.engine.SetSkip(true);
    harness.Tap();
    ASSERT_TRUE(harness.RunUntilEnd(10));
    harness.StepFrame();

    ASSERT_TRUE(chat.IsCompleted());
    // Result() throws what the task failed with, so a chat that completed through an error fails
    // here.
    chat.Result();
    EXPECT_FALSE(harness.engine.IsSkipping()) << "a skip never carries into the next scenario";
}

// Only the exact key "Daikoku" has its own page among these rows. The empty key and the lowercase
// "daikoku" both get the default page, so the match depends on case.
INSTANTIATE_TEST_SUITE_P(Keys, ChatPresenterTest,
                         ::testing::Values(ChatCase{"Daikoku", "やあ"}, ChatCase{"Lock", "……"},
                                           ChatCase{"", "……"}, ChatCase{"daikoku", "……"}),
                         [](const ::testing::TestParamInfo<ChatCase>& info) {
                             // Test names must be unique and made of letters, digits or
                             // underscores. An empty key cannot be a name, so the index is used:
                             // row 2 becomes "Default2".
                             return info.index == 0 ? std::string("OwnLabel")
                                                    : "Default" + std::to_string(info.index);
                         });

TEST(ChatPresenter, EndScenarioEndsTheChat) {
    scenario::testing::ScenarioHarness harness;
    ASSERT_TRUE(harness.Boot(ReadPresenterFixture("stage_params.tsv"),
                             {{"stage.tsv", ReadPresenterFixture("stage.tsv")}}));
    ChatPresenter presenter(harness.engine, harness.scheduler);
    auto chat = presenter.DisplayTextsAsync("Daikoku");
    harness.StepFrames(3);

    // No tap is sent in this test, so the scenario is ended by this call and not by a player
    // reading on.
    presenter.EndScenario();
    harness.StepFrames(2);

    EXPECT_TRUE(chat.IsCompleted());
}

}  // namespace
}  // namespace vt::testing
