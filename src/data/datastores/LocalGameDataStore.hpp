#pragma once
// The designer tables cached on the device, D/GameData/data.dat: one JSON
// object from table name to the table's JSON text. The master-data fetch writes
// it after every successful cloud fetch and reads it when the cloud cannot be
// reached, so the game still starts offline.
//
// The file is read and written whole through the file bank, so a crash never
// tears it and a damaged one is set aside and reads as no map.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "data/io/DataFileLayout.hpp"
#include "data/repositories/ports/ILocalGameDataStore.hpp"
#include "di/Lifecycle.hpp"

namespace vt {
namespace storage {
class IDataDirectory;
}

// No cache file on the device (a first start, or a cache set aside as damaged).
class MissingCacheError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LocalGameDataStore final : public ILocalGameDataStore, public di::IInitializable {
public:
    static constexpr std::string_view Path = DataFileLayout::GameDataFolder;
    static constexpr std::string_view FileName = DataFileLayout::MasterDataName;
    static constexpr std::string_view Extension = DataFileLayout::Extension;

    explicit LocalGameDataStore(const storage::IDataDirectory& dataDirectory);

    // Fixes the folder, D/GameData; creates nothing.
    void Initialize() override;

    // Fails with `MissingCacheError` when there is no cache file; no map when the
    // file is empty, holds null or is given up as damaged.
    tasks::Task<std::optional<MasterData>> GetDataAsync() override;
    // Replaces the cache, creating the folder when missing.
    tasks::Task<> SendDataAsync(MasterData data) override;

private:
    const std::filesystem::path& DirectoryPath() const;

    const storage::IDataDirectory& _dataDirectory;
    std::optional<std::filesystem::path> _directoryPath;
};

}  // namespace vt
