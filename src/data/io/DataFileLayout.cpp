/*
 * Builds paths by joining names only; nothing here touches the disk or creates a folder. The file
 * functions expect a folder that a directory function has already built, so a full path takes two
 * calls: SaveDataDirectory(D), then EventFile with slot 3, gives D/SaveData/Event_3.dat.
 */
#include "data/io/DataFileLayout.hpp"

#include <fmt/format.h>

namespace vt {
namespace {

std::filesystem::path Folder(const std::filesystem::path& dataDirectory, std::string_view name) {
    // An absolute right-hand side would replace the data directory instead of extending it, so the
    // folder names must stay relative.
    return dataDirectory / std::filesystem::path(name);
}

}  // namespace

std::filesystem::path DataFileLayout::GameDataDirectory(
    const std::filesystem::path& dataDirectory) {
    return Folder(dataDirectory, GameDataFolder);
}
std::filesystem::path DataFileLayout::SaveDataDirectory(
    const std::filesystem::path& dataDirectory) {
    return Folder(dataDirectory, SaveDataFolder);
}
std::filesystem::path DataFileLayout::ScenarioParamsDirectory(
    const std::filesystem::path& dataDirectory) {
    return Folder(dataDirectory, ScenarioParamsFolder);
}
std::filesystem::path DataFileLayout::SaveTupleDirectory(
    const std::filesystem::path& dataDirectory) {
    return Folder(dataDirectory, SaveTupleFolder);
}
std::filesystem::path DataFileLayout::SaveImageDirectory(
    const std::filesystem::path& dataDirectory) {
    return Folder(dataDirectory, SaveImageFolder);
}

std::filesystem::path DataFileLayout::ContentCacheDirectory(
    const std::filesystem::path& dataDirectory) {
    return Folder(dataDirectory, ContentCacheFolder);
}

std::filesystem::path DataFileLayout::FileIn(const std::filesystem::path& directory,
                                             std::string_view name) {
    // The name goes in unchanged, so the caller must rule out separators first, as
    // SaveTuple::GetFilePath does.
    return directory / fmt::format("{}.{}", name, Extension);
}

std::filesystem::path DataFileLayout::SlotFile(const std::filesystem::path& directory,
                                               std::int32_t slot) {
    return directory / fmt::format("{}.{}", slot, Extension);
}

std::filesystem::path DataFileLayout::EventFile(const std::filesystem::path& directory,
                                                std::int32_t slot) {
    // The prefix keeps the snapshot apart from the slot's own file in the same folder: Event_2.dat
    // beside 2.dat.
    return directory / fmt::format("{}{}.{}", EventPrefix, slot, Extension);
}

}  // namespace vt
