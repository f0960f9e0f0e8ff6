#include "storage/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "log/Log.hpp"

namespace vt::storage {
namespace {

detail::FolderFlush folderFlushForTests = nullptr;

[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path,
                                            std::error_code(error, std::generic_category()));
}

// Closes the descriptor when it goes out of scope (on the error paths).
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    // Closes now and answers the error of close (0 on success).
    int Close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int _fd;
};

int OpenDirectory(const std::filesystem::path& directory) {
    return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Makes the folder's entries (a rename, a new file or folder) durable. File
// systems that cannot flush a folder answer EINVAL; there is nothing more to do.
void FlushDirectory(const std::filesystem::path& directory) {
    Descriptor folder(OpenDirectory(directory));
    if (folder.Get() < 0) {
        ThrowFileError("Could not open the folder to flush it", directory, errno);
    }
    if (::fsync(folder.Get()) != 0 && errno != EINVAL) {
        ThrowFileError("Could not flush the folder", directory, errno);
    }
}

void FlushFolder(const std::filesystem::path& folder) {
    if (folderFlushForTests != nullptr) {
        folderFlushForTests(folder);
        return;
    }
    FlushDirectory(folder);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFileError("Could not write the file", path, errno);
        }
        written += static_cast<std::size_t>(count);
    }
}

// Removes the temporary file unless the write got as far as renaming it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : _path(std::move(path)) {}
    ~TemporaryFile() {
        if (!_path.empty()) {
            ::unlink(_path.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Path() const { return _path; }
    void Release() { _path.clear(); }

private:
    std::string _path;
};

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        ThrowFileError("Could not open the file", path, errno);
    }
    struct stat facts {};
    if (::fstat(file.Get(), &facts) != 0) {
        ThrowFileError("Could not read the file's size", path, errno);
    }
    if (S_ISDIR(facts.st_mode)) {
        ThrowFileError("Could not read the file", path, EISDIR);
    }
    if (facts.st_size < 0 || static_cast<std::uint64_t>(facts.st_size) > MaxFileSize) {
        ThrowFileError("The file is too large to be read", path, EFBIG);
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(facts.st_size));
    std::size_t filled = 0;
    // Read to the end, not just the size seen at the start: the size is a hint.
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() >= MaxFileSize) {
                ThrowFileError("The file is too large to be read", path, EFBIG);
            }
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFileError("Could not read the file", path, errno);
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

namespace {

void EnsureDirectory(const std::filesystem::path& directory) {
    if (!directory.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(directory, error)) {
            std::filesystem::create_directories(directory);
            FlushDirectory(FolderOf(std::filesystem::absolute(directory)));
        }
    }
}

// The new content of `path` in a fresh temporary file beside it, flushed to
// the medium; removed again unless it is renamed over its target.
std::unique_ptr<TemporaryFile> WriteTemporary(const std::filesystem::path& path,
                                              std::span<const std::uint8_t> bytes) {
    // A fresh name per write, so that two writers of one file never share a
    // temporary file. The name starts with a dot and ends in ".tmp" so that no
    // reader of the folder takes it for one of the game's files.
    std::string pattern = (FolderOf(path) / ("." + path.filename().string() + ".XXXXXX.tmp")).string();
    const int fd = ::mkostemps(pattern.data(), 4, O_CLOEXEC);
    if (fd < 0) {
        ThrowFileError("Could not create a temporary file", pattern, errno);
    }
    Descriptor file(fd);
    auto temporary = std::make_unique<TemporaryFile>(pattern);

    // The temporary file is made for its owner only; a rewrite keeps the
    // permissions the file had (a file the player shared stays shared).
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(file.Get(), old.st_mode & 07777) != 0) {
        ThrowFileError("Could not keep the file's permissions", temporary->Path(), errno);
    }
    WriteAll(file.Get(), bytes, temporary->Path());
    if (::fsync(file.Get()) != 0) {
        ThrowFileError("Could not flush the file", temporary->Path(), errno);
    }
    if (const int error = file.Close(); error != 0) {
        ThrowFileError("Could not close the file", temporary->Path(), error);
    }
    return temporary;
}

void PutInPlace(TemporaryFile& temporary, const std::filesystem::path& path) {
    if (std::rename(temporary.Path().c_str(), path.c_str()) != 0) {
        ThrowFileError("Could not replace the file", path, errno);
    }
    temporary.Release();
}

// The new content is in place and will be read from now on; only its
// durability across a power cut is in doubt, which the caller cannot mend.
void FlushAfterRename(const std::filesystem::path& folder, const std::filesystem::path& path) {
    try {
        FlushFolder(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        log::Warning("The file {} was written, but its folder could not be flushed: {}", path.string(),
                     error.what());
    }
}

}  // namespace

void WriteWholeFile(const std::filesystem::path& directory, const std::filesystem::path& path,
                    std::span<const std::uint8_t> bytes) {
    EnsureDirectory(directory);
    const std::unique_ptr<TemporaryFile> temporary = WriteTemporary(path, bytes);
    PutInPlace(*temporary, path);
    FlushAfterRename(FolderOf(path), path);
}

void WriteWholeFiles(const std::filesystem::path& directory, std::span<const FileContent> files) {
    EnsureDirectory(directory);
    // Every slow step (writing, flushing) before the first rename: a crash
    // then leaves every file as it was.
    std::vector<std::unique_ptr<TemporaryFile>> temporaries;
    temporaries.reserve(files.size());
    for (const FileContent& file : files) {
        temporaries.push_back(WriteTemporary(file.path, file.bytes));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        PutInPlace(*temporaries[i], files[i].path);
    }
    std::vector<std::filesystem::path> flushed;
    for (const FileContent& file : files) {
        const std::filesystem::path folder = FolderOf(file.path);
        if (std::find(flushed.begin(), flushed.end(), folder) == flushed.end()) {
            FlushAfterRename(folder, file.path);
            flushed.push_back(folder);
        }
    }
}

std::filesystem::path SetAsidePath(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    return aside;
}

std::filesystem::path SetAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = SetAsidePath(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        ThrowFileError("Could not set the damaged file aside", path, errno);
    }
    FlushDirectory(FolderOf(path));
    return aside;
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    // The shape WriteWholeFile gives its temporary files: a dot, the target's
    // name, a dot, six random characters, ".tmp".
    const auto isTemporary = [](const std::string& name) {
        constexpr std::size_t suffix = std::string_view(".XXXXXX.tmp").size();
        return name.size() > suffix + 1 && name.front() == '.' && name.ends_with(".tmp") &&
               name[name.size() - suffix] == '.';
    };
    std::error_code error;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && isTemporary(entry.path().filename().string()) &&
            std::filesystem::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

namespace detail {

void ReplaceFolderFlushForTests(FolderFlush flush) noexcept {
    folderFlushForTests = flush;
}

}  // namespace detail

}  // namespace vt::storage
