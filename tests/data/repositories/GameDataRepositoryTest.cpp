/*
 * Checks the order in which GameDataRepository logs in, fetches the designer tables, publishes
 * them and writes the cache, and what it signals when a step fails. The first fixture uses fake
 * stores whose answers a test queues ahead or completes by hand, and records published events in
 * one list so that their order can be compared. The second joins the real file cache to the real
 * table repositories, to show that tables the game cannot read never displace good ones. In both,
 * a failed fetch ends normally: the failure shows in the observable and the log, not as an
 * exception from the task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SampleDesignerTables.hpp"
#include "data/datastores/LocalGameDataStore.hpp"
#include "data/repositories/GameDataRepository.hpp"
#include "data/repositories/ports/ICloudGameDataStore.hpp"
#include "data/repositories/ports/ICloudLoginDataStore.hpp"
#include "data/repositories/ports/ILocalGameDataStore.hpp"
#include "log/Log.hpp"
#include "rx/Subject.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/FakeCalls.hpp"

namespace vt {
namespace {

using fakes::TaskCalls;
using log::Severity;

// Leaves the moment of each answer to the test, so a login can be held open while the test looks
// at what the fetch has done so far.
class FakeCloudLoginDataStore final : public ICloudLoginDataStore {
public:
    rx::Subject<std::string> FailedLoginSubject;
    TaskCalls<std::optional<std::string>> CheckMaintenanceAsyncCalls;
    TaskCalls<bool> IsFirstTimeAsyncCalls;
    TaskCalls<PlayFabLoginStatus> LoginAsyncCalls;

    rx::Observable<std::string> FailedLoginObservable() override {
        return FailedLoginSubject.AsObservable();
    }
    tasks::Task<std::optional<std::string>> CheckMaintenanceAsync() override {
        return CheckMaintenanceAsyncCalls.Invoke();
    }
    tasks::Task<bool> IsFirstTimeAsync() override { return IsFirstTimeAsyncCalls.Invoke(); }
    tasks::Task<PlayFabLoginStatus> LoginAsync() override { return LoginAsyncCalls.Invoke(); }
};

class FakeCloudGameDataStore final : public ICloudGameDataStore {
public:
    TaskCalls<std::optional<MasterData>> GetDataAsyncCalls;

    tasks::Task<std::optional<MasterData>> GetDataAsync() override {
        return GetDataAsyncCalls.Invoke();
    }
};

class FakeLocalGameDataStore final : public ILocalGameDataStore {
public:
    TaskCalls<std::optional<MasterData>> GetDataAsyncCalls;
    TaskCalls<void, MasterData> SendDataAsyncCalls;

    tasks::Task<std::optional<MasterData>> GetDataAsync() override {
        return GetDataAsyncCalls.Invoke();
    }
    tasks::Task<> SendDataAsync(MasterData data) override {
        return SendDataAsyncCalls.Invoke(std::move(data));
    }
};

// The tag marks where a set came from: Tables("cloud") shows up in the published list as
// "data:cloud".
MasterData Tables(const std::string& tag) {
    return {{"EventCondition", "[]"}, {"Tag", tag}};
}

// Records what the fetch published, in order: "data:<tag>" and "failed".
class GameDataRepositoryTest : public ::testing::Test {
protected:
    // Subscribes before any fetch starts, since the tests expect to see every event of the fetch.
    GameDataRepositoryTest() {
        _subscriptions.push_back(
            _repository.DataObservable().Subscribe([this](const MasterData& data) {
                _published.push_back("data:" + data.at("Tag"));
                // Notes how many cache writes had been asked for at this moment; 0 proves that
                // publishing came first.
                _cacheWritesWhenPublished.push_back(_local->SendDataAsyncCalls.Count());
                // Throws after recording, so a rejected set still appears in the list as
                // "data:<tag>".
                if (_rejectTables) {
                    throw std::invalid_argument("a table the game cannot use");
                }
            }));
        _subscriptions.push_back(_repository.FailedObservable().Subscribe(
            [this](rx::Unit) { _published.push_back("failed"); }));
    }

    // Runs one fetch to its end; every store answers at once unless a test said otherwise.
    void Fetch() {
        // Meant for fetches whose answers are all arranged beforehand. A test that completes or
        // fails a call by hand has to start the fetch itself, because this helper demands a
        // finished task.
        auto fetch = _repository.FetchDataAsync();
        ASSERT_TRUE(fetch.IsCompleted());
        EXPECT_NO_THROW(fetch.Result());
    }

    std::shared_ptr<FakeCloudLoginDataStore> _login = std::make_shared<FakeCloudLoginDataStore>();
    std::shared_ptr<FakeCloudGameDataStore> _cloud = std::make_shared<FakeCloudGameDataStore>();
    std::shared_ptr<FakeLocalGameDataStore> _local = std::make_shared<FakeLocalGameDataStore>();
    // Built from the three stores, so they must stay declared above it.
    GameDataRepository _repository{_login, _cloud, _local};
    std::vector<rx::Subscription> _subscriptions;
    std::vector<std::string> _published;
    std::vector<std::size_t> _cacheWritesWhenPublished;
    bool _rejectTables = false;
    // Collects for the whole test, so counts add up over several fetches.
    log::Capture _log;
};

TEST_F(GameDataRepositoryTest, LoggedInTheCatalogIsPublishedAndThenCached) {
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::Succeed);
    _cloud->GetDataAsyncCalls.Enqueue(Tables("cloud"));
    _local->SendDataAsyncCalls.CompleteAtOnce();
    Fetch();
    EXPECT_EQ(_published, std::vector<std::string>{"data:cloud"});
    // One publication, with no cache write before it. Writing first would store tables that a
    // subscriber might still reject.
    EXPECT_EQ(_cacheWritesWhenPublished, std::vector<std::size_t>{0});
    ASSERT_EQ(_local->SendDataAsyncCalls.Count(), 1u);
    EXPECT_EQ(_local->SendDataAsyncCalls.Last(), Tables("cloud"));
    EXPECT_TRUE(_local->GetDataAsyncCalls.Empty());
    EXPECT_EQ(_log.Count(Severity::Warning), 0);
}

TEST_F(GameDataRepositoryTest, OfflineWithACacheTheFailureComesOnceThenTheCachedTables) {
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::TryAgain);
    _local->GetDataAsyncCalls.Enqueue(Tables("cache"));
    Fetch();
    // The failure is signalled before the cache is used, so a listener must expect usable tables
    // to follow a "failed".
    EXPECT_EQ(_published, (std::vector<std::string>{"failed", "data:cache"}));
    EXPECT_TRUE(_cloud->GetDataAsyncCalls.Empty());
    // Tables that came from the cache are not written back to it.
    EXPECT_TRUE(_local->SendDataAsyncCalls.Empty());
    EXPECT_EQ(_log.Count(Severity::Warning), 0);
}

TEST_F(GameDataRepositoryTest, OfflineWithoutACacheOnlyTheFailureIsSignalled) {
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::TryAgain);
    auto fetch = _repository.FetchDataAsync();
    // The fetch is already waiting for the cache read, and failing that read runs the fetch to its
    // end.
    _local->GetDataAsyncCalls.Fail(std::make_exception_ptr(MissingCacheError("no cache file")));
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_NO_THROW(fetch.Result());
    // The login failure was signalled before the read, and the missing cache adds a warning but no
    // second signal.
    EXPECT_EQ(_published, std::vector<std::string>{"failed"});
    EXPECT_EQ(_log.Count(Severity::Warning, "no cache file"), 1);
}

TEST_F(GameDataRepositoryTest, NoTablesAtAllIsOneWarnedFailure) {
    // Queues answers for two fetches: the first logs in and finds neither catalog nor cache, the
    // second is offline with an empty cache. Each should give one "failed" and one warning.
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::Succeed);
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::TryAgain);
    _cloud->GetDataAsyncCalls.Enqueue(std::nullopt);
    _local->GetDataAsyncCalls.Enqueue(std::nullopt);
    _local->GetDataAsyncCalls.Enqueue(std::nullopt);
    Fetch();
    Fetch();
    EXPECT_EQ(_published, (std::vector<std::string>{"failed", "failed"}));
    EXPECT_TRUE(_local->SendDataAsyncCalls.Empty());
    EXPECT_EQ(_log.Count(Severity::Warning), 2);
}

// Logged in, but the catalog brought nothing (a server error, a garbled
// answer): the retry is signalled as when offline and the cached tables stand
// in meanwhile, unchanged; without a cache only the failure comes.
TEST_F(GameDataRepositoryTest, LoggedInWithoutACatalogTheCachedTablesStandIn) {
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::Succeed);
    _cloud->GetDataAsyncCalls.Enqueue(std::nullopt);
    _local->GetDataAsyncCalls.Enqueue(Tables("cache"));
    Fetch();
    EXPECT_EQ(_published, (std::vector<std::string>{"failed", "data:cache"}));
    EXPECT_TRUE(_local->SendDataAsyncCalls.Empty());
    EXPECT_EQ(_log.Count(Severity::Warning, "the cloud catalog brought no designer tables"), 1);

    // Clears the published events but not the log, so the warning count at the end covers both
    // fetches.
    _published.clear();
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::Succeed);
    _cloud->GetDataAsyncCalls.Enqueue(std::nullopt);
    auto fetch = _repository.FetchDataAsync();
    _local->GetDataAsyncCalls.Fail(std::make_exception_ptr(MissingCacheError("no cache file")));
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_NO_THROW(fetch.Result());
    EXPECT_EQ(_published, std::vector<std::string>{"failed"});
    // One warning came from the first fetch, which leaves one for the second: the missing cache is
    // not warned about on top of the missing catalog.
    EXPECT_EQ(_log.Count(Severity::Warning), 2);
}

TEST_F(GameDataRepositoryTest, TablesASubscriberRejectsAreNotCachedAndFailOnce) {
    _rejectTables = true;
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::Succeed);
    _cloud->GetDataAsyncCalls.Enqueue(Tables("cloud"));
    // Lets an unwanted write finish at once, so it would show up in the check below instead of
    // leaving the fetch waiting.
    _local->SendDataAsyncCalls.CompleteAtOnce();
    Fetch();
    // The subscriber's exception comes back into the fetch, which then skips the cache write and
    // signals the failure.
    EXPECT_EQ(_published, (std::vector<std::string>{"data:cloud", "failed"}));
    EXPECT_TRUE(_local->SendDataAsyncCalls.Empty());
    EXPECT_EQ(_log.Count(Severity::Warning, "a table the game cannot use"), 1);
}

TEST_F(GameDataRepositoryTest, OfflineARejectedCacheDoesNotSignalASecondFailure) {
    _rejectTables = true;
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::TryAgain);
    _local->GetDataAsyncCalls.Enqueue(Tables("cache"));
    Fetch();
    // Being offline was already signalled, so the rejection is only logged. When logged in, the
    // same rejection is the first failure and does get a signal.
    EXPECT_EQ(_published, (std::vector<std::string>{"failed", "data:cache"}));
    EXPECT_EQ(_log.Count(Severity::Warning, "a table the game cannot use"), 1);
}

TEST_F(GameDataRepositoryTest, AFailedCacheWriteIsOneWarnedFailure) {
    _login->LoginAsyncCalls.Enqueue(PlayFabLoginStatus::Succeed);
    _cloud->GetDataAsyncCalls.Enqueue(Tables("cloud"));
    auto fetch = _repository.FetchDataAsync();
    _local->SendDataAsyncCalls.Fail(std::make_exception_ptr(std::runtime_error("disk full")));
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_NO_THROW(fetch.Result());
    // The tables were handed over before the write failed, so subscribers keep them even though
    // "failed" follows.
    EXPECT_EQ(_published, (std::vector<std::string>{"data:cloud", "failed"}));
    EXPECT_EQ(_log.Count(Severity::Warning, "disk full"), 1);
}

TEST_F(GameDataRepositoryTest, TheFetchWaitsForTheLogin) {
    auto fetch = _repository.FetchDataAsync();
    EXPECT_FALSE(fetch.IsCompleted());
    EXPECT_TRUE(_cloud->GetDataAsyncCalls.Empty());
    // The later answers are queued before the login completes, because completing it runs the rest
    // of the fetch straight away.
    _cloud->GetDataAsyncCalls.Enqueue(Tables("cloud"));
    _local->SendDataAsyncCalls.CompleteAtOnce();
    _login->LoginAsyncCalls.Complete(PlayFabLoginStatus::Succeed);
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(_published, std::vector<std::string>{"data:cloud"});
}

// The real cache and the real table repositories, wired as the start-up wires them.
class GameDataRepositoryCacheTest : public ::testing::Test {
protected:
    GameDataRepositoryCacheTest() {
        _cache->Initialize();
        // An exception from SetData travels back through the publication into the fetch, and that
        // is what keeps a broken catalog out of the cache.
        _subscription = _repository.DataObservable().Subscribe(
            [this](const MasterData& data) { _tables.SetData(data); });
    }

    void Fetch(PlayFabLoginStatus status) {
        _login->LoginAsyncCalls.Enqueue(status);
        auto fetch = _repository.FetchDataAsync();
        ASSERT_TRUE(fetch.IsCompleted());
        fetch.Result();
    }

    // Comes before `_cache`, which is built on this directory.
    storage::TemporaryDataDirectory _directory;
    std::shared_ptr<FakeCloudLoginDataStore> _login = std::make_shared<FakeCloudLoginDataStore>();
    std::shared_ptr<FakeCloudGameDataStore> _cloud = std::make_shared<FakeCloudGameDataStore>();
    std::shared_ptr<LocalGameDataStore> _cache = std::make_shared<LocalGameDataStore>(_directory);
    GameDataRepository _repository{_login, _cloud, _cache};
    testing::DesignerTableRepositories _tables;
    rx::Subscription _subscription;
};

TEST_F(GameDataRepositoryCacheTest, ABadCatalogDoesNotReplaceAGoodCache) {
    const MasterData good = testing::SampleMasterData();
    _cloud->GetDataAsyncCalls.Enqueue(good);
    Fetch(PlayFabLoginStatus::Succeed);
    ASSERT_TRUE(_tables.AllReady());
    // What was written reads back equal, which gives the later comparison a sound starting point.
    EXPECT_EQ(_cache->GetDataAsync().Result(), good);

    // A later catalog whose content table is broken: the tables before it in the
    // hand-over take it, but the cache keeps the good copy.
    MasterData bad = good;
    bad["EventContentV1"] = "not a table";
    bad["CharacterViewData"] = R"([{"type":"Daikoku","name":"新しい"}])";
    _cloud->GetDataAsyncCalls.Enqueue(bad);
    // Created after the good fetch, so it counts warnings from the bad catalog onwards.
    log::Capture captured;
    Fetch(PlayFabLoginStatus::Succeed);
    EXPECT_EQ(captured.Count(Severity::Warning, "EventContentV1"), 1);
    EXPECT_EQ(_cache->GetDataAsync().Result(), good);

    // The next start offline runs on the good copy.
    testing::DesignerTableRepositories nextRun;
    // The fixture's own `_tables` already took the new character name, so a fresh set is needed to
    // show what the cache alone provides.
    auto subscription = _repository.DataObservable().Subscribe(
        [&](const MasterData& data) { nextRun.SetData(data); });
    Fetch(PlayFabLoginStatus::TryAgain);
    EXPECT_TRUE(nextRun.AllReady());
    // The old name, not the one from the bad catalog: the cache is kept or replaced as a whole,
    // even though that catalog's character table was readable.
    EXPECT_EQ(nextRun.characterInfo.CharacterName(CharacterEnum::Daikoku), "大黒");
    EXPECT_EQ(nextRun.eventContent.Title(EventKey::D_CHUSAN), "昼餐");
}

}  // namespace
}  // namespace vt
