#include "data/datastores/LocalUserDataStore.hpp"

#include <stdexcept>
#include <system_error>

#include "data/io/DataBank.hpp"
#include "data/json/SaveRecordForms.hpp"
#include "log/Log.hpp"
#include "storage/Files.hpp"
#include "storage/IDataDirectory.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {
namespace {

// The record in the file, or the fresh one when the file is missing or reads as
// no value.
template <typename Record>
Record ReadOrFresh(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return Record();
    }
    return DataBank::Read<Record>(file).value_or(Record());
}

}  // namespace

LocalUserDataStore::LocalUserDataStore(const storage::IDataDirectory& dataDirectory,
                                       tasks::FrameScheduler& scheduler)
    : _dataDirectory(dataDirectory), _scheduler(scheduler) {}

void LocalUserDataStore::Initialize() {
    _directoryPath = DataFileLayout::SaveDataDirectory(_dataDirectory.Path());
    // Nothing writes here before start-up is over, so any temporary file in the
    // folder is what a write cut short by a crash left behind.
    if (const int removed = storage::RemoveStaleTemporaryFiles(*_directoryPath); removed > 0) {
        log::Info("Removed {} temporary files left by an interrupted write in {}", removed,
                  _directoryPath->string());
    }
}

const std::filesystem::path& LocalUserDataStore::DirectoryPath() const {
    if (!_directoryPath) {
        throw std::logic_error("LocalUserDataStore used before Initialize");
    }
    return *_directoryPath;
}

tasks::Task<UserData> LocalUserDataStore::GetAllDataAsync() {
    co_await tasks::WaitUntil(_scheduler, [this] { return _directoryPath.has_value(); });
    const std::filesystem::path& directory = *_directoryPath;
    UserData data;
    for (std::int32_t slot = 0; slot < SlotNum; ++slot) {
        SaveData saveData = ReadOrFresh<SaveData>(DataFileLayout::SlotFile(directory, slot));
        EventSaveData eventSaveData =
            ReadOrFresh<EventSaveData>(DataFileLayout::EventFile(directory, slot));
        data.Slots.emplace(slot, SlotRecords(std::move(saveData), std::move(eventSaveData)));
    }
    data.System = co_await GetSystemDataAsync();
    co_return data;
}

tasks::Task<SystemData> LocalUserDataStore::GetSystemDataAsync() {
    co_return ReadOrFresh<SystemData>(DataFileLayout::FileIn(DirectoryPath(), SystemKey));
}

tasks::Task<> LocalUserDataStore::SendDataAsync(std::int32_t slot, SlotRecords data) {
    const std::filesystem::path& directory = DirectoryPath();
    // The record and its event stage are one save: both are written out
    // before either replaces its file, so a crash cannot leave a new record
    // beside the stage of an older save (the two are read as a pair). The
    // stage goes in place first, the record, which the slot list shows,
    // right after it.
    const std::vector<std::uint8_t> record = json::EncodeBytes(data.first);
    const std::vector<std::uint8_t> stage = json::EncodeBytes(data.second);
    const storage::FileContent files[] = {{DataFileLayout::EventFile(directory, slot), stage},
                                          {DataFileLayout::SlotFile(directory, slot), record}};
    storage::WriteWholeFiles(directory, files);
    co_return;
}

tasks::Task<> LocalUserDataStore::SendSystemDataAsync(SystemData data) {
    const std::filesystem::path& directory = DirectoryPath();
    co_await DataBank::WriteAsync(directory, DataFileLayout::FileIn(directory, SystemKey),
                                  std::move(data));
}

}  // namespace vt
