/*
 * Ties a uniquely named folder to an object's lifetime: a failed creation throws from the
 * constructor, a failed removal is only logged.
 */
#include "storage/TemporaryDataDirectory.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "log/Log.hpp"

namespace vt::storage {
namespace {

std::filesystem::path MakeFreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantorel-XXXXXX").string();
    // mkdtemp replaces the six X's in this buffer with the name it chose, so the string must be
    // writable and holds the real path only after success.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::filesystem::filesystem_error("Could not create a temporary data directory",
                                                pattern,
                                                std::error_code(errno, std::generic_category()));
    }
    return pattern;
}

}  // namespace

TemporaryDataDirectory::TemporaryDataDirectory() : _path(MakeFreshFolder()) {}

TemporaryDataDirectory::~TemporaryDataDirectory() {
    // Takes the failure as a value, since an exception leaving a destructor would terminate the
    // program.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
    if (error) {
        log::Warning("Could not remove the temporary data directory {}: {}", _path.string(),
                     error.message());
    }
}

}  // namespace vt::storage
