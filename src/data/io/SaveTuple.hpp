#pragma once
// Small named settings that outlive a run and belong to no save slot: the text
// language, the times rewarded adverts were last watched, the e-mail address
// last typed into the bug reporter. Each key is one file, D/SaveTuple/<key>.dat,
// holding one compact JSON value, read and written whole through the file bank
// (so a write never tears it and a damaged one is set aside).
//
// Reads come with a default, so a missing or damaged setting never stops the
// caller: a key never written, a file that is empty, holds null or cannot be
// read all answer the caller's default, for every value type (the language
// included).
//
// A key becomes a file name as it stands, so a key that is not a plain file name
// (empty, holding a path separator, "..", or NUL) is refused: it has no file,
// cannot be stored, and reads as missing.
//
// One store for the whole run, made with the data directory and handed to the
// language rule, the advert views and the bug reporter. Main thread only; two
// overlapping writes of one key are not ordered.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "data/io/DataBank.hpp"
#include "data/io/DataFileLayout.hpp"
#include "data/io/SaveTupleException.hpp"
#include "domain/EventKey.hpp"
#include "log/Log.hpp"
#include "tasks/Task.hpp"

namespace vt {
namespace storage {
class IDataDirectory;
}

class SaveTuple {
public:
    static constexpr std::string_view Extension = DataFileLayout::Extension;

    // The keys the game uses.
    static constexpr std::string_view LanguageKey = "Language";
    static constexpr std::string_view BUG_REPORT_LAST_EMAIL = "BUG_REPORT_LAST_EMAIL";
    static constexpr std::string_view WatchedTimeDate = "WatchedTimeDate";
    // "WatchedTimeDate_" and the slot number: the stamp of the advert that opens
    // an auto-save slot.
    static std::string WatchedTimeDateKey(std::int32_t slot);
    // "WatchedTimeDate_" and the member name: the stamp of the advert that shows
    // the hidden condition of that event.
    static std::string WatchedTimeDateKey(EventKey eventKey);

    // Removes the temporary files that writes cut short by a crash left in the
    // folder: make the store at start-up, before anything writes a setting.
    explicit SaveTuple(const storage::IDataDirectory& dataDirectory);
    SaveTuple(const SaveTuple&) = delete;
    SaveTuple& operator=(const SaveTuple&) = delete;

    // D/SaveTuple.
    const std::filesystem::path& Dir() const { return _dir; }

    // Dir/<key>.dat; a `SaveTupleException` for a key that is no plain file name.
    std::filesystem::path GetFilePath(std::string_view key) const;

    // Whether the key's file exists.
    bool HasKey(std::string_view key) const;

    // Stores the value; false (after a warning) when it could not be stored.
    template <StoredJson T>
    tasks::Task<bool> TrySetAsync(std::string key, T value);

    // Stores the value, or fails with "Could not store value".
    template <StoredJson T>
    tasks::Task<> SetAsync(std::string key, T value);

    // The stored value, or a `SaveTupleException`.
    template <StoredJson T>
    tasks::Task<T> GetAsync(std::string key);

    // The stored value, or `defaultValue`; never fails.
    template <StoredJson T>
    tasks::Task<T> GetAsync(std::string key, T defaultValue);

    // Deletes the key's file, if any.
    void DeleteKey(std::string_view key);
    // Deletes the store's folder with everything in it.
    void DeleteAll();

private:
    // The tester's e-mail address is private; other settings may be logged.
    static FileContentLog ContentLogOf(std::string_view key) {
        return key == BUG_REPORT_LAST_EMAIL ? FileContentLog::Hidden : FileContentLog::Shown;
    }

    std::filesystem::path _dir;
};

template <StoredJson T>
tasks::Task<bool> SaveTuple::TrySetAsync(std::string key, T value) {
    try {
        DataBank::Write(_dir, GetFilePath(key), value);
        co_return true;
    } catch (const std::exception& error) {
        log::Warning("Could not store the setting {:?}: {}", key, error.what());
        co_return false;
    }
}

template <StoredJson T>
tasks::Task<> SaveTuple::SetAsync(std::string key, T value) {
    const bool stored = co_await TrySetAsync(std::move(key), std::move(value));
    if (!stored) {
        throw SaveTupleException(std::string(SaveTupleException::CouldNotStoreValue));
    }
}

template <StoredJson T>
tasks::Task<T> SaveTuple::GetAsync(std::string key) {
    const std::filesystem::path path = GetFilePath(key);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        throw SaveTupleException(std::string(SaveTupleException::NoDataStored) + path.string());
    }
    std::optional<T> value;
    try {
        value = DataBank::Read<T>(path, ContentLogOf(key));
    } catch (const std::exception& error) {
        throw SaveTupleException(error.what());
    }
    if (!value) {
        throw SaveTupleException(std::string(SaveTupleException::DataIsNull) + path.string());
    }
    co_return std::move(*value);
}

template <StoredJson T>
tasks::Task<T> SaveTuple::GetAsync(std::string key, T defaultValue) {
    try {
        T value = co_await GetAsync<T>(std::move(key));
        co_return value;
    } catch (const SaveTupleException&) {
        // Missing, empty, null or damaged: the caller's default.
    }
    co_return std::move(defaultValue);
}

}  // namespace vt
