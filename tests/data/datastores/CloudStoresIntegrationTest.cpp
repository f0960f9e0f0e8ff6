// The four cloud stores with the landed repositories, against the in-process
// local backend and its fault modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>

#include <unistd.h>

#include "cloud/CloudClient.hpp"
#include "cloud/UserDataWriter.hpp"
#include "data/datastores/CloudUserRecords.hpp"
#include "data/datastores/LocalGameDataStore.hpp"
#include "data/datastores/LocalUserDataStore.hpp"
#include "data/datastores/PlayFabGameDataStore.hpp"
#include "data/datastores/PlayFabLoginDataStore.hpp"
#include "data/datastores/PlayFabScenarioDataStore.hpp"
#include "data/datastores/PlayFabUserDataStore.hpp"
#include "data/io/DataBank.hpp"
#include "data/io/DataFileLayout.hpp"
#include "data/json/JsonCollectionForms.hpp"
#include "data/repositories/CloudLoginRepository.hpp"
#include "data/repositories/GameDataRepository.hpp"
#include "data/repositories/SaveRepository.hpp"
#include "data/repositories/UserDataRepository.hpp"
#include "http/CurlHttpClient.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/net/LocalBackendFixture.hpp"
#include "support/net/PumpUntil.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The process id keeps test programs that run side by side apart, and the counter keeps calls
// within one program apart: two calls in process 812 give "device-812-0" and then "device-812-1".
std::string UniqueDevice(std::string_view label) {
    static std::atomic<int> counter{0};
    return std::string(label) + "-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
}

// Scene and date are fixed, so two calls with the same name and hp build equal records. The tests
// rely on this when they encode a second Save and compare it with the stored text.
SaveData Save(const std::string& name, int hp = 70) {
    SaveData data;
    data.PlayersName = name;
    data.SceneName = SceneName::Deck;
    data.Hp = hp;
    data.DateTime = "2025-06-01 10:00:00";
    return data;
}

// Every file under a folder with its content.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // recursive_directory_iterator throws on a folder that does not exist, so a folder nobody has
    // written yet counts as holding no files.
    if (!fs::exists(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            const auto bytes = storage::ReadWholeFile(entry.path());
            // Keys are relative to the folder, so two snapshots compare by file name and a test
            // can erase "System.dat" by its plain name.
            files[fs::relative(entry.path(), folder).string()] = {bytes.begin(), bytes.end()};
        }
    }
    return files;
}

// The game's cloud side, built as the shell will build it, on one device.
struct CloudSide {
    // Held by reference: the fixture has to outlive this object, whose destructor still flushes
    // writes. The tests therefore declare the backend first.
    testing::LocalBackendFixture& backend;
    // Declaration order matters from here on. http takes the scheduler, client takes both, writer
    // takes the client, and the stores take these in turn, so each member must stand below the
    // ones it is built from.
    tasks::ManualFrameScheduler scheduler;
    storage::TemporaryDataDirectory directory;
    // Stands for the platform's answer. The login store's callback reads this field when it is
    // called, so a test can assign it later to make the platform answer another id.
    std::string deviceId;
    http::CurlHttpClient http{scheduler};
    cloud::CloudClient client{http, scheduler, settings::CloudSettings{backend.BaseUrl(), "LOCAL"}};
    cloud::UserDataWriter writer{client, scheduler};
    // The callback captures this, so a CloudSide has to stay at the address where it was built.
    std::shared_ptr<PlayFabLoginDataStore> login = std::make_shared<PlayFabLoginDataStore>(
        directory, scheduler, client,
        [this] { return cloud::DeviceLogin{settings::Secret(deviceId), "Desktop", "Linux"}; });
    std::shared_ptr<PlayFabUserDataStore> user =
        std::make_shared<PlayFabUserDataStore>(client, writer);
    std::shared_ptr<PlayFabScenarioDataStore> scenario =
        std::make_shared<PlayFabScenarioDataStore>(client, writer, scheduler);
    std::shared_ptr<PlayFabGameDataStore> game = std::make_shared<PlayFabGameDataStore>(client);
    std::shared_ptr<LocalUserDataStore> localUser =
        std::make_shared<LocalUserDataStore>(directory, scheduler);

    // An empty device name gets a generated one, so tests do not share a player unless they name
    // the id themselves. The login store and the local store are initialized here, before a test
    // can use them.
    explicit CloudSide(testing::LocalBackendFixture& backend_, std::string device = {})
        : backend(backend_), deviceId(device.empty() ? UniqueDevice("device") : device) {
        login->Initialize();
        localUser->Initialize();
    }
    // The body runs before members are destroyed, so the flush can still pump the scheduler and
    // use the client and writer. Whatever it logs or sends happens here, inside the lifetime of an
    // outer log capture.
    ~CloudSide() { Pump(writer.FlushAsync(0s)); }

    template <typename T>
    T Pump(tasks::Task<T> task) {
        // A non-fatal check, because ASSERT_TRUE cannot be used in a function that returns a
        // value. A task that does not finish is recorded as a failure before its result is asked
        // for.
        EXPECT_TRUE(testing::PumpUntil(scheduler, task));
        return task.Result();
    }
    // Like Pump, but while nothing is on the wire the frame clock runs ahead, so
    // the waits between attempts take no real time.
    template <typename T>
    T PumpFast(tasks::Task<T> task) {
        // Each round waits until the task is done or no request is in flight, then moves the frame
        // clock by 100 ms, which lets a waiting retry start and put the next request on the wire.
        // The cap of 6000 rounds allows 600 seconds of frame time, so a task that never ends
        // cannot hang the test.
        for (int i = 0; i < 6000 && !task.IsCompleted(); ++i) {
            EXPECT_TRUE(testing::PumpWhile(
                scheduler, [&] { return task.IsCompleted() || http.InFlight() == 0; }));
            if (!task.IsCompleted()) {
                scheduler.Advance(100ms, 100ms);
            }
        }
        return task.Result();
    }
    // Needed after saves through the stores and repositories, whose tasks can complete while the
    // writer still has values to send. The clock is not pushed ahead here, unlike in Settle.
    void PumpIdle() {
        EXPECT_TRUE(testing::PumpWhile(scheduler, [this] { return writer.Busy() == 0; }));
    }
    // Like PumpIdle, but while nothing is on the wire the frame clock runs ahead
    // of real time, so the writer's pacing waits take no real time.
    void Settle() {
        // At most 600 steps of 100 ms, so 60 seconds of frame time. The check after the loop tells
        // a writer that ran dry from one that was still busy when the steps ran out.
        for (int i = 0; i < 600 && writer.Busy() > 0; ++i) {
            EXPECT_TRUE(testing::PumpWhile(scheduler, [this] { return http.InFlight() == 0; }));
            scheduler.Advance(100ms, 100ms);
        }
        EXPECT_EQ(writer.Busy(), 0u);
    }
    fs::path DeviceIdFile() const {
        return DataFileLayout::FileIn(DataFileLayout::GameDataDirectory(directory.Path()),
                                      DataFileLayout::DeviceIdName);
    }
    // The player's data as the backend holds it.
    std::map<std::string, std::string> Cloud() {
        // Reads the backend's store directly instead of sending a request, so the request counts
        // stay as the test left them. A device without a player gives an empty map, on which at()
        // throws. The lookup uses the current deviceId, which matters once a test has reassigned
        // it.
        std::map<std::string, std::string> values;
        if (auto data = backend.Backend().Store().UserDataOfDevice(deviceId)) {
            for (auto& [key, value] : data->values) {
                values[key] = value.value;
            }
        }
        return values;
    }
    std::size_t Updates(const std::string& key) {
        std::size_t count = 0;
        for (const auto& record : backend.RequestsTo("/Client/UpdateUserData")) {
            // The whole key list has to equal the key, so a request that carried other keys as
            // well is not counted. The status is not looked at: dropped and refused attempts count
            // too.
            count += record.keys == key ? 1 : 0;
        }
        return count;
    }
};

// The id has to be on disk before the login is known to work. Otherwise a failed first start could
// come back with a different id and the player would end up with a second account.
TEST(CloudStores, AFirstStartWithTheBackendDownStoresTheIdAndKeepsIt) {
    testing::LocalBackendFixture backend;
    // Stopped before CloudSide exists, so no request of this test can reach a running backend.
    backend.Stop();
    CloudSide side(backend);
    const std::string firstId = side.deviceId;
    EXPECT_TRUE(side.Pump(side.login->IsFirstTimeAsync()));
    EXPECT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::TryAgain);
    EXPECT_EQ(DataBank::Read<std::string>(side.DeviceIdFile()), firstId);
    // The failed login has already stored the id, and that ends the first start; success is not
    // required.
    EXPECT_FALSE(side.Pump(side.login->IsFirstTimeAsync()));

    // The platform answering another id later changes nothing: the stored one is sent.
    side.deviceId = "another-id";
    EXPECT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::TryAgain);
    EXPECT_EQ(DataBank::Read<std::string>(side.DeviceIdFile()), firstId);
    // With no backend to ask, the maintenance check gives an empty notice, the same answer as when
    // there is no maintenance, and does not fail.
    EXPECT_EQ(side.Pump(side.login->CheckMaintenanceAsync()), std::string());
}

TEST(CloudStores, ARetriedLoginSendsTheStoredIdAndTwoCallersShareOneAttempt) {
    testing::LocalBackendFixture backend;
    // The single 503 meets the first login only, so the id is stored by a failed attempt and the
    // next attempt goes through.
    backend.SetFaults(R"({"rules":[{"path":"/Client/LoginWithAndroidDeviceID","times":1,"status":503}]})");
    CloudSide side(backend);
    const std::string firstId = side.deviceId;
    EXPECT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::TryAgain);
    side.deviceId = "another-id";

    // Both calls are made before the scheduler is pumped, so the second one finds the first still
    // running and joins it.
    auto one = side.login->LoginAsync();
    auto two = side.login->LoginAsync();
    EXPECT_EQ(side.Pump(std::move(one)), PlayFabLoginStatus::Succeed);
    EXPECT_EQ(side.Pump(std::move(two)), PlayFabLoginStatus::Succeed);
    // One refused request and one shared by both callers. Separate attempts would have made three.
    EXPECT_EQ(backend.RequestsTo("/Client/LoginWithAndroidDeviceID").size(), 2u);
    // The account belongs to the id stored by the first attempt, although the platform already
    // answered "another-id" when the login succeeded.
    EXPECT_TRUE(backend.Backend().Store().UserDataOfDevice(firstId).has_value());
    EXPECT_FALSE(backend.Backend().Store().UserDataOfDevice("another-id").has_value());
    // Logged in, later calls answer at once.
    EXPECT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
    EXPECT_EQ(backend.RequestsTo("/Client/LoginWithAndroidDeviceID").size(), 2u);
}

TEST(CloudStores, TheLoginRepositoryAnswersTheBackendsMaintenanceNotice) {
    testing::LocalBackendFixture backend;
    CloudSide side(backend);
    CloudLoginRepository repository(side.login);
    EXPECT_TRUE(side.Pump(repository.IsFirstTimeAsync()));
    EXPECT_EQ(side.Pump(repository.CheckMaintenanceAsync()), "");
    // The maintenance check is the only call since the first question, so it is what ended the
    // first start; no LoginAsync is made here.
    EXPECT_FALSE(side.Pump(repository.IsFirstTimeAsync()));
    // Set after a check that found nothing: the next check has to ask the backend again and not
    // repeat its earlier empty answer.
    backend.Backend().Store().SetTitleData("MaintenanceInfo", "Back at 15:00");
    EXPECT_EQ(side.Pump(repository.CheckMaintenanceAsync()), "Back at 15:00");
    repository.Dispose();
}

TEST(CloudStores, AFailedLoginIsLoggedWithTheBackendsErrorObject) {
    // The backend serves title "OTHER" while CloudSide configures its client with "LOCAL", so the
    // login is refused for its title id.
    testing::LocalBackendFixture backend([](backend::BackendOptions& options) {
        options.title = "OTHER";
    });
    CloudSide side(backend);
    log::Capture capture;
    EXPECT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::TryAgain);
    const auto warnings = capture.Messages(log::Severity::Warning);
    // Fatal, because the checks below index warnings[0].
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("InvalidTitleId\n{\n")) << warnings[0];
    EXPECT_NE(warnings[0].find("\"TitleId\""), std::string::npos) << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with(" 400 BadRequest")) << warnings[0];
    EXPECT_NE(warnings[0].find("\nInvalid title id.\nvt-"), std::string::npos) << warnings[0];
}

// An unreadable cloud must not look like an empty one. If it did, the merge could treat missing
// cloud records as the player's real state and change the device's files.
TEST(CloudStores, AGarbledOrFailedReadIsUnavailableAndTheMergeWritesNothing) {
    const struct {
        const char* name;
        const char* faults;
    } cases[] = {
        {"garbage", R"({"rules":[{"path":"/Client/GetUserData","garbage":true}]})"},
        {"short", R"({"rules":[{"path":"/Client/GetUserData","short":20}]})"},
        {"500 on every attempt", R"({"rules":[{"path":"/Client/GetUserData","status":500}]})"},
    };
    // Each case gets its own backend and device, so neither faults nor saves carry over to the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LocalBackendFixture backend;
        CloudSide side(backend);
        // The cloud holds a save the device lacks, and the device one of its own.
        ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
        ASSERT_EQ(side.Pump(side.writer.WriteAsync("4", CloudUserRecords::Encode(Save("Cloud")))),
                  cloud::WriteOutcome::Stored);
        side.Pump(side.localUser->SendDataAsync(2, {Save("Device"), EventSaveData()}));
        const auto before = FilesIn(side.directory.Path() / "SaveData");

        // Set only after the login, the cloud write and the snapshot, so the read alone meets the
        // fault.
        backend.SetFaults(c.faults);
        // nullopt says that nothing is known about the cloud, which differs from a table whose
        // slots are all empty. PumpFast skips the waits between the repeated attempts.
        EXPECT_EQ(side.PumpFast(side.user->GetAllDataAsync()), std::nullopt);

        UserDataRepository repository(side.login, side.user, side.localUser);
        std::optional<SlotTable> published;
        auto subscription = repository.DataObservable().Subscribe(
            [&published](const SlotTable& table) { published = table; });
        side.PumpFast(repository.FetchDataAsync());
        // A table is published even though the cloud read failed: slot 2 comes from the device,
        // and slot 4, which only the cloud holds, stays empty.
        ASSERT_TRUE(published.has_value());
        EXPECT_TRUE(published->at(4).first.IsEmpty());
        EXPECT_EQ(published->at(2).first.PlayersName, "Device");
        // Only this snapshot is trimmed, so the comparison also relies on there being no
        // System.dat in the earlier one: up to that point the test has stored no system record.
        auto after = FilesIn(side.directory.Path() / "SaveData");
        after.erase("System.dat");  // the merge stores the system record it chose
        EXPECT_EQ(after, before);
    }
}

// The counterpart of the failed read: with the cloud readable, the same kind of save in slot 4
// reaches both the published table and the device's own file.
TEST(CloudStores, TheMergeTakesACloudSlotTheDeviceLacks) {
    testing::LocalBackendFixture backend;
    CloudSide side(backend);
    ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
    ASSERT_EQ(side.Pump(side.writer.WriteAsync("4", CloudUserRecords::Encode(Save("Cloud")))),
              cloud::WriteOutcome::Stored);
    UserDataRepository repository(side.login, side.user, side.localUser);
    std::optional<SlotTable> published;
    auto subscription = repository.DataObservable().Subscribe(
        [&published](const SlotTable& table) { published = table; });
    side.Pump(repository.FetchDataAsync());
    ASSERT_TRUE(published.has_value());
    EXPECT_EQ(published->at(4).first.PlayersName, "Cloud");
    // The published table alone would not show this: the slot taken from the cloud must also be
    // written to disk, where it is found without a connection.
    EXPECT_TRUE(fs::exists(DataFileLayout::SlotFile(side.directory.Path() / "SaveData", 4)));
}

TEST(CloudStores, ThrottledWritesAreStoredOnceWithTheFinalValue) {
    testing::LocalBackendFixture backend;
    // The first two updates are refused, whichever keys they carry; a save sends its slot and its
    // event snapshot under separate keys.
    backend.SetFaults(
        R"({"rules":[{"path":"/Client/UpdateUserData","times":2,"status":429,"retryAfter":1}]})");
    CloudSide side(backend);
    ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
    SaveRepository repository(side.user, side.localUser);
    side.Pump(repository.CloudSaveDataAsync(3, Save("first"), EventSaveData()));
    side.Pump(repository.CloudSaveDataAsync(3, Save("final"), EventSaveData()));
    side.PumpIdle();
    EXPECT_EQ(side.Cloud().at("3"), CloudUserRecords::Encode(Save("final")));
    std::size_t stored = 0;
    for (const auto& record : backend.RequestsTo("/Client/UpdateUserData")) {
        // Refused attempts are left out. A single accepted request for key 3, together with the
        // final value in the cloud, shows that "first" was never stored on the way.
        stored += record.keys == "3" && record.status == 200 ? 1 : 0;
    }
    EXPECT_EQ(stored, 1u);
}

TEST(CloudStores, AnOldWriteRetriedAfterANewerOneNeverOverwritesIt) {
    testing::LocalBackendFixture backend;
    CloudSide side(backend);
    ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
    // Set after the login, so the one dropped request is the write of the old value.
    backend.SetFaults(R"({"rules":[{"path":"/Client/UpdateUserData","times":1,"drop":true}]})");
    auto old = side.writer.WriteAsync("1", CloudUserRecords::Encode(Save("old")));
    // Waits until the backend has logged the old write. Only then is the newer one queued, so it
    // arrives while the first is already on its way and cannot simply replace it in the queue.
    EXPECT_TRUE(testing::PumpWhile(side.scheduler, [&] { return side.Updates("1") == 1; }));
    auto newer = side.writer.WriteAsync("1", CloudUserRecords::Encode(Save("newer")));
    EXPECT_EQ(side.Pump(std::move(newer)), cloud::WriteOutcome::Stored);
    // The old write's task still completes, and its outcome tells the caller that a newer value
    // took its place. Waiting on it therefore does not hang.
    EXPECT_EQ(side.Pump(std::move(old)), cloud::WriteOutcome::Superseded);
    side.PumpIdle();
    EXPECT_EQ(side.Cloud().at("1"), CloudUserRecords::Encode(Save("newer")));
    // The dropped attempt and the newer value make two. A third request would mean the old value
    // had been sent again.
    EXPECT_EQ(side.Updates("1"), 2u);
}

TEST(CloudStores, AnExpiredSessionLogsInOnceMoreAndTheCallSucceeds) {
    testing::LocalBackendFixture backend;
    CloudSide side(backend);
    ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
    // The client still holds its ticket and believes it is logged in, so it learns of the expiry
    // only from the refusal of its next call.
    backend.Backend().Store().ExpireSessions();
    EXPECT_NE(side.Pump(side.user->GetAllDataAsync()), std::nullopt);
    // The first login plus exactly one renewal; the caller sees neither the refusal nor the second
    // login.
    EXPECT_EQ(backend.RequestsTo("/Client/LoginWithAndroidDeviceID").size(), 2u);
    EXPECT_EQ(side.login->Status(), PlayFabLoginStatus::Succeed);
}

TEST(CloudStores, WritesAreSkippedOfflineAndOversizedValuesNeverLeave) {
    testing::LocalBackendFixture backend;
    CloudSide side(backend);
    side.Pump(side.user->SendDataAsync(0, Save("offline")));
    side.Pump(side.scenario->SaveAsync(0, {1, 2, 3}));
    // Nothing is queued for later either: without a login the writes are given up at once, and
    // their tasks still complete.
    EXPECT_EQ(side.writer.Busy(), 0u);
    EXPECT_TRUE(backend.RequestsTo("/Client/UpdateUserData").empty());

    ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
    log::Capture capture;
    SaveData large = Save("large");
    // The encoded record is longer than these 300,001 characters, since the JSON around the name
    // comes on top.
    large.PlayersName = std::string(300'001, 'n');
    side.Pump(side.user->SendDataAsync(5, large));
    side.PumpIdle();
    // The log has been empty since the start, so this covers the writes made offline as well as
    // the oversized one, which is turned away on the device and leaves only a warning.
    EXPECT_TRUE(backend.RequestsTo("/Client/UpdateUserData").empty());
    EXPECT_EQ(capture.Count(log::Severity::Warning, "key 5"), 1);
}

// Each round writes three keys: the slot, its event snapshot and the scenario bytes. Thirty rounds
// make 90 values, and at 33 ms a frame they span 990 ms of frame time.
TEST(CloudStores, ThirtySavesOfOneSlotInASecondCoalesce) {
    // The frame clock runs ahead of real time below; the backend's own limit,
    // which counts real time, must not mistake that for a burst.
    testing::LocalBackendFixture backend([](backend::BackendOptions& options) {
        options.userDataRate = backend::BackendOptions::ParseRate("1000/15s");
    });
    CloudSide side(backend);
    ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
    SaveRepository repository(side.user, side.localUser);
    for (int i = 0; i < 30; ++i) {
        side.Pump(repository.CloudSaveDataAsync(1, Save("save", i), EventSaveData()));
        side.Pump(side.scenario->SaveAsync(1, {static_cast<std::uint8_t>(i)}));
        side.scheduler.StepFrame(33ms);
    }
    side.Settle();
    const auto cloud = side.Cloud();
    // The loop's last round is 29, so hp 29 and the scenario byte 29 mark the newest values.
    // Coalescing may skip any value except the last one of each key.
    EXPECT_EQ(cloud.at("1"), CloudUserRecords::Encode(Save("save", 29)));
    EXPECT_EQ(cloud.at("Scenario_1"), CloudUserRecords::Encode(ScenarioParamBytes{29}));
    EXPECT_EQ(cloud.at("Event_1"), CloudUserRecords::Encode(EventSaveData()));
    // Ten go at once, the pacing holds the rest, and each key's newest value
    // replaces the older ones waiting.
    EXPECT_LE(backend.RequestsTo("/Client/UpdateUserData").size(), 16u);
}

TEST(CloudStores, TheScenarioReadWaitsForALoginAtMostThirtySeconds) {
    testing::LocalBackendFixture backend;
    CloudSide side(backend);
    // Started without a login and without pumping, so the only thing that can end it is the wait
    // running out.
    auto load = side.scenario->LoadAllAsync();
    side.scheduler.SetTimeScale(0);  // real time, not game time
    side.scheduler.Advance(29'900ms);
    EXPECT_FALSE(load.IsCompleted());
    // Brings the total from 29.9 to 30.1 seconds, just across the limit.
    side.scheduler.Advance(200ms);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(load.Result(), std::nullopt);
    // A wait that runs out gives up without sending a read that has no session.
    EXPECT_TRUE(backend.RequestsTo("/Client/GetUserData").empty());

    ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
    ASSERT_EQ(side.Pump(side.writer.WriteAsync("Scenario_2",
                                               CloudUserRecords::Encode(ScenarioParamBytes{7, 8}))),
              cloud::WriteOutcome::Stored);
    const auto params = side.Pump(side.scenario->LoadAllAsync());
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(params->at(2), (ScenarioParamBytes{7, 8}));
    // A slot without a stored key reads as empty bytes, while a read that could not be made gives
    // no table at all.
    EXPECT_TRUE(params->at(0).empty());
}

TEST(CloudStores, TheCatalogBecomesTheDesignerTablesAndIsCached) {
    // The second argument fills the backend's catalog, one item for each table name with the
    // table's JSON text.
    testing::LocalBackendFixture backend({}, {{"EndingInfo", R"([{"a":1}])"}, {"EventCondition", "[]"}});
    CloudSide side(backend);
    ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
    const auto tables = side.Pump(side.game->GetDataAsync());
    ASSERT_TRUE(tables.has_value());
    EXPECT_EQ(tables->at("EndingInfo"), R"([{"a":1}])");
    EXPECT_EQ(tables->size(), 2u);

    // The good read above must not hide this failure: an unreadable catalog gives no tables, not
    // the ones fetched before.
    backend.SetFaults(R"({"rules":[{"path":"/Client/GetCatalogItems","garbage":true}]})");
    EXPECT_EQ(side.Pump(side.game->GetDataAsync()), std::nullopt);
}

TEST(CloudStores, NoSecretReachesTheLogOrTheBackendsRequestLog) {
    testing::LocalBackendFixture backend;
    // Declared ahead of CloudSide, so it also records what construction and the final flush log.
    // The inner scope ends CloudSide before the entries are checked, while the backend stays alive
    // for its tickets and request log.
    log::Capture capture;
    {
        CloudSide side(backend, "DEVICE-ID-SECRET-4711");
        ASSERT_EQ(side.Pump(side.login->LoginAsync()), PlayFabLoginStatus::Succeed);
        SaveRepository repository(side.user, side.localUser);
        side.Pump(repository.CloudSaveDataAsync(3, Save("s"), EventSaveData()));
        side.Pump(side.scenario->SaveAsync(3, {1}));
        side.PumpIdle();
        // An expired session, a refused login and failed calls log their warnings.
        backend.Backend().Store().ExpireSessions();
        // With the session expired and the new login refused as well, the read cannot recover and
        // has to end in nullopt.
        backend.SetFaults(R"({"rules":[{"path":"/Client/LoginWithAndroidDeviceID","status":400},
                                       {"path":"/Client/GetUserData","status":500}]})");
        EXPECT_EQ(side.PumpFast(side.user->GetAllDataAsync()), std::nullopt);
        backend.SetFaults(R"({"rules":[{"path":"/Client/*","drop":true}]})");
        side.Pump(side.user->SendSystemDataAsync(SystemData()));
        side.Settle();
    }
    const std::vector<std::string> tickets = backend.Backend().Store().SessionTickets();
    // Without tickets the search below would look for the device id alone and pass without having
    // tested anything about sessions.
    ASSERT_FALSE(tickets.empty());
    // Proves that the failures above did log something; an empty log would pass the search too.
    EXPECT_GT(capture.Count(log::Severity::Warning), 3);
    // Only the first 16 characters of a ticket are looked for, so a ticket that was cut short in a
    // message is still found.
    const auto holdsSecret = [&tickets](const std::string& text) {
        if (text.find("DEVICE-ID-SECRET-4711") != std::string::npos) {
            return true;
        }
        return std::any_of(tickets.begin(), tickets.end(), [&text](const std::string& ticket) {
            return text.find(ticket.substr(0, 16)) != std::string::npos;
        });
    };
    for (const auto& entry : capture.Entries()) {
        EXPECT_FALSE(holdsSecret(entry.message)) << entry.message;
    }
    for (const auto& record : backend.Requests()) {
        // Joins the logged fields with spaces so that one search covers them all and a failure
        // prints the whole entry.
        const std::string line = record.method + " " + record.path + " " + record.fault + " " +
                                 record.player + " " + record.keys;
        EXPECT_FALSE(holdsSecret(line)) << line;
    }
}

}  // namespace
}  // namespace vt
