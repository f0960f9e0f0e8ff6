/*
 * Fetches the catalog and folds it into one map from item id to item class. Transport failures and
 * error answers both end as no map, so the caller handles a single kind of failure; a duplicate id
 * throws instead.
 */
#include "data/datastores/PlayFabGameDataStore.hpp"

#include <stdexcept>

#include "http/TransportError.hpp"
#include "log/Log.hpp"

namespace vt {

tasks::Task<std::optional<MasterData>> PlayFabGameDataStore::GetDataAsync() {
    // Declared outside the `try` and empty at first, because the answer is used after the
    // handler's scope has ended.
    std::optional<cloud::CloudResult<std::vector<cloud::CatalogItem>>> result;
    try {
        result = co_await _client.GetCatalogItemsAsync();
    } catch (const http::TransportError& error) {
        log::Warning("The designer tables cannot be read from the cloud: {}", error.what());
        co_return std::nullopt;
    }
    if (const cloud::CloudError* error = cloud::ErrorOf(*result)) {
        log::Warning("The designer tables cannot be read from the cloud: {} ({})", error->error,
                     error->errorMessage);
        co_return std::nullopt;
    }
    MasterData data;
    for (cloud::CatalogItem& item : std::get<std::vector<cloud::CatalogItem>>(*result)) {
        // The id is copied and only the class text is moved, so the id is still intact for the
        // error message.
        if (!data.emplace(item.itemId, std::move(item.itemClass)).second) {
            throw std::runtime_error("The cloud catalog holds the table \"" + item.itemId +
                                     "\" twice");
        }
    }
    co_return data;
}

}  // namespace vt
