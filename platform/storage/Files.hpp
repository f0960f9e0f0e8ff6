#pragma once
// Whole files on the device, read and written so that no crash ever tears one.
//
// A write goes to a fresh temporary file beside its target, is flushed to the
// storage medium, renamed over the target in one step, and the folder's entry is
// flushed too. Whenever the process dies or the power goes, the target holds
// either its old content or the new one, never a mix or a short file. The stored
// format is the caller's; nothing is added to the bytes.
//
// A file that turned out to be damaged is set aside under `<name>.corrupt` (an
// older one of that name is replaced) rather than deleted, so a player's data
// can still be looked at; afterwards the target no longer exists.
//
// Every failure is a `std::filesystem::filesystem_error` carrying the path and
// the system's error code (a missing file compares equal to
// `std::errc::no_such_file_or_directory`). Blocking calls: the game's files are
// small and are read and written on the main thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace vt::storage {

// Files longer than this are refused when read (a file too big to be ours is
// damage, and must not exhaust memory).
inline constexpr std::size_t MaxFileSize = std::size_t{64} * 1024 * 1024;

// Every byte of the file; a file of zero bytes gives an empty array.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file's content with `bytes` as described above. `directory` is
// the folder the file needs and is created (with its parents) when missing; the
// temporary file lies in the file's own folder. A file that existed keeps its
// permissions; a new one is readable by its owner only. On failure the target
// keeps its old content and no temporary file is left behind. Once the new
// content is in place the write has succeeded: a folder flush that fails after
// the rename is logged as a warning, not reported as a failed write (the caller
// would otherwise believe the old content still stands).
void WriteWholeFile(const std::filesystem::path& directory, const std::filesystem::path& path,
                    std::span<const std::uint8_t> bytes);

// One file's new content for WriteWholeFiles.
struct FileContent {
    std::filesystem::path path;
    std::span<const std::uint8_t> bytes;
};

// Replaces several files that belong together, in the order given, so that a
// crash leaves them all old or all new but for a few microseconds: every new
// content is first written and flushed to its temporary file (a crash or a
// failure until then leaves every file as it was, and no temporary file
// behind on a failure), then the temporary files are renamed over their
// targets one right after the other, and the folders flushed. `directory` is
// created as for WriteWholeFile.
void WriteWholeFiles(const std::filesystem::path& directory, std::span<const FileContent> files);

// Where a damaged file is kept: its path with ".corrupt" appended.
std::filesystem::path SetAsidePath(const std::filesystem::path& path);

// Moves a damaged file to `SetAsidePath(path)`, replacing an older one, and
// answers that path.
std::filesystem::path SetAside(const std::filesystem::path& path);

// Removes the temporary files that writes interrupted by a crash left in
// `folder` (the hidden ".<name>.XXXXXX.tmp" files a write makes), and answers
// how many it removed. Call it only while nothing writes into the folder, at
// start-up; a missing folder has none.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

namespace detail {

// Tests stand in for the flush of a folder's entries to see a failure that no
// file system gives on demand; null restores the real flush. Main thread only.
using FolderFlush = void (*)(const std::filesystem::path& folder);
void ReplaceFolderFlushForTests(FolderFlush flush) noexcept;

}  // namespace detail

}  // namespace vt::storage
