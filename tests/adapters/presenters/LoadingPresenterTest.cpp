/*
 * Checks that the loading presenter drives its view and reports back through tasks. Each test puts
 * a recording view behind a real presenter, starts a call and then finishes the view's side by
 * hand, so that a task can be looked at both while it waits and after it ends. The starting status
 * is where the presenter decides something: it asks again, answers true or false, or fails. The
 * remaining calls go straight to the view, and their outcome comes back through the presenter's
 * own tasks.
 */
#include "adapters/presenters/loading/LoadingPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "support/FakeCalls.hpp"

namespace vt {
namespace {

struct RecordingLoadingView final : ILoadingView {
    fakes::TaskCalls<LoadingStatus> InitializeCalls;
    fakes::TaskCalls<void> PromptCalls;
    fakes::TaskCalls<void> DownloadCalls;
    fakes::TaskCalls<void> TitleCalls;
    fakes::TaskCalls<void> ShowCalls;
    fakes::TaskCalls<void> HideCalls;
    fakes::CallLog<std::string> ErrorCalls;

    tasks::Task<LoadingStatus> InitializeAsync() override { return InitializeCalls.Invoke(); }
    tasks::Task<> ShowPopupForAskingToDownloadAsync() override { return PromptCalls.Invoke(); }
    tasks::Task<> DataDownloadAsync() override { return DownloadCalls.Invoke(); }
    tasks::Task<> ShowTitleAsync() override { return TitleCalls.Invoke(); }
    tasks::Task<> ShowAsync() override { return ShowCalls.Invoke(); }
    tasks::Task<> HideAsync() override { return HideCalls.Invoke(); }
    void ShowErrorPopUp(const std::string& message) override { ErrorCalls.Record(message); }
};

TEST(LoadingPresenter, AsksTheViewAgainAfterEveryRetry) {
    struct Case {
        const char* name;
        LoadingStatus answer;
        bool goesOn;
    };
    for (const Case& c : {Case{"online", LoadingStatus::Loading, true},
                          Case{"shell already up", LoadingStatus::Done, false}}) {
        auto view = std::make_shared<RecordingLoadingView>();
        LoadingPresenter presenter(view);
        tasks::Task<bool> gate = presenter.InitializeAsync();
        // A Retry answer ends the pending question and must make the presenter ask anew at once,
        // since the next Complete needs a fresh call to answer. Two retries and one final answer
        // give the count of 3 below.
        view->InitializeCalls.Complete(LoadingStatus::Retry);
        view->InitializeCalls.Complete(LoadingStatus::Retry);
        EXPECT_FALSE(gate.IsCompleted()) << c.name;
        view->InitializeCalls.Complete(c.answer);
        ASSERT_TRUE(gate.IsCompleted()) << c.name;
        EXPECT_EQ(gate.Result(), c.goesOn) << c.name;
        EXPECT_EQ(view->InitializeCalls.Count(), 3U) << c.name;
    }
}

TEST(LoadingPresenter, AnUnknownStatusIsAnOutOfRangeError) {
    auto view = std::make_shared<RecordingLoadingView>();
    LoadingPresenter presenter(view);
    tasks::Task<bool> gate = presenter.InitializeAsync();
    // The cast makes a status the presenter has no answer for. The exception does not leave
    // Complete: the gate holds it, counts as completed, and throws when its result is read.
    view->InitializeCalls.Complete(static_cast<LoadingStatus>(7));
    ASSERT_TRUE(gate.IsCompleted());
    EXPECT_THROW(gate.Result(), std::out_of_range);
}

TEST(LoadingPresenter, ForwardsEveryOtherCallAndItsFailures) {
    auto view = std::make_shared<RecordingLoadingView>();
    LoadingPresenter presenter(view);

    tasks::Task<> prompt = presenter.AskForDownloadingAsync();
    tasks::Task<> download = presenter.DownloadDataAsync();
    tasks::Task<> title = presenter.ShowTitleViewAsync();
    tasks::Task<> show = presenter.ShowViewAsync();
    tasks::Task<> hide = presenter.HideViewAsync();
    presenter.ShowMaintenanceDialog("メンテナンス中です\n10:00まで");
    // The five tasks were started before the first one is finished, so no request waits for an
    // earlier one to end.
    EXPECT_FALSE(prompt.IsCompleted());
    view->PromptCalls.Complete();
    view->DownloadCalls.Fail(std::make_exception_ptr(std::runtime_error("disk full")));
    view->TitleCalls.Complete();
    view->ShowCalls.Complete();
    view->HideCalls.Complete();

    EXPECT_NO_THROW(prompt.Result());
    EXPECT_THROW(download.Result(), std::runtime_error);  // the presenter catches nothing
    EXPECT_NO_THROW(title.Result());
    EXPECT_NO_THROW(show.Result());
    EXPECT_NO_THROW(hide.Result());
    EXPECT_EQ(view->ErrorCalls.All(), std::vector<std::string>{"メンテナンス中です\n10:00まで"});
}

}  // namespace
}  // namespace vt
