#pragma once
// A data directory that exists only as long as this object: a fresh, empty
// folder under the system's temporary directory, removed with everything in it
// when the object goes. Tests and headless tools run against it so that they
// never touch a player's files.

#include <filesystem>

#include "storage/IDataDirectory.hpp"

namespace vt::storage {

class TemporaryDataDirectory final : public IDataDirectory {
public:
    TemporaryDataDirectory();
    ~TemporaryDataDirectory() override;
    TemporaryDataDirectory(const TemporaryDataDirectory&) = delete;
    TemporaryDataDirectory& operator=(const TemporaryDataDirectory&) = delete;

    const std::filesystem::path& Path() const override { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace vt::storage
