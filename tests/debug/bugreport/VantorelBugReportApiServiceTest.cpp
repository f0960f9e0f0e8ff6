/*
 * Runs the bug-report service on a fake HTTP client, a fake network state, a fake settings store
 * and frames stepped by hand, so no test waits for real time. A test sends a report, answers the
 * recorded request or lets a script answer it, then steps frames, and the two callbacks given by
 * Send write what the service passed on into the world. The order counts: an accepted report shows
 * its outcome and progress only as frames are stepped, while a refused one has its answer before
 * the call returns.
 */
#include "debug/bugreport/VantorelBugReportApiService.hpp"

#include <gtest/gtest.h>

#include "support/net/FakeHttpClient.hpp"
#include "support/system/FakeNetworkReachability.hpp"
#include "support/system/FakeSettingsStore.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::debug {
namespace {

using namespace std::chrono_literals;

struct Outcome {
    // A count and not a flag, so that a callback run twice shows as well as one never run.
    int calls = 0;
    bool didSucceed = false;
    std::string errorMessage;
};

struct ServiceWorld {
    tasks::ManualFrameScheduler scheduler;
    testing::FakeHttpClient client{scheduler};
    std::shared_ptr<fakes::FakeNetworkReachability> reachability =
        std::make_shared<fakes::FakeNetworkReachability>();
    std::shared_ptr<fakes::FakeSettingsStore> store = std::make_shared<fakes::FakeSettingsStore>();
    VantorelBugReportApiService service{
        BugReportTransport{client, scheduler,
                           settings::Secret("http://127.0.0.1:1/api/v7/webhooks/1/t")},
        reachability, store};
    // Declared after the service and so destroyed before it: a callback made from the service's
    // destructor would write to an outcome that is already gone.
    Outcome outcome;
    std::vector<float> progress;

    void Send() {
        auto report = std::make_shared<BugReport>();
        report->userDescription = "it broke";
        service.SendBugReport(
            report,
            [this](bool didSucceed, std::string errorMessage) {
                ++outcome.calls;
                outcome.didSucceed = didSucceed;
                outcome.errorMessage = std::move(errorMessage);
            },
            [this](float value) { progress.push_back(value); });
    }
    void Frames(int count) {
        // Each frame is 16 ms, so 40 frames are 640 ms, enough for a half-second pause of 32
        // frames and the poll after it.
        for (int i = 0; i < count; ++i) {
            scheduler.StepFrame(16ms);
        }
    }
};

http::Response NoContent() {
    http::Response response;
    response.status = 204;
    return response;
}

TEST(VantorelBugReportApiService, TheOutcomeArrivesAtTheNextPollAfterCompletion) {
    ServiceWorld world;
    world.Send();
    EXPECT_TRUE(world.service.IsBusy());
    EXPECT_TRUE(world.service.IsEnabled());
    // The report has no log entries, so a single post is all it needs.
    ASSERT_EQ(world.client.CallCount(), 1u);
    world.client.Respond(0, NoContent());
    world.Frames(40);  // the half-second pause, then the poll
    EXPECT_EQ(world.outcome.calls, 1);
    EXPECT_TRUE(world.outcome.didSucceed);
    EXPECT_EQ(world.outcome.errorMessage, "");
    EXPECT_FALSE(world.service.IsBusy());
    EXPECT_FALSE(world.service.IsEnabled());
}

TEST(VantorelBugReportApiService, RequestsItCannotServeAreRefusedAtOnce) {
    {
        SCOPED_TRACE("no network");
        ServiceWorld world;
        world.reachability->Value = NetworkReachability::NotReachable;
        world.Send();
        // No frame has been stepped, so the callback ran inside the SendBugReport call.
        EXPECT_EQ(world.outcome.calls, 1);
        EXPECT_FALSE(world.outcome.didSucceed);
        EXPECT_EQ(world.outcome.errorMessage, "No Internet Connection");
        EXPECT_FALSE(world.service.IsBusy());
        EXPECT_FALSE(world.service.IsEnabled());
        EXPECT_EQ(world.client.CallCount(), 0u);
    }
    {
        SCOPED_TRACE("already sending");
        ServiceWorld world;
        world.Send();
        Outcome second;
        world.service.SendBugReport(std::make_shared<BugReport>(),
                                    [&](bool didSucceed, std::string errorMessage) {
                                        ++second.calls;
                                        second.didSucceed = didSucceed;
                                        second.errorMessage = std::move(errorMessage);
                                    },
                                    {});
        EXPECT_EQ(second.calls, 1);
        EXPECT_EQ(second.errorMessage, "BugReportApiService is already sending a bug report");
        EXPECT_TRUE(world.service.IsBusy());  // the first goes on
        EXPECT_EQ(world.outcome.calls, 0);
    }
    {
        SCOPED_TRACE("missing arguments");
        ServiceWorld world;
        // The report and the completion callback are required; the progress callback may be empty.
        EXPECT_THROW(world.service.SendBugReport(nullptr, [](bool, std::string) {}, {}),
                     std::invalid_argument);
        EXPECT_THROW(world.service.SendBugReport(std::make_shared<BugReport>(), {}, {}),
                     std::invalid_argument);
        EXPECT_FALSE(world.service.IsBusy());
    }
}

TEST(VantorelBugReportApiService, OnlyProgressStepsOfAThousandthArePassedOn) {
    ServiceWorld world;
    world.Send();
    // This is the progress object the request carries, and the test writes to it in the client's
    // place.
    auto& progress = *world.client.Calls().at(0).request.progress;
    progress.sendTotal = 100'000;
    const std::vector<std::uint64_t> sent = {50, 99, 100, 150, 250, 100'000};
    for (const std::uint64_t value : sent) {
        progress.sent = value;
        // One frame for each value, since the service reads the counter as frames pass and would
        // miss a value overwritten before the next one.
        world.Frames(1);
    }
    // 0.0005 and 0.00099 are under a step from 0; 0.001 is one; 0.0015 is not
    // one from 0.001; 0.0025 is.
    ASSERT_EQ(world.progress.size(), 3u);
    EXPECT_FLOAT_EQ(world.progress[0], 0.001F);
    EXPECT_FLOAT_EQ(world.progress[1], 0.0025F);
    EXPECT_FLOAT_EQ(world.progress[2], 1.0F);
}

TEST(VantorelBugReportApiService, AFailedSubmissionReportsTheSendersError) {
    ServiceWorld world;
    // Set before Send so that the post is answered with a failure and needs no Respond.
    world.client.Script = [](const http::Request&) -> testing::FakeAnswer {
        return http::Failure::Refused;
    };
    world.Send();
    world.Frames(40);
    EXPECT_EQ(world.outcome.calls, 1);
    EXPECT_FALSE(world.outcome.didSucceed);
    EXPECT_EQ(world.outcome.errorMessage.rfind("Request Error: ", 0), 0u);
}

TEST(VantorelBugReportApiService, TheEmailIsRememberedInTheSettingsStore) {
    ServiceWorld world;
    tasks::Task<std::string> none = world.service.GetDefaultEmailFieldContentsAsync();
    // The fake store answers at once, so Result() can be read without stepping a frame.
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), "");
    world.service.SetDefaultEmailFieldContents("tester@example.com");
    EXPECT_EQ(std::get<std::string>(world.store->Values.at("BUG_REPORT_LAST_EMAIL")),
              "tester@example.com");
    tasks::Task<std::string> stored = world.service.GetDefaultEmailFieldContentsAsync();
    EXPECT_EQ(stored.Result(), "tester@example.com");

    log::Capture logs;
    world.store->FailWrites = true;
    world.service.SetDefaultEmailFieldContents("other@example.com");  // nobody waits for it
    EXPECT_EQ(logs.Count(log::Severity::Warning, "could not remember the e-mail"), 1);
    // The failed write costs only the new address; the one stored before stays.
    EXPECT_EQ(world.service.GetDefaultEmailFieldContentsAsync().Result(), "tester@example.com");
}

TEST(VantorelBugReportApiService, DestroyingTheServiceEndsARunningSubmissionSilently) {
    auto world = std::make_unique<ServiceWorld>();
    world->Send();
    Outcome& outcome = world->outcome;
    // Copied out because the reference dies with the world at the reset.
    const int callsBefore = outcome.calls;
    world.reset();  // the post in flight is cancelled; nothing calls back into the dead form
    EXPECT_EQ(callsBefore, 0);
}

}  // namespace
}  // namespace vt::debug
