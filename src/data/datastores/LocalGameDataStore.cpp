/*
 * Keeps the designer tables in one cache file under a folder that is fixed once at start-up. Reads
 * and writes both take the folder from the same guarded accessor, so initialisation has to come
 * before either of them.
 */
#include "data/datastores/LocalGameDataStore.hpp"

#include <system_error>

#include "data/io/DataBank.hpp"
#include "data/json/JsonCollectionForms.hpp"
#include "log/Log.hpp"
#include "storage/Files.hpp"
#include "storage/IDataDirectory.hpp"

namespace vt {

LocalGameDataStore::LocalGameDataStore(const storage::IDataDirectory& dataDirectory)
    : _dataDirectory(dataDirectory) {}

void LocalGameDataStore::Initialize() {
    _directoryPath = DataFileLayout::GameDataDirectory(_dataDirectory.Path());
    // Nothing writes here before start-up is over, so any temporary file in the
    // folder is what a write cut short by a crash left behind.
    if (const int removed = storage::RemoveStaleTemporaryFiles(*_directoryPath); removed > 0) {
        log::Info("Removed {} temporary files left by an interrupted write in {}", removed,
                  _directoryPath->string());
    }
}

const std::filesystem::path& LocalGameDataStore::DirectoryPath() const {
    if (!_directoryPath) {
        throw std::logic_error("LocalGameDataStore used before Initialize");
    }
    return *_directoryPath;
}

tasks::Task<std::optional<MasterData>> LocalGameDataStore::GetDataAsync() {
    const std::filesystem::path file = DataFileLayout::FileIn(DirectoryPath(), FileName);
    std::error_code ignored;
    // The error-code overload does not throw: a path that cannot be examined counts as missing and
    // ends in the same `MissingCacheError`.
    if (!std::filesystem::exists(file, ignored)) {
        throw MissingCacheError("No cached designer tables at " + file.string());
    }
    co_return DataBank::Read<MasterData>(file);
}

tasks::Task<> LocalGameDataStore::SendDataAsync(MasterData data) {
    // The reference points into `_directoryPath`, so it is valid only while this store lives and
    // the folder is not set again.
    const std::filesystem::path& directory = DirectoryPath();
    DataBank::Write(directory, DataFileLayout::FileIn(directory, FileName), data);
    co_return;
}

}  // namespace vt
