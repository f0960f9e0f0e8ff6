#pragma once
// The one way the game reads and writes whole files: raw bytes (scenario
// parameters, screenshots) or one JSON value per file (save slots, event
// snapshots, the system record, the designer-table cache, the device id, the
// small settings).
//
// Writes never tear a file: the bytes go to a temporary file beside the target,
// are flushed to the medium and renamed over it (storage/Files.hpp), so a crash
// leaves the old content or the new one.
//
// A JSON read survives stored data that names an enumeration member the build no
// longer has (an event of an older version, say): it drops the lines of the
// indented text that hold that name as a whole string, and the comma this leaves
// before a closing bracket, and reads once more. The repaired text is not
// written back; the file's owner overwrites it on its next save. A file that
// still cannot be read is logged (the error, then the path and the content cut
// at 4 KB; for a private file neither the content nor an error text that could
// quote it), set aside as `<name>.corrupt` and answered as no value, so damage
// costs the player that file and nothing else.
//
// No value is `std::nullopt` for every type: a file of zero bytes (nothing is
// logged, the file stays), a file holding the JSON literal null (except for an
// enumeration, where null is damage), and a file given up as above.
//
// The operations are tasks because their callers await them, but the file work
// itself runs synchronously on the main thread inside the task: the files are
// small, and a task that finishes at once keeps the order of reads and writes
// exactly the order of the calls. The synchronous cores are public for callers
// that are not tasks (the crash test's writer among them).
//
// Missing files, permissions and storage errors are `std::filesystem::filesystem_error`
// and reach the awaiting caller; a caller tests that a file exists before it reads.

#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json/Json.hpp"
#include "data/json/JsonErrors.hpp"
#include "storage/Files.hpp"
#include "tasks/Task.hpp"

namespace vt {

// Whether a file's content may appear in the log when the file is damaged. The
// device id and the tester's e-mail address never do.
enum class FileContentLog { Shown, Hidden };

// A JSON value the bank stores; raw bytes go through the byte operations.
template <typename T>
concept StoredJson = json::HasJsonForm<T> && !std::same_as<T, std::vector<std::uint8_t>>;

class DataBank {
public:
    DataBank() = delete;

    // How much of a damaged file's content is logged.
    static constexpr std::size_t LoggedContentLimit = 4096;

    template <StoredJson T>
    static tasks::Task<std::optional<T>> ReadAsync(
        std::filesystem::path filePath, FileContentLog contentLog = FileContentLog::Shown) {
        co_return Read<T>(filePath, contentLog);
    }

    static tasks::Task<std::vector<std::uint8_t>> ReadBytesAsync(std::filesystem::path filePath);

    // Stores the value as compact JSON. `directoryPath` is the file's own folder,
    // created when missing. An encoding error fails before the file is touched.
    template <StoredJson T>
    static tasks::Task<> WriteAsync(std::filesystem::path directoryPath,
                                    std::filesystem::path filePath, T value) {
        Write(directoryPath, filePath, value);
        co_return;
    }

    // Stores the bytes unchanged.
    static tasks::Task<> WriteAsync(std::filesystem::path directoryPath,
                                    std::filesystem::path filePath,
                                    std::vector<std::uint8_t> bytes);

    // --- the synchronous cores ---------------------------------------------------
    template <StoredJson T>
    static std::optional<T> Read(const std::filesystem::path& filePath,
                                 FileContentLog contentLog = FileContentLog::Shown);

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& filePath) {
        return storage::ReadWholeFile(filePath);
    }

    template <StoredJson T>
    static void Write(const std::filesystem::path& directoryPath,
                      const std::filesystem::path& filePath, const T& value) {
        storage::WriteWholeFile(directoryPath, filePath, json::EncodeBytes(value));
    }

    static void Write(const std::filesystem::path& directoryPath,
                      const std::filesystem::path& filePath, std::span<const std::uint8_t> bytes) {
        storage::WriteWholeFile(directoryPath, filePath, bytes);
    }

    // The repair on the indented text: drops every line holding `name` as a whole
    // JSON string (a list element, a member's value, a map key), and the comma
    // that a dropped last entry leaves before the closing bracket or brace.
    static std::string DropName(std::string_view prettyText, std::string_view name);

private:
    template <StoredJson T>
    static std::optional<T> Decode(std::string_view text) {
        return json::JsonDocument::Read(text, [](const json::JsonValue& root) -> std::optional<T> {
            // Null is no value for records, strings, lists and maps; for an
            // enumeration it is no member text, hence damage.
            if constexpr (!std::is_enum_v<T>) {
                if (root.IsNull()) {
                    return std::nullopt;
                }
            }
            return json::ReadValue<T>(root);
        });
    }

    static std::string RepairedText(std::span<const std::uint8_t> bytes,
                                    const json::JsonUndefinedNameError& error);
    static void LogRepair(const std::filesystem::path& filePath,
                          const json::JsonUndefinedNameError& error, FileContentLog contentLog);
    static void GiveUp(const std::filesystem::path& filePath, std::span<const std::uint8_t> bytes,
                       std::string_view failure, FileContentLog contentLog);
};

template <StoredJson T>
std::optional<T> DataBank::Read(const std::filesystem::path& filePath, FileContentLog contentLog) {
    const std::vector<std::uint8_t> bytes = storage::ReadWholeFile(filePath);
    if (bytes.empty()) {
        return std::nullopt;
    }
    std::string failure;
    try {
        return Decode<T>(json::AsText(bytes));
    } catch (const json::JsonUndefinedNameError& undefined) {
        LogRepair(filePath, undefined, contentLog);
        try {
            return Decode<T>(RepairedText(bytes, undefined));
        } catch (const std::exception& error) {
            failure = error.what();
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    GiveUp(filePath, bytes, failure, contentLog);
    return std::nullopt;
}

}  // namespace vt
