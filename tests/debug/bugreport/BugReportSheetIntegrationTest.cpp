// The debug console's bug-report form from the submit to the result line,
// against the local backend's chat webhook: the panel hidden for the
// screenshot and back after it, what the sink received, the remembered e-mail
// and each way a report can fail.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "backend/MultipartBody.hpp"
#include "console/DebugConsole.hpp"
#include "data/io/SaveTuple.hpp"
#include "data/io/SaveTupleSettingsStore.hpp"
#include "debug/bugreport/VantorelBugReportApiService.hpp"
#include "debug/bugreport/VantorelBugReportTabController.hpp"
#include "engine/render/IImageCodec.hpp"
#include "http/CurlHttpClient.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/net/LocalBackendFixture.hpp"
#include "support/system/FakeNetworkReachability.hpp"

namespace vt::debug {
namespace {

using Json = nlohmann::json;

constexpr const char* WebhookId = "123456789012345678";
constexpr const char* WebhookToken = "Sheet_token_of_the_webhook_0123456789_abcdefghijklmnopqrstuvwxyzABCDE";

// A JPEG stand-in: the markers around the picture's size.
class MarkerCodec final : public engine::IImageCodec {
public:
    // Read at each encoding, so a test can set it after the world is built.
    bool fails = false;
    std::optional<engine::Image> Decode(std::string_view /*bytes*/, std::string_view /*what*/) const override {
        return std::nullopt;
    }
    std::string EncodeJpeg(const engine::Image& image, int /*quality*/) const override {
        if (fails) {
            throw std::runtime_error("no encoder");
        }
        // The size is written as text between the start and end markers, so a 1334 by 750 picture
        // becomes "1334x750" there and a test can tell from the received bytes which picture was
        // encoded.
        return "\xFF\xD8" + std::to_string(image.width) + "x" + std::to_string(image.height) + "\xFF\xD9";
    }
    std::string EncodePng(const engine::Image& /*image*/) const override { return {}; }
};

class OtherTab final : public console::IConsoleTab {
public:
    std::string Title() const override { return "Other"; }
};

// Later members are built from earlier ones: the client from the harness's scheduler, the tuple
// from the data directory, the store from the tuple. Their order therefore matters. The tab
// factory and the completion callback hold this, so a world must stay where it was built.
struct SheetWorld {
    testing::LocalBackendFixture backend{[](backend::BackendOptions& options) {
        options.webhook = std::string(WebhookId) + "/" + WebhookToken;
    }};
    test::EngineHarness harness;
    http::CurlHttpClient client{harness.Scheduler()};
    storage::TemporaryDataDirectory data;
    SaveTuple tuple{data};
    std::shared_ptr<SaveTupleSettingsStore> store = std::make_shared<SaveTupleSettingsStore>(tuple);
    std::shared_ptr<fakes::FakeNetworkReachability> reachability = std::make_shared<fakes::FakeNetworkReachability>();
    MarkerCodec codec;
    std::shared_ptr<VantorelBugReportApiService> service;
    std::shared_ptr<console::DebugConsole> console =
        std::make_shared<console::DebugConsole>(console::ConsoleSettings{true, false});
    int completions = 0;
    bool lastSucceeded = false;

    // The service is made in the body because its address contains the token. A token other than
    // the backend's own gives a webhook that refuses the report.
    explicit SheetWorld(std::string token = WebhookToken) {
        service = std::make_shared<VantorelBugReportApiService>(
            BugReportTransport{client, harness.Scheduler(),
                               settings::Secret(backend.Url("/api/v7/webhooks/" + std::string(WebhookId) + "/" + token))},
            reachability, store);
        const VantorelBugReportSheetController::Collaborators form{service, harness.Engine().Capture(), codec,
                                                                   [] { return std::string("Build: Test\n"); }};
        // Added first because Sheet() looks for this tab at index 0.
        console->AddTab([this, form] { return std::make_unique<VantorelBugReportTabController>(console, form); });
        console->AddTab([] { return std::make_unique<OtherTab>(); });
        console->Show();
        // The message is ignored here since the tests read it from the form's result line. The
        // count is what ends PumpUntilComplete.
        Sheet().submitComplete = [this](bool succeeded, const std::string&) {
            ++completions;
            lastSucceeded = succeeded;
        };
        harness.Step();
    }

    // Wrong wiring fails with an exception: at() throws when there is no tab, the cast to a
    // reference when tab 0 is another kind.
    VantorelBugReportSheetController& Sheet() {
        return *dynamic_cast<VantorelBugReportTabController&>(*console->Tabs().at(0)).Sheet();
    }
    console::BugReportForm& Form() { return Sheet().Form(); }

    // Frames in step with real time until the form heard the outcome.
    bool PumpUntilComplete() {
        const auto start = std::chrono::steady_clock::now();
        // The count starts at zero with the world and is never reset, so this waits for the first
        // report only; after that it returns at once.
        while (completions == 0) {
            // The limit is real time, because the answer comes over a real connection. A report
            // that never completes becomes false after 60 seconds instead of hanging the run.
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            harness.Step(1, std::chrono::milliseconds(16));
        }
        return true;
    }
    // No stored message and an unreadable body both give an empty list, so callers check the size
    // or use at(), which throws.
    std::vector<backend::ReceivedPart> FirstMessageParts() {
        const auto messages = backend.Backend().Store().WebhookMessages();
        if (messages.empty()) {
            return {};
        }
        return backend::ReadMultipart(messages[0].contentType, messages[0].body).value_or(std::vector<backend::ReceivedPart>());
    }
};

TEST(BugReportSheetIntegration, ASubmittedReportReachesTheWebhookWithTheScreenAndClearsTheForm) {
    SheetWorld world;
    EXPECT_FALSE(world.Sheet().IsCancelButtonEnabled());
    EXPECT_FALSE(world.Form().progressBar.active);
    EXPECT_FALSE(world.Form().resultMessageText.active);
    world.Form().emailText = "tester@example.com";
    world.Form().descriptionText = "The deck door stays shut";
    // Hides the panel and locks the form before it returns, but the picture waits for the next
    // frame. The checks up to Step() see the state in between.
    world.Form().onSubmit();

    // The panel is gone for the picture, the form locked with its progress bar up.
    EXPECT_FALSE(world.console->IsVisible());
    EXPECT_TRUE(world.Sheet().IsCapturing());
    EXPECT_TRUE(world.Form().progressBar.active);
    EXPECT_FALSE(world.Form().buttonContainer.active);
    EXPECT_FALSE(world.Form().emailField.interactable);
    // One frame takes the picture and brings the panel back. The sending goes on after it, which
    // is why the outcome is waited for separately.
    world.harness.Step();
    EXPECT_TRUE(world.console->IsVisible());
    EXPECT_FALSE(world.Sheet().IsCapturing());

    ASSERT_TRUE(world.PumpUntilComplete());
    EXPECT_TRUE(world.lastSucceeded);
    EXPECT_EQ(world.Form().resultText, "Bug report submitted successfully");
    EXPECT_TRUE(world.Form().resultMessageText.active);
    // Success clears the description but leaves the address for the next report.
    EXPECT_EQ(world.Form().emailText, "tester@example.com");
    EXPECT_EQ(world.Form().descriptionText, "");
    EXPECT_FALSE(world.Form().progressBar.active);
    EXPECT_TRUE(world.Form().buttonContainer.active);
    EXPECT_TRUE(world.Form().descriptionField.interactable);

    const auto parts = world.FirstMessageParts();
    ASSERT_EQ(parts.size(), 2U);
    const Json report = Json::parse(parts[0].data);
    EXPECT_EQ(report["embeds"][0]["description"], "tester@example.com\nThe deck door stays shut");
    EXPECT_EQ(parts[1].fileName, "screen_shot.jpg");
    // The literal is split because a hex escape takes in every hex digit that follows, and
    // "\xD81334" would be read as one number too large for a char.
    EXPECT_EQ(parts[1].data, "\xFF\xD8" "1334x750\xFF\xD9");
    EXPECT_EQ(world.store->GetAsync("BUG_REPORT_LAST_EMAIL", std::string()).Result(), "tester@example.com");
}

TEST(BugReportSheetIntegration, AnEmptyEmailIsNotStoredAndTheStoredOneComesBack) {
    SheetWorld world;
    // Stored after the form was built, so the address seen in the form at the end must have been
    // read again after the submission.
    world.store->SetAsync("BUG_REPORT_LAST_EMAIL", std::string("earlier@example.com")).Result();
    world.Form().emailText = "";
    world.Form().descriptionText = "Nothing to add";
    world.Form().onSubmit();
    ASSERT_TRUE(world.PumpUntilComplete());
    EXPECT_TRUE(world.lastSucceeded);
    EXPECT_EQ(world.Form().emailText, "earlier@example.com");
    EXPECT_EQ(world.store->GetAsync("BUG_REPORT_LAST_EMAIL", std::string()).Result(), "earlier@example.com");
    const Json report = Json::parse(world.FirstMessageParts().at(0).data);
    // An empty address still gets its line break, so the description begins with one.
    EXPECT_EQ(report["embeds"][0]["description"], "\nNothing to add");
}

TEST(BugReportSheetIntegration, AFailedReportShowsTheErrorAndKeepsTheTexts) {
    SheetWorld world("not-the-token");
    vt::log::Capture log;
    world.Form().emailText = "tester@example.com";
    world.Form().descriptionText = "The deck door stays shut";
    world.Form().onSubmit();
    ASSERT_TRUE(world.PumpUntilComplete());
    EXPECT_FALSE(world.lastSucceeded);
    EXPECT_EQ(world.Form().resultText, "Error sending bug report (<b>Server: Invalid Webhook Token</b>)");
    // The result line carries bold tags; PlainResultText gives the same sentence without them.
    EXPECT_EQ(console::PlainResultText(world.Form().resultText),
              "Error sending bug report (Server: Invalid Webhook Token)");
    EXPECT_EQ(world.Form().emailText, "tester@example.com");
    EXPECT_EQ(world.Form().descriptionText, "The deck door stays shut");
    EXPECT_TRUE(world.Form().submitButton.interactable);
    // The address is remembered whatever the outcome.
    EXPECT_EQ(world.store->GetAsync("BUG_REPORT_LAST_EMAIL", std::string()).Result(), "tester@example.com");
}

TEST(BugReportSheetIntegration, WithoutTheNetworkTheFormSaysSoAtOnceAndStaysUsable) {
    SheetWorld world;
    // The service shares this object and asks it at submission, so setting it after construction
    // is enough.
    world.reachability->Value = NetworkReachability::NotReachable;
    world.Form().descriptionText = "Offline";
    world.Form().onSubmit();
    // Two frames must be enough, with no waiting for real time: the refusal is made locally,
    // without a request.
    world.harness.Step(2);
    EXPECT_EQ(world.completions, 1);
    EXPECT_EQ(world.Form().resultText, "Error sending bug report (<b>No Internet Connection</b>)");
    EXPECT_FALSE(world.service->IsBusy());
    EXPECT_TRUE(world.Form().buttonContainer.active);
    EXPECT_TRUE(world.backend.Backend().Store().WebhookMessages().empty());
}

TEST(BugReportSheetIntegration, AFailedCaptureBringsThePanelBackAndSendsWithoutAPicture) {
    SheetWorld world;
    world.codec.fails = true;
    vt::log::Capture log;
    world.Form().descriptionText = "No picture";
    world.Form().onSubmit();
    world.harness.Step();
    // The panel has to return even though the encoder throws, or the console would stay hidden
    // from the user.
    EXPECT_TRUE(world.console->IsVisible());
    ASSERT_TRUE(world.PumpUntilComplete());
    EXPECT_TRUE(world.lastSucceeded);
    // A single part is the payload alone; with a picture there are two.
    EXPECT_EQ(world.FirstMessageParts().size(), 1U);
    EXPECT_EQ(log.Count(vt::log::Severity::Warning, "screenshot"), 1);
}

}  // namespace
}  // namespace vt::debug
