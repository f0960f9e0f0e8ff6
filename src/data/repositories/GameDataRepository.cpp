#include "data/repositories/GameDataRepository.hpp"

#include <exception>
#include <optional>
#include <string_view>

#include "data/repositories/ports/ICloudGameDataStore.hpp"
#include "data/repositories/ports/ICloudLoginDataStore.hpp"
#include "data/repositories/ports/ILocalGameDataStore.hpp"
#include "log/Log.hpp"

namespace vt {

namespace {

void WarnFetchFailed(std::string_view why) {
    log::Warning("Fetching the designer tables failed: {}", why);
}

}  // namespace

GameDataRepository::GameDataRepository(std::shared_ptr<ICloudLoginDataStore> cloudLoginDataStore,
                                       std::shared_ptr<ICloudGameDataStore> cloudGameDataStore,
                                       std::shared_ptr<ILocalGameDataStore> localGameDataStore)
    : _cloudLoginDataStore(std::move(cloudLoginDataStore)),
      _cloudGameDataStore(std::move(cloudGameDataStore)),
      _localGameDataStore(std::move(localGameDataStore)) {}

tasks::Task<> GameDataRepository::FetchDataAsync() {
    const PlayFabLoginStatus status = co_await _cloudLoginDataStore->LoginAsync();
    const bool loggedIn = status == PlayFabLoginStatus::Succeed;

    // Set before the signal goes out, so that whatever happens after it (a
    // subscriber of the signal included) cannot make the fetch signal again.
    bool signalled = false;
    auto signalFailure = [&] {
        if (!signalled) {
            signalled = true;
            _failedSubject.OnNext();
        }
    };

    try {
        std::optional<MasterData> data;
        if (loggedIn) {
            data = co_await _cloudGameDataStore->GetDataAsync();
        } else {
            data = co_await _localGameDataStore->GetDataAsync();
        }
        if (!data) {
            WarnFetchFailed(loggedIn ? "the cloud catalog brought no designer tables; the cached "
                                       "ones stand in until a later fetch brings them"
                                     : "the cached designer tables could not be read");
            signalFailure();
            if (!loggedIn) {
                co_return;
            }
            // Logged in, but the catalog failed (a server error, a garbled
            // answer): the caller retries as when offline, and the game plays
            // on the cached tables meanwhile instead of waiting without any.
            std::optional<MasterData> cached;
            try {
                cached = co_await _localGameDataStore->GetDataAsync();
            } catch (const std::exception&) {
                // No cache (a first start): the warning above says enough.
            }
            if (cached) {
                _dataSubject.OnNext(*cached);
            }
            co_return;
        }
        if (!loggedIn) {
            // Offline: the caller retries, and plays on the cached tables meanwhile.
            signalFailure();
        }
        // The subscribers hand the tables to the table repositories; an error
        // raised by one of them is a table the game cannot use.
        _dataSubject.OnNext(*data);
        if (loggedIn) {
            co_await _localGameDataStore->SendDataAsync(std::move(*data));
        }
    } catch (const std::exception& error) {
        WarnFetchFailed(error.what());
        signalFailure();
    }
}

}  // namespace vt
