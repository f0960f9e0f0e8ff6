// The game's secrets stay where they belong. A settings file gives the title
// id, the content storage's token, the bug-report webhook and the table key
// distinctive values (and the device id one too); then the game boots, logs
// in, downloads its content, plays a while under the tap tester (saving to
// its slots and to the cloud) and sends a bug report with its recent log.
// After that, none of the values may appear in any log line, in any file the
// game wrote (the settings file aside; the device id only in its own file),
// in the backend's request log, or in any request, except each secret in the
// one place its own service reads it: the title id and the device id in the
// login's body, the storage token in the download's Authorization header, the
// webhook's token in the webhook's own address, the table key in the table
// service's Authorization header.
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include "SoakWorld.hpp"
#include "debug/VantorelDebugConsole.hpp"
#include "debug/bugreport/VantorelBugReportSheetController.hpp"
#include "debug/bugreport/VantorelBugReportTabController.hpp"
#include "debug/options/VantorelOptions.hpp"
#include "debug/taptester/DefaultDebugTapper.hpp"
#include "di/Context.hpp"
#include "engine/core/Scene.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::soak {
namespace {

using namespace std::chrono_literals;

struct Canary {
    std::string name;
    std::string value;
};

constexpr const char* TitleId = "CanaryTitle4711";
constexpr const char* StorageToken = "canary-storage-token-8d2f61e0";
constexpr const char* WebhookId = "424242424242424242";
constexpr const char* WebhookToken = "canary-webhook-token-5b0c93aa";
constexpr const char* TableKey = "canary-table-key-e71a04c5";
constexpr const char* DeviceId = "c0ffee11c0ffee22c0ffee33c0ffee44";

const std::vector<Canary>& Canaries() {
    static const std::vector<Canary> canaries = {{"title id", TitleId},
                                                 {"storage token", StorageToken},
                                                 {"webhook token", WebhookToken},
                                                 {"table key", TableKey},
                                                 {"device id", DeviceId}};
    return canaries;
}

// Where a request may carry a canary: the one place its own service reads it.
bool Allowed(const Canary& canary, const backend::ReceivedRequest& request, std::string_view where) {
    if (canary.value == TitleId || canary.value == DeviceId) {
        return where == "body" && request.path == "/Client/LoginWithAndroidDeviceID";
    }
    if (canary.value == StorageToken) {
        return where == "Authorization" && request.path == "/2/files/download";
    }
    if (canary.value == WebhookToken) {
        return where == "path" && request.path.starts_with("/api/v7/webhooks/");
    }
    if (canary.value == TableKey) {
        return where == "Authorization" && request.path.starts_with("/v0/");
    }
    return false;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CanaryWorld {
public:
    CanaryWorld()
        : _world([this](backend::BackendOptions& options) {
              options.title = TitleId;
              options.storageToken = StorageToken;
              options.webhook = std::string(WebhookId) + "/" + WebhookToken;
              options.tableKey = TableKey;
              options.reportsDir = _world.Home() / "reports";
              options.observe = [this](const backend::ReceivedRequest& request) {
                  const std::scoped_lock lock(_mutex);
                  _requests.push_back(request);
              };
          }) {
        // The settings come from their file beside the data folder, as on a
        // player's machine; no variable overrides them.
        const std::string base = _world.BaseUrl();
        const nlohmann::ordered_json settings = {
            {"cloud", {{"baseUrl", base}, {"titleId", TitleId}}},
            {"storage",
             {{"downloadUrl", base + "/2/files/download"},
              {"catalogPath", "vt-content://local"},
              {"token", StorageToken}}},
            {"bugReport", {{"webhookUrl", base + "/api/v7/webhooks/" + WebhookId + "/" + WebhookToken}}},
            {"tables", {{"apiHost", base}, {"key", TableKey}}},
            {"debugConsole", {{"enabled", true}}}};
        std::ofstream(SettingsFile()) << settings.dump(1);
        _world.variables = {{"VT_DATA_DIR", _world.DataFolder().string()}};
        ::setenv("VT_DEVICE_ID", DeviceId, 1);
    }
    ~CanaryWorld() { ::unsetenv("VT_DEVICE_ID"); }

    SoakWorld& World() { return _world; }
    std::filesystem::path SettingsFile() const { return _world.Home() / "settings.json"; }
    std::vector<backend::ReceivedRequest> Requests() {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    std::mutex _mutex;
    std::vector<backend::ReceivedRequest> _requests;
    SoakWorld _world;
};

TEST(Canary, SecretsStayOutOfLogsFilesAndRequests) {
    CanaryWorld canaries;
    SoakWorld& world = canaries.World();
    app::Game& game = world.StartGame();
    ASSERT_TRUE(world.Step(60s, [&] { return game.Common() != nullptr; })) << "the Common scene never came";
    di::Context* common = game.Common()->GetContext();
    ASSERT_NE(common, nullptr);

    // The fingers play from the boot on (the download prompt, the title, a
    // game started and saved, in the slots and in the cloud), then a while
    // with the clock sped up.
    // What the test holds of the game goes before the game does.
    auto options = common->Resolve<debug::VantorelOptions>();
    {
        const auto tapper = common->TryResolve<debug::DefaultDebugTapper>();
        ASSERT_NE(tapper, nullptr);
        tapper->Reseed(4711);
    }
    options->StartTouch();
    ASSERT_TRUE(world.Step(120s, [&] { return game.TitleShown(); })) << "the title screen never came";
    game.Scheduler().SetTimeScale(60);
    const auto cloudSaves = [&] {
        int saves = 0;
        for (const backend::ReceivedRequest& request : canaries.Requests()) {
            saves += request.path == "/Client/UpdateUserData" ? 1 : 0;
        }
        return saves;
    };
    const auto playing = std::chrono::steady_clock::now();
    // A busy machine (the sanitizer build, tests side by side) plays slower.
    world.Step(180s, [&] { return cloudSaves() >= 2 && std::chrono::steady_clock::now() - playing > 15s; });
    options->FinishTouch();
    options.reset();
    game.Scheduler().SetTimeScale(1);
    // How far the fingers got is theirs to say; the secrets are checked
    // whatever they reached.
    std::cout << "canary: " << cloudSaves() << " cloud saves before the bug report\n" << std::flush;

    // A bug report from the console's form, with the recent log.
    std::shared_ptr<console::DebugConsole> console =
        common->Resolve<debug::VantorelDebugConsole>()->Console();
    ASSERT_TRUE(console->IsAvailable());
    console->Show();
    std::size_t reportTab = console->Tabs().size();
    for (std::size_t i = 0; i < console->Tabs().size(); ++i) {
        if (console->Tabs()[i]->Title() == debug::VantorelBugReportTabController::TabTitle) {
            reportTab = i;
        }
    }
    ASSERT_LT(reportTab, console->Tabs().size());
    console->SelectTab(reportTab);
    auto* tab = static_cast<debug::VantorelBugReportTabController*>(console->Tabs()[reportTab].get());
    ASSERT_NE(tab->Sheet(), nullptr);
    console::BugReportForm& form = tab->Sheet()->Form();
    world.Step(2s, [] { return false; });  // the form fills in the stored e-mail
    form.emailText = "tester@example.com";
    form.descriptionText = "The soak's report, with the recent log";
    ASSERT_TRUE(form.onSubmit);
    form.onSubmit();
    ASSERT_TRUE(world.Step(60s, [&] { return form.submitButton.interactable && !form.resultText.empty(); }));
    EXPECT_NE(form.resultText.find(debug::VantorelBugReportSheetController::SubmittedSuccessfully),
              std::string::npos)
        << form.resultText;
    console->Hide();
    console.reset();
    world.EndGame();

    // Every log line of the run.
    for (const log::Entry& entry : world.Log().Entries()) {
        for (const Canary& canary : Canaries()) {
            EXPECT_EQ(entry.message.find(canary.value), std::string::npos)
                << "the " << canary.name << " in a log line: " << entry.message;
        }
    }
    // Every file of the run but the settings (the data folder, and the
    // reports the webhook received).
    int files = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(world.Home())) {
        if (!item.is_regular_file() || item.path() == canaries.SettingsFile()) {
            continue;
        }
        ++files;
        const std::string bytes = ReadAll(item.path());
        for (const Canary& canary : Canaries()) {
            if (canary.value == DeviceId && item.path().stem() == "PlayFab") {
                continue;  // the device's own id file
            }
            EXPECT_EQ(bytes.find(canary.value), std::string::npos)
                << "the " << canary.name << " in " << item.path();
        }
    }
    EXPECT_GT(files, 5);
    EXPECT_TRUE(std::filesystem::exists(world.Home() / "reports")) << "no bug report arrived";
    // The backend's request log.
    for (const backend::RequestRecord& record : world.InProcessBackend()->Requests()) {
        const std::string text = record.method + " " + record.path + " " + record.fault + " " + record.player +
                                 " " + record.keys;
        for (const Canary& canary : Canaries()) {
            EXPECT_EQ(text.find(canary.value), std::string::npos)
                << "the " << canary.name << " in the request log: " << text;
        }
    }
    // Every request that reached the backend.
    int webhookPosts = 0;
    for (const backend::ReceivedRequest& request : canaries.Requests()) {
        webhookPosts += request.path.starts_with("/api/v7/webhooks/") ? 1 : 0;
        for (const Canary& canary : Canaries()) {
            const auto check = [&](std::string_view where, const std::string& text) {
                if (text.find(canary.value) != std::string::npos && !Allowed(canary, request, where)) {
                    ADD_FAILURE() << "the " << canary.name << " in the " << where << " of " << request.method
                                  << " " << request.path;
                }
            };
            check("path", request.path);
            check("body", request.body);
            for (const auto& [name, value] : request.headers) {
                check(name, value);
            }
        }
    }
    EXPECT_GT(webhookPosts, 0) << "the bug report never reached the webhook";
}

}  // namespace
}  // namespace vt::soak
