// The text-input presenter against a recording dialog: what the dialog is set
// up with for each input type, and which decided texts are delivered where.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adapters/presenters/event/IInputFieldView.hpp"
#include "adapters/presenters/event/InputFieldPresenter.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::testing {
namespace {

// A fake dialog logs the calls it gets, and the fixture subscribes to the presenter's two text
// properties, so each test sees both ends of a decision. Data runs from Decide through the click
// subject into the presenter, which hides the dialog and then publishes the text as a name or as
// plain text, depending on the input type. The fixture's text table must be installed before a
// dialog is shown, because captions come from it. The parametrised suite checks the set-up call;
// the other tests check what is delivered.
class FakeInputFieldView final : public IInputFieldView {
public:
    std::string text;
    std::vector<std::string> calls;
    tasks::TaskCompletionSource<void> shown;
    bool hideFails = false;

    std::string InputText() const override { return text; }
    rx::Observable<rx::Unit> ClickDecisionButtonObservable() const override {
        return clicks.AsObservable();
    }
    // The task stays pending until a test sets the result of shown. Tests that never do so take
    // their decisions while ShowAsync is still waiting.
    tasks::Task<> ShowAsync() override {
        calls.push_back("show");
        return shown.Task();
    }
    // Being a coroutine, it hands a failure to whoever awaits the task. The call is logged before
    // the throw, so a failed hide still counts as an attempt.
    tasks::Task<> HideAsync() override {
        calls.push_back("hide");
        if (hideFails) {
            throw std::runtime_error("the dialog is stuck");
        }
        co_return;
    }
    void SetView(std::string caption, std::string placeholder, std::int32_t limit) override {
        calls.push_back(fmt::format("set \"{}\" \"{}\" {}", caption, placeholder, limit));
    }
    // The text must be in place before the click goes out, since the click carries no text and the
    // presenter has to ask InputText for it.
    void Decide(std::string typed) {
        text = std::move(typed);
        clicks.OnNext(rx::Unit{});
    }

    rx::Subject<rx::Unit> clicks;
};

class InputField : public ::testing::Test {
protected:
    void SetUp() override {
        presenter->PlayerNameStringReactiveProperty()
            .Subscribe([this](const std::optional<std::string>& name) {
                // The prefix records which property fired, so one list checks both the routing and
                // the order of deliveries.
                delivered.push_back("name " + name.value_or("(none)"));
            })
            .AddTo(subscriptions);
        presenter->InputStringReactiveProperty()
            .Subscribe([this](const std::optional<std::string>& value) {
                delivered.push_back("text " + value.value_or("(none)"));
            })
            .AddTo(subscriptions);
        delivered.clear();  // the two replays of "no text yet"
    }

    LocalizeManager texts{std::make_shared<InMemoryTextResources>(
        "Localize",
        "Key,Japanese,English\nInputName,名前を入力,Your name\nDefaultPlayerName,おふく,Ofuku\n"
        "InputDefault,入力してください,Enter a text\n")};
    // Declared after texts, so it is destroyed before the table it refers to.
    LocalizeManager::Installation installed{texts};
    std::shared_ptr<FakeInputFieldView> view = std::make_shared<FakeInputFieldView>();
    std::unique_ptr<InputFieldPresenter> presenter = std::make_unique<InputFieldPresenter>(view);
    std::vector<std::string> delivered;
    // Declared last and so destroyed first, while the list its callbacks write to still exists.
    rx::CompositeDisposable subscriptions;
};

struct ShowCase {
    const char* name;
    Language language;
    const char* inputType;
    const char* placeholder;
    const char* setUp;
};

class InputFieldShow : public InputField, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(InputFieldShow, SetsTheDialogUpForTheInputType) {
    const ShowCase& c = GetParam();
    // The presenter was already built in SetUp, so the expected captions hold only if it looks
    // them up when shown.
    texts.ChangeLanguage(c.language);

    auto show = presenter->ShowAsync(c.inputType, c.placeholder);

    EXPECT_EQ(view->calls, (std::vector<std::string>{c.setUp, "show"}));
    EXPECT_FALSE(show.IsCompleted()) << "completes once the dialog is shown";
    view->shown.SetResult();
    ASSERT_TRUE(show.IsCompleted());
}

// Names are limited to 7 and other texts to 15. The default name おふく becomes Ofuku in English for
// player_name alone; the last row passes the same placeholder under another type and gets it back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Types, InputFieldShow,
    ::testing::Values(ShowCase{"DefaultNameJapanese", Language::Japanese, "player_name", "おふく",
                               "set \"名前を入力\" \"おふく\" 7"},
                      ShowCase{"DefaultNameEnglish", Language::English, "player_name", "おふく",
                               "set \"Your name\" \"Ofuku\" 7"},
                      ShowCase{"OwnName", Language::English, "player_name", "Taro",
                               "set \"Your name\" \"Taro\" 7"},
                      ShowCase{"AnyText", Language::Japanese, "tmp_string_01", "",
                               "set \"入力してください\" \"\" 15"},
                      ShowCase{"AnyTextKeepsOfuku", Language::English, "answer", "おふく",
                               "set \"Enter a text\" \"おふく\" 15"}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

TEST_F(InputField, DeliversTheDecidedTextByInputTypeAfterHiding) {
    auto name = presenter->ShowAsync("player_name", "おふく");
    view->Decide("Taro");
    auto text = presenter->ShowAsync("tmp_string_01", "");
    view->Decide("  spaced  ");

    // Outer spaces survive: "text " followed by "  spaced  " gives three spaces in the middle.
    EXPECT_EQ(delivered, (std::vector<std::string>{"name Taro", "text   spaced  "}));
    EXPECT_EQ(std::count(view->calls.begin(), view->calls.end(), "hide"), 2);
}

TEST_F(InputField, ABlankFieldKeepsTheDialogOpen) {
    auto show = presenter->ShowAsync("player_name", "");
    view->Decide("");
    // Spaces alone count as blank, just like an empty field, although spaces around real text are
    // kept.
    view->Decide("   ");

    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(std::count(view->calls.begin(), view->calls.end(), "hide"), 0);
}

// A property that dropped repeated values would deliver one entry here, and a player confirming
// the same name again would get no answer.
TEST_F(InputField, TheSameNameTwiceIsDeliveredTwice) {
    auto show = presenter->ShowAsync("player_name", "");
    view->Decide("Taro");
    view->Decide("Taro");

    EXPECT_EQ(delivered, (std::vector<std::string>{"name Taro", "name Taro"}));
}

// Delivery depends on the hide succeeding, so a text is not published while its dialog is still
// stuck open.
TEST_F(InputField, AFailedHideDeliversNothing) {
    view->hideFails = true;
    auto show = presenter->ShowAsync("tmp_string_01", "");

    view->Decide("answer");

    EXPECT_TRUE(delivered.empty());
}

TEST_F(InputField, NoDecisionIsTakenAfterDispose) {
    auto show = presenter->ShowAsync("tmp_string_01", "");
    presenter->Dispose();

    view->Decide("answer");

    EXPECT_TRUE(delivered.empty());
    // Counting hides as well shows that the click was not handled at all, rather than handled with
    // its delivery suppressed.
    EXPECT_EQ(std::count(view->calls.begin(), view->calls.end(), "hide"), 0);
}

}  // namespace
}  // namespace vt::testing
