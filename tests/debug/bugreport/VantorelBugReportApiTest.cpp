/*
 * Checks how a bug report becomes webhook messages and how they are sent. The first tests call the
 * static BuildRequests and read the form parts back as text or JSON, without any network. The
 * later ones drive SubmitAsync against a scripted client and a scheduler that moves only when a
 * test steps it, so time and answers are fully controlled. SenderWorld ties these together and
 * shares one report with the sender, which lets a test see what sending does to that report. The
 * report message comes first, and the messages with log text follow it.
 */
#include "debug/bugreport/VantorelBugReportApi.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "http/TransportError.hpp"
#include "support/net/FakeHttpClient.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::debug {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using Message = VantorelBugReportApi::Message;

// Copies the raw bytes unchanged, so a comparison with the result also covers escaping and key
// order.
std::string TextOf(const http::FormPart& part) {
    return {part.data.begin(), part.data.end()};
}

// Relies on the JSON being the first part of a message. An empty message throws from at(), and
// malformed JSON throws from parse(), so either one fails the calling test.
Json PayloadOf(const Message& message) {
    return Json::parse(TextOf(message.at(0)));
}

// The count is how often the console saw the same entry. With the default of 1 the log text
// carries no count line.
log::Entry Entry(std::string message, log::Severity severity = log::Severity::Info, int count = 1) {
    return {severity, std::move(message), count};
}

// The text of every embed of the log messages, joined in order.
std::string LogTextOf(const std::vector<Message>& messages) {
    std::string text;
    // Starts at 1 because message 0 is the report itself, whose embed holds the e-mail and
    // description rather than log text.
    for (std::size_t i = 1; i < messages.size(); ++i) {
        // The payload needs a name here. Looping directly over PayloadOf(...)["embeds"] would
        // leave the loop with a reference into a temporary that may already be destroyed.
        const Json payload = PayloadOf(messages[i]);
        for (const Json& embed : payload["embeds"]) {
            text += embed["description"].get<std::string>();
        }
    }
    return text;
}

// Pins the exact bytes of the payload, not just its meaning. The keys are expected as title,
// description, color, image, an order that would be lost if both sides were parsed first. The
// description contains quotes and a line break so that their escaping is covered as well.
TEST(VantorelBugReportApi, TheReportMessageCarriesTheTextAndTheScreenshot) {
    BugReport report;
    report.email = "tester@example.com";
    report.userDescription = "The door \"A\" stays shut\nafter sleeping";
    report.screenshot = std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xD9};
    const std::vector<Message> messages = VantorelBugReportApi::BuildRequests(report);
    // ASSERT rather than EXPECT, because the indexing that follows would read past the end of a
    // shorter vector.
    ASSERT_EQ(messages.size(), 1u);
    const Message& first = messages[0];
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].name, "payload_json");
    EXPECT_TRUE(first[0].contentType.empty());
    EXPECT_EQ(TextOf(first[0]),
              R"({"embeds":[{"title":"BUG REPORT","description":"tester@example.com\nThe door )"
              R"(\"A\" stays shut\nafter sleeping","color":3907686,"image":{"url":)"
              R"("attachment://screen_shot.jpg"}}]})");
    EXPECT_EQ(first[1].name, "file");
    EXPECT_EQ(first[1].fileName, "screen_shot.jpg");
    EXPECT_EQ(first[1].contentType, "Image/jpeg");
    EXPECT_EQ(first[1].data, *report.screenshot);
}

TEST(VantorelBugReportApi, WithoutAScreenshotTheEmbedStillNamesTheAttachment) {
    BugReport report;
    report.userDescription = "no picture";
    const std::vector<Message> messages = VantorelBugReportApi::BuildRequests(report);
    ASSERT_EQ(messages.size(), 1u);
    // Only the JSON part is left. The file part is dropped altogether rather than sent empty.
    ASSERT_EQ(messages[0].size(), 1u);
    const Json embed = PayloadOf(messages[0])["embeds"][0];
    EXPECT_EQ(embed["description"], "\nno picture");  // an empty e-mail leaves the line break
    EXPECT_EQ(embed["image"]["url"], "attachment://screen_shot.jpg");
}

TEST(VantorelBugReportApi, TheLogReadsEachEntryOnSuccessiveLines) {
    BugReport report;
    // Covers the three severities and both count forms. An entry gives its severity, its message
    // and a blank line, and a count above 1 adds one more line: 12 follows "twelve times", while
    // nothing follows "once" or "broken".
    report.consoleLog = {Entry("once"), Entry("twelve times", log::Severity::Warning, 12),
                         Entry("broken", log::Severity::Error)};
    const std::vector<Message> messages = VantorelBugReportApi::BuildRequests(report);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(LogTextOf(messages), "Log\nonce\n\nWarning\ntwelve times\n\n12\nError\nbroken\n\n");
    EXPECT_EQ(PayloadOf(messages[1]),
              Json::parse(R"({"embeds":[{"description":"Log\nonce\n\nWarning\ntwelve times\n\n12\n)"
                          R"(Error\nbroken\n\n","color":3907686}]})"));
}

TEST(VantorelBugReportApi, OnlyTheLastFiveEntriesAreSent) {
    BugReport report;
    // Eight entries with a limit of five leave numbers 4 to 8. The checks below look for entry 3
    // being absent, entry 4 opening the text at position 0, and entry 8 being present.
    for (int i = 1; i <= 8; ++i) {
        report.consoleLog.push_back(Entry("entry " + std::to_string(i)));
    }
    const std::string text = LogTextOf(VantorelBugReportApi::BuildRequests(report));
    EXPECT_EQ(text.find("entry 3\n"), std::string::npos);
    EXPECT_EQ(text.find("Log\nentry 4\n"), 0u);
    EXPECT_NE(text.find("entry 8\n"), std::string::npos);
}

TEST(VantorelBugReportApi, TheLogIsCutIntoPiecesOfTwoThousandUnitsThreeToAMessage) {
    // "Log\n" + message + "\n\n" is the whole log text of one entry.
    struct Case {
        const char* name;
        std::string message;
        // Number of embeds in each log message, in sending order. An empty list means that no log
        // message is expected.
        std::vector<std::size_t> embedsPerMessage;
        // Length of the final piece of the final message, held as a list so that the empty log can
        // leave it out.
        std::vector<std::size_t> lastPieceUnits;
    };
    // The 6 units taken off are the 4 of "Log\n" and the 2 closing line breaks, so 1994 letters
    // give a log text of exactly 2000. One letter more makes 2001, which spills a single unit into
    // a second piece. The last case has 13989 letters, hence 13995 units: six full pieces and one
    // of 1995, grouped as 3, 3 and 1.
    const std::string ascii2000(2000 - 6, 'x');
    const std::vector<Case> cases = {
        {"empty log", "", {}, {}},
        {"exactly 2000", ascii2000, {1}, {2000}},
        {"2001", ascii2000 + "y", {2}, {1}},
        {"seven pieces", std::string(7 * 2000 - 6 - 5, 'z'), {3, 3, 1}, {1995}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BugReport report;
        // An empty message here stands for a log without entries, not for an entry with empty
        // text, which would still produce its severity line.
        if (!c.message.empty()) {
            report.consoleLog = {Entry(c.message)};
        }
        const std::vector<Message> messages = VantorelBugReportApi::BuildRequests(report);
        // The added 1 is the report message, which is there even when the log is empty.
        ASSERT_EQ(messages.size(), 1 + c.embedsPerMessage.size());
        for (std::size_t i = 0; i < c.embedsPerMessage.size(); ++i) {
            const Json embeds = PayloadOf(messages[i + 1])["embeds"];
            EXPECT_EQ(embeds.size(), c.embedsPerMessage[i]);
            for (const Json& embed : embeds) {
                EXPECT_EQ(embed["color"], 3907686);
            }
            if (i + 1 == c.embedsPerMessage.size()) {
                // size() counts bytes. That equals the number of UTF-16 units only because these
                // cases are pure ASCII.
                EXPECT_EQ(embeds.back()["description"].get<std::string>().size(),
                          c.lastPieceUnits.back());
            }
        }
    }
}

TEST(VantorelBugReportApi, APieceNeverEndsInsideACharacter) {
    // 1999 units of ASCII, then characters of two UTF-16 units each: the cut at
    // 2000 would fall inside the first one, which therefore opens piece two.
    BugReport report;
    // With the 4 units of "Log\n" this makes 1999, so one unit is free in the first piece and the
    // next character needs two.
    std::string message(1995, 'a');
    for (int i = 0; i < 10; ++i) {
        message += "\U0001F41F";
    }
    report.consoleLog = {Entry(message)};
    const std::vector<Message> messages = VantorelBugReportApi::BuildRequests(report);
    ASSERT_EQ(messages.size(), 2u);
    const Json embeds = PayloadOf(messages[1])["embeds"];
    ASSERT_EQ(embeds.size(), 2u);
    const std::string first = embeds[0]["description"];
    EXPECT_EQ(first, "Log\n" + std::string(1995, 'a'));  // 1999 units
    // Joining the pieces must give back the whole text, which shows that moving the cut neither
    // drops nor repeats a character.
    EXPECT_EQ(first + embeds[1]["description"].get<std::string>(), "Log\n" + message + "\n\n");
}

// A sender over a scripted client; the test steps frames by hand.
struct SenderWorld {
    // Declared before the client, which is built from a reference to it. Members are constructed
    // in this order and destroyed in reverse.
    tasks::ManualFrameScheduler scheduler;
    testing::FakeHttpClient client{scheduler};
    // Shared with the sender, so a test can look at the report after sending.
    std::shared_ptr<BugReport> report = std::make_shared<BugReport>();
    std::shared_ptr<VantorelBugReportApi> sender;
    log::Capture logs;

    explicit SenderWorld(int logPieces = 0) {
        report->email = "tester@example.com";
        report->userDescription = "it broke";
        report->screenshot = std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xD9};
        if (logPieces > 0) {
            // One entry of this length gives exactly logPieces * 2000 units once its 6 units of
            // framing are added. With three embeds to a message, 4 pieces make two log messages
            // and 7 make three.
            report->consoleLog = {Entry(std::string(logPieces * 2000 - 6, 'q'))};
        }
        sender = std::make_shared<VantorelBugReportApi>(
            report, BugReportTransport{client, scheduler,
                                       settings::Secret("http://127.0.0.1:1/api/v7/webhooks/1/t")});
    }

    // Runs until the submission is complete (or a frame limit).
    tasks::Task<> Submit() {
        tasks::Task<> task = sender->SubmitAsync();
        // The limit of 1000 frames, 16 seconds of stepped time, turns a submission that never ends
        // into a failed check instead of a hanging test. The caller still has to check
        // IsComplete().
        for (int frame = 0; frame < 1000 && !sender->IsComplete(); ++frame) {
            scheduler.StepFrame(16ms);
        }
        return task;
    }
};

http::Response Status(int status, std::string body = "") {
    http::Response response;
    response.status = status;
    response.body.assign(body.begin(), body.end());
    return response;
}

// Covers how a run ends. 200 and 204 let it go on, while 201, though also a 2xx status, counts as
// a failure. The first failure stops the remaining posts. The error text comes from the message or
// errorMessage field of a JSON answer with its errors appended line by line, or is a fixed text
// when the body is not JSON.
TEST(VantorelBugReportApi, TheOutcomeFollowsEveryAnswer) {
    struct Case {
        const char* name;
        std::vector<testing::FakeAnswer> answers;  // per post, in order
        std::size_t posts;
        bool success;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"all 204", {Status(204), Status(204), Status(204)}, 3, true, ""},
        {"200 then 204", {Status(200), Status(200), Status(204)}, 3, true, ""},
        {"201 on the last", {Status(204), Status(204), Status(201, R"({"message":"Created?"})")},
         3, false, "Server: Created?"},
        {"400 on the second stops there",
         {Status(204), Status(400, R"({"errorMessage":"bad","errors":["one","two"]})")}, 2, false,
         "Server: bad\none\ntwo"},
        {"an HTML page", {Status(502, "<html><body>Bad gateway</body></html>")}, 1, false,
         "Server: Unknown response from server"},
        {"a dropped connection on the second", {Status(204), http::Failure::Dropped}, 2, false,
         "Request Error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SenderWorld world(4);  // the report, then two log messages
        std::size_t next = 0;
        // Hands out the answers in order. A post beyond the scripted ones makes at() throw instead
        // of quietly getting a default answer.
        world.client.Script = [&](const http::Request&) { return c.answers.at(next++); };
        tasks::Task<> task = world.Submit();
        ASSERT_TRUE(world.sender->IsComplete());
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
        EXPECT_EQ(world.client.CallCount(), c.posts);
        EXPECT_EQ(world.sender->WasSuccessful(), c.success);
        // Compares only the beginning, because the text after "Request Error: " comes from the
        // transport.
        EXPECT_THAT(world.sender->ErrorMessage(), ::testing::StartsWith(c.error));
        // The screenshot is released in the report itself, after failures as well as after
        // success.
        EXPECT_FALSE(world.report->screenshot.has_value());
        EXPECT_EQ(world.logs.Count(log::Severity::Error, "Bug Reporter Error: "), c.success ? 0 : 1);
    }
}

TEST(VantorelBugReportApi, PostsGoOneAfterTheOtherWithAnUnscaledPause) {
    // Seven pieces make three log messages, so with the report there are four posts and three
    // pauses to measure.
    SenderWorld world(7);
    world.scheduler.SetTimeScale(0);  // a paused game does not hold the report up
    world.client.Script = [](const http::Request&) { return Status(204); };
    (void)world.Submit();
    ASSERT_TRUE(world.sender->WasSuccessful());
    const auto& calls = world.client.Calls();
    ASSERT_EQ(calls.size(), 4u);
    for (std::size_t i = 1; i < calls.size(); ++i) {
        // Time moves in steps of 16 ms, so a pause of 500 ms can end no earlier than the frame at
        // 512 ms. The upper bound leaves room for a few extra frames.
        EXPECT_GE(calls[i].at - calls[i - 1].at, 500ms);
        EXPECT_LT(calls[i].at - calls[i - 1].at, 600ms);
    }
    for (const auto& call : calls) {
        EXPECT_EQ(call.request.method, http::Method::Post);
        EXPECT_THAT(call.request.headers,
                    ::testing::ElementsAre(http::Header{"Accept", "*/*"},
                                           http::Header{"wait", "true"}));
        EXPECT_GT(call.request.limits.connect.count(), 0);
        EXPECT_GT(call.request.limits.total.count(), 0);
        EXPECT_EQ(call.request.logName, "bugreport/webhook");
    }
}

// The refusal arrives through the returned task, not as an exception from the call, and must leave
// the running submission alone: still one post, which then finishes normally.
TEST(VantorelBugReportApi, ASecondSubmitWhileSendingIsRefused) {
    SenderWorld world;
    tasks::Task<> first = world.sender->SubmitAsync();
    tasks::Task<> second = world.sender->SubmitAsync();
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_THROW(second.Result(), std::logic_error);
    // No frame has been stepped yet, so this also shows that the first post leaves within
    // SubmitAsync itself.
    EXPECT_EQ(world.client.CallCount(), 1u);
    world.client.Respond(0, Status(204));
    for (int frame = 0; frame < 100 && !world.sender->IsComplete(); ++frame) {
        world.scheduler.StepFrame(16ms);
    }
    EXPECT_TRUE(world.sender->WasSuccessful());
    EXPECT_TRUE(first.IsCompleted());
}

TEST(VantorelBugReportApi, ProgressFollowsTheUploadAndIsZeroBetweenPosts) {
    SenderWorld world;
    EXPECT_EQ(world.sender->Progress(), 0.0F);
    tasks::Task<> task = world.sender->SubmitAsync();
    // The progress object belongs to the request and is written here in place of a real transport.
    // The sender reads it live: 50 of 200 gives 0.25, and 400 of 200 would give 2 but is held at
    // 1.
    auto& progress = *world.client.Calls().at(0).request.progress;
    progress.sendTotal = 200;
    progress.sent = 50;
    EXPECT_FLOAT_EQ(world.sender->Progress(), 0.25F);
    progress.sent = 400;  // a total that was too low never shows more than done
    EXPECT_FLOAT_EQ(world.sender->Progress(), 1.0F);
    world.client.Respond(0, Status(204));
    for (int frame = 0; frame < 100 && !world.sender->IsComplete(); ++frame) {
        world.scheduler.StepFrame(16ms);
    }
    EXPECT_EQ(world.sender->Progress(), 0.0F);
}

TEST(VantorelBugReportApi, NoWebhookAddressFailsBeforeAnyPost) {
    tasks::ManualFrameScheduler scheduler;
    testing::FakeHttpClient client{scheduler};
    auto sender = std::make_shared<VantorelBugReportApi>(
        std::make_shared<BugReport>(), BugReportTransport{client, scheduler, settings::Secret()});
    (void)sender->SubmitAsync();
    // Holds without stepping a single frame, so the failure is settled before SubmitAsync returns.
    EXPECT_TRUE(sender->IsComplete());
    EXPECT_EQ(sender->ErrorMessage(), "Error building bug report request.");
    EXPECT_EQ(client.CallCount(), 0u);
}

}  // namespace
}  // namespace vt::debug
