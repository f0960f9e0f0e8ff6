#include "data/io/SaveTuple.hpp"

#include <fmt/format.h>

#include "data/io/DataFileLayout.hpp"
#include "domain/EnumTraits.hpp"
#include "storage/Files.hpp"
#include "storage/IDataDirectory.hpp"

namespace vt {
namespace {

// A key must name one file inside the store's folder and nothing else.
bool IsPlainFileName(std::string_view key) {
    return !key.empty() &&
           key.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           key.find("..") == std::string_view::npos;
}

}  // namespace

std::string SaveTuple::WatchedTimeDateKey(std::int32_t slot) {
    return fmt::format("{}_{}", WatchedTimeDate, slot);
}

std::string SaveTuple::WatchedTimeDateKey(EventKey eventKey) {
    return fmt::format("{}_{}", WatchedTimeDate, EnumName(eventKey));
}

SaveTuple::SaveTuple(const storage::IDataDirectory& dataDirectory)
    : _dir(DataFileLayout::SaveTupleDirectory(dataDirectory.Path())) {
    // The store is made at start-up, before anything writes a setting, so any
    // temporary file in the folder is what a write cut short by a crash left.
    if (const int removed = storage::RemoveStaleTemporaryFiles(_dir); removed > 0) {
        log::Info("Removed {} temporary files left by an interrupted write in {}", removed,
                  _dir.string());
    }
}

std::filesystem::path SaveTuple::GetFilePath(std::string_view key) const {
    if (!IsPlainFileName(key)) {
        throw SaveTupleException(fmt::format("Not a setting key: {:?}", key));
    }
    return DataFileLayout::FileIn(_dir, key);
}

bool SaveTuple::HasKey(std::string_view key) const {
    if (!IsPlainFileName(key)) {
        return false;
    }
    std::error_code ignored;
    return std::filesystem::exists(GetFilePath(key), ignored);
}

void SaveTuple::DeleteKey(std::string_view key) {
    if (!IsPlainFileName(key)) {
        log::Warning("Not a setting key: {:?}", key);
        return;
    }
    std::filesystem::remove(GetFilePath(key));
}

void SaveTuple::DeleteAll() {
    std::filesystem::remove_all(_dir);
}

}  // namespace vt
