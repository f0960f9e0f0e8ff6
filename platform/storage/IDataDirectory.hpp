#pragma once
// The per-application data directory: the one folder under which the game keeps
// everything it stores on the device (save slots, settings, caches, pictures).
// Where it lies is the platform's business: the desktop build uses the user's
// data directory, an Android build the app's internal storage, tests a fresh
// temporary folder. The game asks for it through this port and never builds the
// location itself.

#include <filesystem>

namespace vt::storage {

class IDataDirectory {
public:
    virtual ~IDataDirectory() = default;

    // The directory's absolute path. It need not exist yet: whoever writes first
    // creates the folder it needs.
    virtual const std::filesystem::path& Path() const = 0;
};

}  // namespace vt::storage
