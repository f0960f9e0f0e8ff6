/*
 * Keeps a list of save records in memory in step with their files. The constructor works out the
 * paths but reads nothing, so records count as unwritten until ReadAll or Write fills them. Write
 * puts the file on disk first and then updates the list. A record holds its save time and its play
 * together, or neither.
 */
#include "scenario/SaveRecords.hpp"

#include <algorithm>
#include <system_error>

#include "log/Log.hpp"
#include "storage/Files.hpp"
#include "storage/IDataDirectory.hpp"

namespace vt::scenario {

SaveRecords::SaveRecords(const storage::IDataDirectory& data, RecordSettings settings,
                         std::function<std::chrono::local_seconds()> localNow)
    : _settings(std::move(settings)), _localNow(std::move(localNow)) {
    if (_settings.Count < MinimumCount) {
        log::Warning(
            "Scenario save records: a count of {} is raised to {} so every slot has its record",
            _settings.Count, MinimumCount);
        _settings.Count = MinimumCount;
    }
    // PathOf builds on the directory, so it must be set before the records are made.
    _directory = data.Path() / _settings.DirectoryName;
    for (int number = 1; number <= _settings.Count; ++number) {
        _numbered.push_back({number, PathOf(number), std::nullopt, std::nullopt});
    }
    _quick = {QuickNumber, PathOf(QuickNumber), std::nullopt, std::nullopt};
}

std::filesystem::path SaveRecords::PathOf(int number) const {
    const std::string suffix =
        number == QuickNumber ? std::string("Quick") : std::to_string(number);
    return _directory / (_settings.FileName + suffix + ".dat");
}

const SaveRecord* SaveRecords::Find(int number) const {
    if (number == QuickNumber) {
        return &_quick;
    }
    const auto found = std::find_if(_numbered.begin(), _numbered.end(),
                                    [number](const SaveRecord& r) { return r.number == number; });
    return found == _numbered.end() ? nullptr : &*found;
}

// A number not yet listed gets a new record at the end. A deque keeps references to its elements
// valid when it grows there, so pointers handed out by Find still hold.
SaveRecord& SaveRecords::Slot(int number) {
    if (number == QuickNumber) {
        return _quick;
    }
    for (SaveRecord& record : _numbered) {
        if (record.number == number) {
            return record;
        }
    }
    _numbered.push_back({number, PathOf(number), std::nullopt, std::nullopt});
    return _numbered.back();
}

void SaveRecords::ReadAll() {
    for (SaveRecord& record : _numbered) {
        ReadInto(record);
    }
    ReadInto(_quick);
}

void SaveRecords::ReadInto(SaveRecord& record) {
    // Cleared first, so a failed read leaves the record empty instead of showing an older play.
    record.savedAt.reset();
    record.play.reset();
    std::vector<std::uint8_t> bytes;
    try {
        bytes = storage::ReadWholeFile(record.path);
    } catch (const std::filesystem::filesystem_error& error) {
        // A missing file is the normal state of an unused record and is not logged.
        if (error.code() != std::errc::no_such_file_or_directory) {
            log::Warning("Scenario save record {} cannot be read: {}", record.path.string(),
                         error.what());
        }
        return;
    }
    try {
        // Both fields are set after the whole file has parsed, so a damaged one cannot leave half
        // a record.
        auto [savedAt, play] = RecordFromBytes(bytes);
        record.savedAt = savedAt;
        record.play = std::move(play);
    } catch (const SaveRecordError& error) {
        log::Warning("Scenario save record {} is damaged ({}); it is set aside and counts as empty",
                     record.path.string(), error.what());
        try {
            storage::SetAside(record.path);
        } catch (const std::filesystem::filesystem_error& setAside) {
            log::Warning("Scenario save record {} could not be set aside: {}", record.path.string(),
                         setAside.what());
        }
    }
}

const SaveRecord& SaveRecords::Write(int number, const PlaySnapshot& play) {
    const auto savedAt = std::chrono::floor<std::chrono::seconds>(_localNow());
    SaveRecord& record = Slot(number);
    const auto bytes = RecordToBytes(savedAt, play);
    // The file comes first: if this throws, the time and play in the list are still the earlier
    // ones.
    storage::WriteWholeFile(_directory, record.path, bytes);
    record.savedAt = savedAt;
    record.play = play;
    return record;
}

bool SaveRecords::ResumesSlot(const SaveRecord& record, std::chrono::local_seconds slotSavedAt) {
    if (!record.IsWritten()) {
        return false;
    }
    const auto a = std::chrono::floor<std::chrono::seconds>(*record.savedAt);
    const auto b = std::chrono::floor<std::chrono::seconds>(slotSavedAt);
    // The distance has no sign, so either stamp may be the later one: 12:00:00 and 12:00:09 match,
    // 12:00:00 and 12:00:10 do not.
    const auto apart = a > b ? a - b : b - a;
    return apart < std::chrono::seconds(10);
}

}  // namespace vt::scenario
