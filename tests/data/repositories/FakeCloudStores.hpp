#pragma once
// Fakes of the cloud data stores over one in-memory player account, kept the
// way the backend keeps it: key to value text, in the cloud format. Reads decode
// those texts as the real stores do (record by record), writes encode into
// them, so a test can plant a damaged record or look at what reached the cloud.
//
// Every call is noted in `Requests`, in order ("Login", "GetUserData",
// "UpdateUserData 3", ...); `OnRequest` runs at each one, for tests that look at
// the device at that moment. Tasks finish at once unless a test holds the
// scenario read back with `LoginGate`.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/datastores/CloudUserRecords.hpp"
#include "data/repositories/ports/ICloudLoginDataStore.hpp"
#include "data/repositories/ports/ICloudScenarioDataStore.hpp"
#include "data/repositories/ports/ICloudUserDataStore.hpp"
#include "rx/Subject.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::fakes {

struct FakeCloudAccount {
    CloudUserValues Values;
    // Writes are skipped while false, as the real stores skip them offline.
    bool LoggedIn = true;
    // Reads answer "unavailable" (a failed request).
    bool ReadUnavailable = false;
    // Reads fail with this error.
    std::exception_ptr ReadError;
    std::vector<std::string> Requests;
    std::function<void(const std::string&)> OnRequest;

    void Note(const std::string& request) {
        Requests.push_back(request);
        if (OnRequest) {
            OnRequest(request);
        }
    }
    bool Sent() const {
        for (const std::string& request : Requests) {
            if (request.starts_with("UpdateUserData")) {
                return true;
            }
        }
        return false;
    }
};

class FakeCloudLoginDataStore final : public ICloudLoginDataStore {
public:
    explicit FakeCloudLoginDataStore(FakeCloudAccount& account) : _account(account) {}

    // What the next logins answer.
    PlayFabLoginStatus Status = PlayFabLoginStatus::Succeed;
    std::optional<std::string> Maintenance = std::string();
    bool FirstTime = false;
    rx::Subject<std::string> FailedLoginSubject;

    rx::Observable<std::string> FailedLoginObservable() override {
        return FailedLoginSubject.AsObservable();
    }
    tasks::Task<std::optional<std::string>> CheckMaintenanceAsync() override {
        const PlayFabLoginStatus status = co_await LoginAsync();
        co_return status == PlayFabLoginStatus::Succeed ? Maintenance : std::string();
    }
    tasks::Task<bool> IsFirstTimeAsync() override { co_return FirstTime; }
    tasks::Task<PlayFabLoginStatus> LoginAsync() override {
        _account.Note("Login");
        _account.LoggedIn = Status == PlayFabLoginStatus::Succeed;
        co_return Status;
    }

private:
    FakeCloudAccount& _account;
};

class FakeCloudUserDataStore final : public ICloudUserDataStore {
public:
    explicit FakeCloudUserDataStore(FakeCloudAccount& account) : _account(account) {}

    tasks::Task<std::optional<UserData>> GetAllDataAsync() override {
        _account.Note("GetUserData");
        if (_account.ReadError) {
            std::rethrow_exception(_account.ReadError);
        }
        if (_account.ReadUnavailable) {
            co_return std::nullopt;
        }
        co_return CloudUserRecords::DecodeUserData(_account.Values);
    }
    tasks::Task<> SendDataAsync(std::int32_t slot, SaveData data) override {
        Send(CloudUserRecords::SlotKey(slot), CloudUserRecords::Encode(data));
        co_return;
    }
    tasks::Task<> SendSystemDataAsync(SystemData data) override {
        Send(std::string(CloudUserRecords::SystemKey), CloudUserRecords::Encode(data));
        co_return;
    }
    tasks::Task<> SendEventDataAsync(std::int32_t slot, EventSaveData eventSaveData) override {
        Send(CloudUserRecords::EventSlotKey(slot), CloudUserRecords::Encode(eventSaveData));
        co_return;
    }

private:
    void Send(const std::string& key, std::string text) {
        if (!_account.LoggedIn) {
            return;
        }
        _account.Note("UpdateUserData " + key);
        _account.Values[key] = std::move(text);
    }

    FakeCloudAccount& _account;
};

class FakeCloudScenarioDataStore final : public ICloudScenarioDataStore {
public:
    explicit FakeCloudScenarioDataStore(FakeCloudAccount& account) : _account(account) {}

    // While set, reads wait until the test completes it (the wait for a login).
    std::optional<tasks::TaskCompletionSource<>> LoginGate;

    tasks::Task<> SaveAsync(std::int32_t slot, ScenarioParamBytes bytes) override {
        if (_account.LoggedIn) {
            const std::string key = CloudUserRecords::ScenarioSlotKey(slot);
            _account.Note("UpdateUserData " + key);
            _account.Values[key] = CloudUserRecords::Encode(bytes);
        }
        co_return;
    }
    tasks::Task<std::optional<ScenarioParamTable>> LoadAllAsync() override {
        if (LoginGate) {
            co_await LoginGate->Task();
        }
        _account.Note("GetUserData");
        if (_account.ReadError) {
            std::rethrow_exception(_account.ReadError);
        }
        if (_account.ReadUnavailable) {
            co_return std::nullopt;
        }
        co_return CloudUserRecords::DecodeScenarioParams(_account.Values);
    }

private:
    FakeCloudAccount& _account;
};

}  // namespace vt::fakes
