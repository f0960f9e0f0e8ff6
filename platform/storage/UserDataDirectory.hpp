#pragma once
// The desktop build's data directory: "vantorel" under the user's data
// directory ($XDG_DATA_HOME, else ~/.local/share), or the folder named by the
// environment variable VT_DATA_DIR when it is set (headless runs and tools keep
// their files apart from a player's). The path is fixed when the object is made.

#include <filesystem>
#include <string>

#include "storage/IDataDirectory.hpp"

namespace vt::storage {

class UserDataDirectory final : public IDataDirectory {
public:
    static constexpr const char* OverrideVariable = "VT_DATA_DIR";
    static constexpr const char* ApplicationFolder = "vantorel";

    // Looks the location up in the environment as described above.
    UserDataDirectory();
    // A directory chosen by the caller.
    explicit UserDataDirectory(std::filesystem::path path);

    const std::filesystem::path& Path() const override { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace vt::storage
