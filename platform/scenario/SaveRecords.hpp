#pragma once
// The engine's own save records of running plays: one file per record under
// `<data dir>/<DirectoryName>/<FileName><n>.dat`, numbered from 1, and the quick
// record `<FileName>Quick.dat`. Game slot s is record s + 1: slot 0 is
// `Record1.dat`, slot 5 `Record6.dat`.
//
// Every write is whole and atomic (storage::WriteWholeFile); an unreadable file
// is set aside as `<name>.corrupt` with a warning and counts as empty, so a
// torn or foreign file never stops the game and is never lost.

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "scenario/PlaySnapshot.hpp"

namespace vt::storage {
class IDataDirectory;
}

namespace vt::scenario {

struct RecordSettings {
    std::string DirectoryName = "ScenarioSave";
    std::string FileName = "Record";
    int Count = 6;  // never fewer than 6: every game slot needs its record
};

struct SaveRecord {
    int number = 0;  // 1.. for numbered records, 0 for the quick one
    std::filesystem::path path;
    std::optional<std::chrono::local_seconds> savedAt;
    std::optional<PlaySnapshot> play;

    bool IsWritten() const { return savedAt.has_value() && play.has_value(); }
};

class SaveRecords {
public:
    static constexpr int QuickNumber = 0;
    static constexpr int MinimumCount = 6;

    SaveRecords(const storage::IDataDirectory& data, RecordSettings settings,
                std::function<std::chrono::local_seconds()> localNow);

    // Reads the numbered records and the quick one from the device.
    void ReadAll();
    // Records 1 to Count, written or not, then any higher one written since.
    const std::deque<SaveRecord>& Numbered() const { return _numbered; }
    const SaveRecord& Quick() const { return _quick; }
    // The record of that number (QuickNumber for the quick one), or null.
    const SaveRecord* Find(int number) const;
    std::filesystem::path PathOf(int number) const;
    const RecordSettings& Settings() const { return _settings; }

    // Writes the snapshot, stamped with the local clock cut to the second, and
    // updates the listed record. Throws std::filesystem::filesystem_error when
    // the file cannot be written; the record is then unchanged.
    const SaveRecord& Write(int number, const PlaySnapshot& play);

    // A slot's event resumes this record when it is written and its save time
    // lies less than 10 s from the slot's, both to the second.
    static bool ResumesSlot(const SaveRecord& record, std::chrono::local_seconds slotSavedAt);

private:
    SaveRecord& Slot(int number);
    void ReadInto(SaveRecord& record);

    std::filesystem::path _directory;
    RecordSettings _settings;
    std::function<std::chrono::local_seconds()> _localNow;
    std::deque<SaveRecord> _numbered;
    SaveRecord _quick;
};

}  // namespace vt::scenario
