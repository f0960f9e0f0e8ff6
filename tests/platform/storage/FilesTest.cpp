/*
 * Exercises whole-file reads, writes, grouped writes and the setting aside of a damaged file on a
 * real disk, each test inside a temporary folder that goes with its content when the scope ends.
 * Files are seeded with a plain stream where the reader or SetAside is under test, and with the
 * writer itself where a rewrite is. After a write, the folder listing shows whether a temporary
 * file was left behind. Failures come from real conditions such as a size limit, a missing folder
 * or a folder in the target's place; the folder flush is the exception and is replaced through a
 * hook.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "log/Log.hpp"
#include "storage/Files.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace fs = std::filesystem;
using vt::storage::TemporaryDataDirectory;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    // The conversion to uint8_t is modulo 256, so '\xff' becomes 255 whether or not plain char is
    // signed.
    return {text.begin(), text.end()};
}

void Put(const fs::path& path, std::string_view text) {
    // The unnamed stream is closed at the end of this statement, so the bytes can be read back as
    // soon as Put returns. Opening it also truncates a file that is already there.
    std::ofstream(path, std::ios::binary) << text;
}

// Every entry of the folder, by name.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives entries in no specified order; sorting lets callers compare with
    // a fixed list, where "3.dat" comes before "Event_3.dat".
    std::sort(names.begin(), names.end());
    return names;
}

// Holds the process to files of at most `bytes` while it lives; a write past
// the limit fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // The signal is ignored before the limit drops, so no write can meet the low limit while
        // SIGXFSZ would still end the process.
        _savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        // Only the soft limit changes. A process without privileges could not raise a lowered hard
        // limit again, and the destructor has to restore the old one.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit goes back up first, then the signal gets its
    // former handler.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedSignal);
    }
    // A copy would restore the saved limit a second time, possibly in the middle of another
    // object's lifetime.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    void (*_savedSignal)(int) = SIG_DFL;
};

}  // namespace

TEST(Files, ReadGivesEveryByteAndAnEmptyArrayForAnEmptyFile) {
    TemporaryDataDirectory data;
    // The explicit length keeps all four bytes, 61 00 62 ff; without it the string would stop at
    // the zero byte and hold just "a".
    const std::string binary("a\0b\xff", 4);
    Put(data.Path() / "bytes.dat", binary);
    Put(data.Path() / "empty.dat", "");
    EXPECT_EQ(vt::storage::ReadWholeFile(data.Path() / "bytes.dat"), Bytes(binary));
    EXPECT_TRUE(vt::storage::ReadWholeFile(data.Path() / "empty.dat").empty());
}

TEST(Files, ReadOfAMissingFileOrAFolderFailsWithTheFileError) {
    TemporaryDataDirectory data;
    // A plain try block is used because the error's code and path are checked too. FAIL leaves the
    // test if the read returns normally.
    try {
        vt::storage::ReadWholeFile(data.Path() / "missing.dat");
        FAIL() << "no error";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
        EXPECT_EQ(error.path1(), data.Path() / "missing.dat");
    }
    // On POSIX systems a folder can be opened for reading and the error may come only at the read,
    // so this covers a later failure than the missing file does.
    EXPECT_THROW(vt::storage::ReadWholeFile(data.Path()), fs::filesystem_error);
}

TEST(Files, WriteCreatesTheFolderAndAShorterContentLeavesNoOldBytes) {
    TemporaryDataDirectory data;
    // Two levels are missing here, so creating just the last folder would not be enough.
    const fs::path folder = data.Path() / "Save" / "Data";
    const fs::path file = folder / "3.dat";
    vt::storage::WriteWholeFile(folder, file, Bytes("a long first content"));
    // 5 bytes replace 20. Writing over the old file without truncating it would leave 15 old bytes
    // after "short".
    vt::storage::WriteWholeFile(folder, file, Bytes("short"));
    EXPECT_EQ(vt::storage::ReadWholeFile(file), Bytes("short"));
    // No temporary file stays behind.
    EXPECT_EQ(Names(folder), std::vector<std::string>{"3.dat"});

    // Empty content is a valid write that leaves a file of zero length, not a request to skip or
    // delete.
    vt::storage::WriteWholeFile(folder, file, {});
    EXPECT_TRUE(vt::storage::ReadWholeFile(file).empty());
}

// The write fails halfway through its bytes: the process may write no file past
// a few bytes (a limit the super-user is held to as well, unlike permissions).
TEST(Files, AFailedWriteKeepsTheOldContentAndLeavesNoTemporaryFile) {
    TemporaryDataDirectory data;
    const fs::path folder = data.Path() / "Save";
    const fs::path file = folder / "System.dat";
    vt::storage::WriteWholeFile(folder, file, Bytes("old"));
    {
        // The new content has 24 bytes, so 8 can reach the disk before the write fails. The inner
        // scope lifts the limit before the results are checked.
        FileSizeLimit limit(8);
        EXPECT_THROW(vt::storage::WriteWholeFile(folder, file, Bytes("a new and longer content")),
                     fs::filesystem_error);
    }
    EXPECT_EQ(vt::storage::ReadWholeFile(file), Bytes("old"));
    EXPECT_EQ(Names(folder), std::vector<std::string>{"System.dat"});
}

// A file put in place by rename brings its own mode with it, so the old mode has to be carried
// over. Here a new file gets 0600, is opened up to 0644, and must still be 0644 after the rewrite.
TEST(Files, ARewriteKeepsTheFilesPermissionsAndANewFileIsTheOwnersOnly) {
    TemporaryDataDirectory data;
    const fs::path file = data.Path() / "Settings.dat";
    vt::storage::WriteWholeFile(data.Path(), file, Bytes("first"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write |
                             fs::perms::group_read | fs::perms::others_read;
    fs::permissions(file, shared);
    vt::storage::WriteWholeFile(data.Path(), file, Bytes("second"));
    EXPECT_EQ(fs::status(file).permissions(), shared);
    EXPECT_EQ(vt::storage::ReadWholeFile(file), Bytes("second"));
}

// Once the rename has put the new content in place, a folder flush that fails
// must not make the caller believe the old content still stands.
TEST(Files, AFolderFlushThatFailsAfterTheRenameIsAWarningNotAFailedWrite) {
    TemporaryDataDirectory data;
    const fs::path file = data.Path() / "0.dat";
    vt::storage::WriteWholeFile(data.Path(), file, Bytes("old"));
    vt::log::Capture capture;
    // Installed after the first write, so only the write of "new" meets the failing flush.
    vt::storage::detail::ReplaceFolderFlushForTests([](const fs::path& folder) {
        throw fs::filesystem_error("Could not flush the folder", folder,
                                   std::make_error_code(std::errc::io_error));
    });
    EXPECT_NO_THROW(vt::storage::WriteWholeFile(data.Path(), file, Bytes("new")));
    // EXPECT_NO_THROW records a failure without leaving the test, so the hook is taken out again
    // even if the write throws.
    vt::storage::detail::ReplaceFolderFlushForTests(nullptr);
    EXPECT_EQ(vt::storage::ReadWholeFile(file), Bytes("new"));
    EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "0.dat"), 1);
    EXPECT_EQ(Names(data.Path()), std::vector<std::string>{"0.dat"});
}

TEST(Files, AWriteOverAFolderFailsAndRemovesItsTemporaryFile) {
    TemporaryDataDirectory data;
    // A file cannot be renamed onto a folder, so the target itself makes the replacement
    // impossible even though its parent is writable.
    fs::create_directories(data.Path() / "slot.dat" / "inside");
    EXPECT_THROW(vt::storage::WriteWholeFile(data.Path(), data.Path() / "slot.dat", Bytes("x")),
                 fs::filesystem_error);
    EXPECT_EQ(Names(data.Path()), std::vector<std::string>{"slot.dat"});
}

// Files that belong together (a save's record and its stage) change together:
// both new after the write; a failure on the second before any rename leaves
// both old and no temporary file in either folder.
TEST(Files, FilesWrittenTogetherAreAllNewOrAllOld) {
    TemporaryDataDirectory data;
    const fs::path folder = data.Path() / "SaveData";
    const fs::path stage = folder / "Event_3.dat";
    const fs::path record = folder / "3.dat";
    const std::vector<std::uint8_t> newStage = Bytes("new stage"), newRecord = Bytes("new record");
    const vt::storage::FileContent both[] = {{stage, newStage}, {record, newRecord}};
    vt::storage::WriteWholeFiles(folder, both);
    EXPECT_EQ(vt::storage::ReadWholeFile(stage), newStage);
    EXPECT_EQ(vt::storage::ReadWholeFile(record), newRecord);

    const std::vector<std::uint8_t> later = Bytes("later");
    // The writable file comes first on purpose: if the files were written and renamed one by one,
    // the stage would already hold "later" when the missing folder "none" stops the second.
    const vt::storage::FileContent intoNoFolder[] = {{stage, later}, {data.Path() / "none" / "3.dat", later}};
    EXPECT_THROW(vt::storage::WriteWholeFiles(folder, intoNoFolder), fs::filesystem_error);
    EXPECT_EQ(vt::storage::ReadWholeFile(stage), newStage);
    EXPECT_EQ(vt::storage::ReadWholeFile(record), newRecord);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"3.dat", "Event_3.dat"}));
    // The missing folder of a listed file is not created; that is done just for the folder passed
    // as the first argument.
    EXPECT_EQ(Names(data.Path()), std::vector<std::string>{"SaveData"});
}

TEST(Files, SetAsideMovesTheFileToCorruptReplacingAnOlderOne) {
    TemporaryDataDirectory data;
    const fs::path file = data.Path() / "0.dat";
    Put(file, "first damage");
    EXPECT_EQ(vt::storage::SetAside(file), data.Path() / "0.dat.corrupt");
    Put(file, "second damage");
    // "0.dat.corrupt" already exists from the first call, and the newer damage takes its place
    // instead of getting another name.
    vt::storage::SetAside(file);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(vt::storage::ReadWholeFile(data.Path() / "0.dat.corrupt"), Bytes("second damage"));
    // The file was moved away by the call before, so there is nothing left to set aside, and that
    // is an error.
    EXPECT_THROW(vt::storage::SetAside(file), fs::filesystem_error);
}

TEST(TemporaryDataDirectory, IsAFreshFolderRemovedWithItsContent) {
    fs::path path;
    {
        TemporaryDataDirectory data;
        // Both folders exist at the same moment, which is what makes the comparison of their paths
        // meaningful.
        TemporaryDataDirectory other;
        path = data.Path();
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
        EXPECT_NE(path, other.Path());
        // Content one level down means that the removal has to be recursive.
        fs::create_directories(path / "SaveData");
        Put(path / "SaveData" / "0.dat", "{}");
    }
    EXPECT_FALSE(fs::exists(path));
}
