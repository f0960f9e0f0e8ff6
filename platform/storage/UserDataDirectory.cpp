/*
 * Settles the data directory's path once, at construction, from the first usable environment
 * variable or the caller's path; nothing is created on disk.
 */
#include "storage/UserDataDirectory.hpp"

#include <cstdlib>
#include <stdexcept>

namespace vt::storage {
namespace {

std::filesystem::path FromEnvironment() {
    const char* chosen = std::getenv(UserDataDirectory::OverrideVariable);
    // An empty value counts as unset; a relative one is resolved against the working directory, so
    // "data" under /tmp gives /tmp/data.
    if (chosen != nullptr && *chosen != '\0') {
        return std::filesystem::absolute(chosen);
    }
    // XDG base directories: a relative $XDG_DATA_HOME is invalid and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/') {
        return std::filesystem::path(dataHome) / UserDataDirectory::ApplicationFolder;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".local" / "share" /
               UserDataDirectory::ApplicationFolder;
    }
    throw std::runtime_error(
        "No data directory: neither VT_DATA_DIR, XDG_DATA_HOME nor HOME is set");
}

}  // namespace

UserDataDirectory::UserDataDirectory() : _path(FromEnvironment()) {}

// Made absolute at once, so that a later change of working directory cannot move it.
UserDataDirectory::UserDataDirectory(std::filesystem::path path)
    : _path(std::filesystem::absolute(std::move(path))) {}

}  // namespace vt::storage
