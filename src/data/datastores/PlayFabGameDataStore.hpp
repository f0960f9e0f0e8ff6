#pragma once
// The designer tables from the cloud backend's primary catalog: each item's
// id is a table name, its item class the table's JSON text. Asked only after
// the login succeeded. A failed read, or an answer without a catalog, gives no
// map (with a warning); two items with one id fail the read, because either
// could be the table the designers meant.

#include "cloud/CloudClient.hpp"
#include "data/repositories/ports/ICloudGameDataStore.hpp"

namespace vt {

class PlayFabGameDataStore final : public ICloudGameDataStore {
public:
    explicit PlayFabGameDataStore(cloud::CloudClient& client) : _client(client) {}

    tasks::Task<std::optional<MasterData>> GetDataAsync() override;

private:
    cloud::CloudClient& _client;
};

}  // namespace vt
