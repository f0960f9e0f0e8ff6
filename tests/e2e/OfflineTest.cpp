// The whole game with its backend down, headless: the login answers "try
// again", a first start stops at the download error and its retry, a later
// start plays from the content cache and keeps its saves on the device only,
// and with no network at all the boot holds at the network popup. Each time
// the game goes on once the backend answers again.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "GameWorld.hpp"
#include "backend/BackendOptions.hpp"
#include "data/io/DataFileLayout.hpp"
#include "data/repositories/ports/ICloudLoginDataStore.hpp"
#include "di/Context.hpp"
#include "domain/Enumerations.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "engine/core/Scene.hpp"
#include "log/Log.hpp"
#include "usecases/ports/system/INetworkReachability.hpp"
#include "views/shell/DesktopNetworkReachability.hpp"

namespace vt::e2e {
namespace {

using namespace std::chrono_literals;

const std::string Boot = "Common/Boot/BootScreen/";
const std::string OfflinePopup = Boot + "OfflinePopup";
const std::string OfflineRetry = Boot + "OfflinePopup/Panel/Retry";
const std::string DownloadPrompt = Boot + "DownloadPrompt";
const std::string DownloadOk = Boot + "DownloadPrompt/Panel/Ok";
const std::string ErrorPopup = Boot + "ErrorPopup";
const std::string ErrorMessage = Boot + "ErrorPopup/Panel/Message";
const std::string ErrorRetry = Boot + "ErrorPopup/Panel/Retry";
const std::string Title = "Common/Screens/Title";

constexpr const char* Login = "/Client/LoginWithAndroidDeviceID";
constexpr const char* UpdateUserData = "/Client/UpdateUserData";
constexpr const char* CatalogItems = "/Client/GetCatalogItems";

// The backend coming back where the game was told it is: the stopped one's
// port, the same packed content and tables, a fresh database.
std::unique_ptr<testing::LocalBackendFixture> Revive(GameWorld& world) {
    const int port = world.Backend().Backend().Port();
    return std::make_unique<testing::LocalBackendFixture>([port](backend::BackendOptions& options) {
        options.port = port;
        options.contentDir = PackedContent();
        options.tablesDir = std::filesystem::path(VT_CONTENT_BUILD_DIR) / "tables";
    });
}

di::Context& CommonContext(GameWorld& world) {
    return *world.Game().Common()->GetContext();
}

// One login attempt now, as every rule that needs the cloud makes it.
PlayFabLoginStatus LoginNow(GameWorld& world) {
    tasks::Task<PlayFabLoginStatus> login = CommonContext(world).Resolve<ICloudLoginDataStore>()->LoginAsync();
    EXPECT_TRUE(world.StepUntil([&] { return login.IsCompleted(); }, 20s));
    return login.IsCompleted() ? login.Result() : PlayFabLoginStatus::TryAgain;
}

// Game time passing quickly: frames of 100 ms, with real time enough between
// them for the backend's answers. False when `done` did not come in `limit`.
bool Advance(GameWorld& world, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    for (std::chrono::milliseconds passed{0}; passed < limit; passed += 100ms) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(2ms);
        world.Game().Frame(100ms);
    }
    return done();
}

std::filesystem::path SystemFile(GameWorld& world) {
    return DataFileLayout::FileIn(DataFileLayout::SaveDataDirectory(world.Game().DataDirectory().Path()),
                                  DataFileLayout::SystemName);
}

// The system record written again, as the game writes it after an
// achievement: true once the device file has changed.
bool SaveSystemRecord(GameWorld& world) {
    const std::filesystem::path file = SystemFile(world);
    const auto before = std::filesystem::exists(file) ? std::filesystem::last_write_time(file)
                                                      : std::filesystem::file_time_type::min();
    std::this_thread::sleep_for(10ms);  // a later stamp than the last write
    CommonContext(world).Resolve<SystemDataEntity>()->Save();
    return world.StepUntil(
        [&] { return std::filesystem::exists(file) && std::filesystem::last_write_time(file) != before; }, 10s);
}

// A first start with the backend up, through the download prompt to the
// title, so the next start finds the content cached.
void FirstStartToTitle(GameWorld& world) {
    world.StartGame();
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(DownloadPrompt); }));
    ASSERT_TRUE(world.Tap(DownloadOk));
    ASSERT_TRUE(world.StepUntil([&] { return world.Game().TitleShown(); }));
}

TEST(Offline, AFirstStartWithTheBackendStoppedShowsTheDownloadErrorAndItsRetryGoesOnOnceTheBackendAnswers) {
    GameWorld world;
    world.Backend().Stop();
    log::Capture log;
    world.StartGame();

    // The login fails fast and the boot goes on to the question before the
    // first download; the download itself then fails.
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(DownloadPrompt) || world.Shown(ErrorPopup); }, 30s));
    EXPECT_GE(log.Count(log::Severity::Warning, "The cloud login failed"), 1);
    EXPECT_EQ(LoginNow(world), PlayFabLoginStatus::TryAgain);
    // Without a catalog there is no size to ask about: the error comes first.
    EXPECT_FALSE(world.Shown(DownloadPrompt));
    ASSERT_TRUE(world.Shown(ErrorPopup));
    LocalizeManager& localize = *world.Game().Project().Resolve<LocalizeManager>();
    EXPECT_EQ(world.TextAt(ErrorMessage),
              localize.GetText(LocalizeKey::FailToDownload) + localize.GetText(LocalizeKey::ContactUrl));
    EXPECT_GE(log.Count(log::Severity::Error, "Boot download failed"), 1);
    EXPECT_FALSE(world.Game().TitleShown());

    // A retry while the backend is still down fails again, and says so.
    ASSERT_TRUE(world.Tap(ErrorRetry));
    ASSERT_TRUE(world.StepUntil([&] { return !world.Shown(ErrorPopup); }, 5s));
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(ErrorPopup); }, 30s));
    EXPECT_FALSE(world.Game().TitleShown());

    const std::unique_ptr<testing::LocalBackendFixture> revived = Revive(world);
    // With the backend back, the retry reads the catalog, asks before the
    // download now that its size is known, downloads and shows the title.
    ASSERT_TRUE(world.Tap(ErrorRetry));
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(DownloadPrompt); }, 30s));
    EXPECT_NE(world.TextAt(DownloadPrompt + "/Panel/Message").find("MB"), std::string::npos);
    ASSERT_TRUE(world.Tap(DownloadOk));
    ASSERT_TRUE(world.StepUntil([&] { return world.Game().TitleShown(); }));
    EXPECT_TRUE(world.Shown(Title));
    EXPECT_FALSE(world.Shown(ErrorPopup));
    EXPECT_TRUE(std::filesystem::exists(
        DataFileLayout::ContentCacheDirectory(world.Game().DataDirectory().Path()) / "catalog.json"));
    EXPECT_EQ(LoginNow(world), PlayFabLoginStatus::Succeed);
    // The designer tables, missing at the start, come from the cloud at the
    // next retry, and are kept on the device for the next start.
    EXPECT_TRUE(Advance(world, [&] { return !revived->RequestsTo(CatalogItems).empty(); }, 15s));
    EXPECT_TRUE(world.StepUntil(
        [&] {
            return std::filesystem::exists(DataFileLayout::FileIn(
                DataFileLayout::GameDataDirectory(world.Game().DataDirectory().Path()), DataFileLayout::MasterDataName));
        },
        10s));
    // Play goes on a few seconds, so the calls that follow the tables have
    // their answers before the game ends.
    Advance(world, [] { return false; }, 5s);
}

TEST(Offline, ALaterStartWithTheBackendStoppedPlaysFromTheCacheWithDeviceSavesOnlyUntilTheBackendAnswers) {
    GameWorld world;
    FirstStartToTitle(world);
    world.EndGame();
    world.Backend().Stop();

    // The real program first, as a player starts it: headless, to its title.
    const GameWorld::Outcome run = world.RunProgram("--headless --until-title --frames 3000 --content '" +
                                                    (PackedContent() / "local").string() + "'");
    EXPECT_EQ(run.status, 0) << run.printed;
    EXPECT_NE(run.printed.find("The title screen is shown"), std::string::npos) << run.printed;

    // Then in-process, to look closer.
    world.StartGame();
    bool asked = false;
    bool failed = false;
    ASSERT_TRUE(world.StepUntil([&] {
        asked = asked || world.Shown(DownloadPrompt);
        failed = failed || world.Shown(ErrorPopup);
        return world.Game().TitleShown();
    }, 30s));
    EXPECT_FALSE(asked) << "the cached content was downloaded again";
    EXPECT_FALSE(failed);
    EXPECT_EQ(LoginNow(world), PlayFabLoginStatus::TryAgain);

    // Saved on the device only: nothing can reach the cloud.
    ASSERT_TRUE(SaveSystemRecord(world));
    EXPECT_GT(std::filesystem::file_size(SystemFile(world)), 0u);

    // Once the backend answers, the next fetch of the designer tables (every
    // 5 s) logs in, and the saves after it reach the cloud again.
    const std::unique_ptr<testing::LocalBackendFixture> revived = Revive(world);
    ASSERT_TRUE(Advance(world, [&] { return !revived->RequestsTo(Login).empty(); }, 15s));
    EXPECT_EQ(LoginNow(world), PlayFabLoginStatus::Succeed);
    EXPECT_TRUE(revived->RequestsTo(UpdateUserData).empty());
    ASSERT_TRUE(SaveSystemRecord(world));
    EXPECT_TRUE(world.StepUntil([&] { return !revived->RequestsTo(UpdateUserData).empty(); }, 10s));
    EXPECT_TRUE(world.Shown(Title));
}

TEST(Offline, WithoutANetworkTheBootHoldsAtTheNetworkPopupUntilARetryFindsIt) {
    GameWorld world;
    world.variables["VT_NETWORK"] = "offline";
    world.StartGame();
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(OfflinePopup); }, 30s));
    EXPECT_FALSE(world.Shown(DownloadPrompt));

    // Still offline: the retry asks again and the popup comes back.
    ASSERT_TRUE(world.Tap(OfflineRetry));
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(OfflinePopup); }, 10s));
    EXPECT_FALSE(Advance(world, [&] { return !world.Shown(OfflinePopup) || world.Game().TitleShown(); }, 2s));

    // The network is back: the retry goes on to the download and the title.
    auto network = std::dynamic_pointer_cast<DesktopNetworkReachability>(
        world.Game().Project().Resolve<INetworkReachability>());
    ASSERT_NE(network, nullptr);
    network->SetSetting("auto");
    ASSERT_TRUE(world.Tap(OfflineRetry));
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(DownloadPrompt); }, 30s));
    ASSERT_TRUE(world.Tap(DownloadOk));
    ASSERT_TRUE(world.StepUntil([&] { return world.Game().TitleShown(); }));
    EXPECT_EQ(LoginNow(world), PlayFabLoginStatus::Succeed);
}


}  // namespace
}  // namespace vt::e2e
