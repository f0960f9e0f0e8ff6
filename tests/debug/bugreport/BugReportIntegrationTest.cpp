// The bug reporter against the local backend's chat webhook: what the sink
// received, part by part, and how each of the webhook's faults ends a report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/MultipartBody.hpp"
#include "debug/bugreport/VantorelBugReportApi.hpp"
#include "http/CurlHttpClient.hpp"
#include "log/Log.hpp"
#include "support/net/LocalBackendFixture.hpp"
#include "support/net/PumpUntil.hpp"

namespace vt::debug {
namespace {

using Json = nlohmann::json;

constexpr const char* WebhookId = "123456789012345678";
// The last test searches logs, error texts and request records for this value, so it has to be one
// that cannot turn up there by chance.
constexpr const char* WebhookToken = "Tok3n_of_the_webhook_that_must_never_show_up_anywhere_0123456789abc";

// Units of UTF-16 in a UTF-8 text.
std::size_t Utf16Units(std::string_view text) {
    // Counts lead bytes and skips continuation bytes (10xxxxxx). A lead byte of 0xF0 or more
    // starts a four-byte character, which UTF-16 writes as a surrogate pair, so it counts twice.
    // "ログ" followed by U+1F41F is 3 + 3 + 4 bytes and gives 1 + 1 + 2 = 4 units.
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

// Members are built in the order written, and the client takes the scheduler, so the scheduler has
// to stand above it. The report is shared with the sender, which lets a test look at it again
// after the submission.
struct WebhookWorld {
    testing::LocalBackendFixture backend{[](backend::BackendOptions& options) {
        options.webhook = std::string(WebhookId) + "/" + WebhookToken;
    }};
    tasks::ManualFrameScheduler scheduler;
    http::CurlHttpClient client{scheduler};
    std::shared_ptr<BugReport> report = std::make_shared<BugReport>();

    std::string WebhookUrl(std::string_view id = WebhookId,
                           std::string_view token = WebhookToken) const {
        return backend.Url("/api/v7/webhooks/" + std::string(id) + "/" + std::string(token));
    }

    // Runs one submission to its end, whether it succeeds or fails, and hands the sender back for
    // its outcome. An empty url means this world's own webhook.
    std::shared_ptr<VantorelBugReportApi> Send(std::string url = {}) {
        auto sender = std::make_shared<VantorelBugReportApi>(
            report, BugReportTransport{client, scheduler,
                                       settings::Secret(url.empty() ? WebhookUrl() : url)});
        tasks::Task<> task = sender->SubmitAsync();
        EXPECT_TRUE(testing::PumpUntil(scheduler, task));
        EXPECT_TRUE(sender->IsComplete());
        return sender;
    }

    std::vector<backend::WebhookMessage> Messages() {
        return backend.Backend().Store().WebhookMessages();
    }
    // A body that cannot be read is recorded as a failure here and comes back as no parts, so the
    // caller's own check of the size stops the test before it indexes.
    std::vector<backend::ReceivedPart> PartsOf(const backend::WebhookMessage& message) {
        auto parts = backend::ReadMultipart(message.contentType, message.body);
        EXPECT_TRUE(parts.has_value());
        return parts.value_or(std::vector<backend::ReceivedPart>());
    }
};

// A log long enough for seven pieces, with characters of two UTF-16 units
// spread through it so that some cuts would fall inside one.
std::vector<log::Entry> LongLog() {
    std::vector<log::Entry> entries;
    for (int i = 0; i < 5; ++i) {
        std::string message = "entry " + std::to_string(i) + " ";
        // The length is checked before each addition, so an entry ends at or just past 2700 units.
        // "entry 0 " has 8 and each addition 9, which makes 300 additions and 2708 units. Five
        // such entries hold 13540 units; at 2000 to a piece that fills six and part of a seventh.
        while (Utf16Units(message) < 2700) {
            message += "ログ\U0001F41Fline ";
        }
        entries.push_back({log::Severity::Warning, message, i + 1});
    }
    return entries;
}

TEST(BugReportIntegration, TheSinkReceivesTheReportAndTheLogInOrder) {
    WebhookWorld world;
    world.report->email = "tester@example.com";
    world.report->userDescription = "The deck door stays shut";
    std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0};
    jpeg.resize(300'000, 0x5A);
    jpeg.push_back(0xFF);
    jpeg.push_back(0xD9);
    world.report->screenshot = jpeg;
    world.report->consoleLog = LongLog();
    // Goes in front of the other five, making six entries with this one the oldest. The checks
    // below expect the text to begin with entry 0 instead.
    world.report->consoleLog.insert(world.report->consoleLog.begin(),
                                    {log::Severity::Info, "too old to be sent", 1});

    const auto sender = world.Send();
    ASSERT_TRUE(sender->WasSuccessful()) << sender->ErrorMessage();

    const std::vector<backend::WebhookMessage> messages = world.Messages();
    ASSERT_EQ(messages.size(), 1u + 3u);  // the report, then 7 pieces as 3 + 3 + 1
    // The first message: the payload, then the screenshot.
    const auto first = world.PartsOf(messages[0]);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].name, "payload_json");
    const Json report = Json::parse(first[0].data);
    EXPECT_EQ(report["embeds"][0]["title"], "BUG REPORT");
    EXPECT_EQ(report["embeds"][0]["description"], "tester@example.com\nThe deck door stays shut");
    EXPECT_EQ(first[1].name, "file");
    EXPECT_EQ(first[1].fileName, "screen_shot.jpg");
    EXPECT_EQ(first[1].contentType, "Image/jpeg");
    EXPECT_EQ(first[1].data, std::string(jpeg.begin(), jpeg.end()));
    EXPECT_THAT(messages[0].contentType, ::testing::StartsWith("multipart/form-data"));

    std::string logText;
    std::vector<std::size_t> embedsPerMessage;
    // Message 0 is the report itself, so the log starts at 1. The pieces are joined in the order
    // received, which lets the searches below find text that a cut has split across two pieces.
    for (std::size_t i = 1; i < messages.size(); ++i) {
        const auto parts = world.PartsOf(messages[i]);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].name, "payload_json");
        const Json embeds = Json::parse(parts[0].data)["embeds"];
        embedsPerMessage.push_back(embeds.size());
        for (const Json& embed : embeds) {
            const std::string piece = embed["description"];
            EXPECT_LE(Utf16Units(piece), 2000u);
            logText += piece;
        }
    }
    EXPECT_THAT(embedsPerMessage, ::testing::ElementsAre(3, 3, 1));
    EXPECT_EQ(logText.find("too old"), std::string::npos);
    EXPECT_EQ(logText.rfind("Warning\nentry 0 ", 0), 0u);
    EXPECT_NE(logText.find("\n\n5\n"), std::string::npos);  // the last entry's repeat count
    // The posts came one after the other, half a second apart at least.
    for (std::size_t i = 1; i < messages.size(); ++i) {
        EXPECT_GE(messages[i].receivedAtMs - messages[i - 1].receivedAtMs, 490);
    }
    // The sender works on the same report object, so the finished submission is seen here to have
    // dropped the picture's bytes.
    EXPECT_FALSE(world.report->screenshot.has_value());
}

TEST(BugReportIntegration, EachWebhookFaultEndsTheReportWithItsOwnText) {
    struct Case {
        const char* name;
        const char* faults;
        std::string id;
        std::string token;
        std::size_t postsSeen;  // requests that reached the webhook route
        std::string error;
    };
    // "after" lets that many matching requests through before the fault applies. With "after":1
    // the report is accepted and the second post dropped, so two are seen; with "after":2 the
    // third gets the 429. Without it the first post already fails. No case expects a post after
    // the failed one.
    const std::vector<Case> cases = {
        {"dropped second post",
         R"({"rules":[{"path":"/api/v7/webhooks/*","after":1,"times":1,"drop":true}]})",
         WebhookId, WebhookToken, 2, "Request Error: "},
        {"rate limit on the last post",
         R"({"rules":[{"path":"/api/v7/webhooks/*","after":2,"times":1,"status":429}]})",
         WebhookId, WebhookToken, 3, "Server: You are being rate limited."},
        {"server error on the first",
         R"({"rules":[{"path":"/api/v7/webhooks/*","status":500}]})", WebhookId, WebhookToken, 1,
         "Server: Injected error"},
        {"unknown webhook", R"({"rules":[]})", "111111111111111111", WebhookToken, 1,
         "Server: Unknown Webhook"},
        {"wrong token", R"({"rules":[]})", WebhookId, "wrong", 1, "Server: Invalid Webhook Token"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebhookWorld world;
        world.backend.SetFaults(c.faults);
        // The severity line comes on top of the 6000 characters, so the text overruns three pieces
        // of 2000 into a fourth. Three embeds go in one message and one in the next, which with
        // the report makes three posts.
        world.report->consoleLog = {{log::Severity::Error, std::string(6000, 'e'), 1}};  // 3 posts
        const auto sender = world.Send(world.WebhookUrl(c.id, c.token));
        EXPECT_FALSE(sender->WasSuccessful());
        EXPECT_THAT(sender->ErrorMessage(), ::testing::StartsWith(c.error));
        // Counts requests that arrived, not messages stored, so the post that was dropped or
        // refused is included.
        EXPECT_EQ(world.backend.RequestsTo("/api/v7/webhooks/{id}/***").size(), c.postsSeen);
    }
}

TEST(BugReportIntegration, TheWebhookAddressAppearsInNoLogAndNoAnswer) {
    WebhookWorld world;
    // Has to exist before the first submission so that the entries of both runs are collected.
    log::Capture logs;
    // A failing run logs the most: the HTTP client's warning and the reporter's error.
    world.backend.SetFaults(R"({"rules":[{"path":"/api/v7/webhooks/*","after":1,"drop":true}]})");
    world.report->consoleLog = LongLog();
    const auto sender = world.Send();
    // A run that succeeded would skip the failure messages, and the search below would prove less.
    ASSERT_FALSE(sender->WasSuccessful());
    const auto failed = world.Send(world.WebhookUrl(WebhookId, "not-the-token"));

    std::vector<std::string> texts = {sender->ErrorMessage(), failed->ErrorMessage()};
    for (const log::Entry& entry : logs.Entries()) {
        texts.push_back(entry.message);
    }
    for (const backend::RequestRecord& record : world.backend.Requests()) {
        texts.push_back(record.path + " " + record.fault);
    }
    for (const backend::WebhookMessage& message : world.Messages()) {
        texts.push_back(message.body);
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find(WebhookToken), std::string::npos) << text;
        EXPECT_EQ(text.find(world.WebhookUrl()), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace vt::debug
