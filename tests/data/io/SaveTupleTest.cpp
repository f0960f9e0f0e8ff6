/*
 * Exercises a store that keeps each key as <key>.dat, holding JSON, in the folder SaveTuple. Most
 * tests write through the store or plant a file with Put, read the key back, and then check the
 * file and the log as well. GetAsync with a default swallows missing, empty, null and damaged
 * values, while GetAsync with the key alone throws and names the path. Keys become file names, so
 * a key that is no plain name is refused before anything reaches the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/io/SaveTuple.hpp"
#include "domain/Enumerations.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace fs = std::filesystem;
using vt::Language;
using vt::SaveTuple;
using vt::SaveTupleException;
using vt::log::Capture;
using vt::log::Severity;

namespace {

class SaveTupleTest : public ::testing::Test {
protected:
    // Plants raw content under a key without encoding it. GetFilePath still checks the key, so a
    // refused key throws here too.
    void Put(const std::string& key, std::string_view text) {
        fs::create_directories(_store.Dir());
        std::ofstream(_store.GetFilePath(key), std::ios::binary) << text;
    }

    std::string Content(const std::string& key) const {
        std::ifstream in(_store.GetFilePath(key), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The message of the error GetAsync(key) fails with.
    template <typename T>
    std::string FailureOf(const std::string& key) {
        // Uses the GetAsync without a default, the one that reports why there is no value. Only
        // SaveTupleException is caught, so another type of exception fails the test.
        try {
            _store.GetAsync<T>(key).Result();
        } catch (const SaveTupleException& error) {
            return error.what();
        }
        return "no failure";
    }

    vt::storage::TemporaryDataDirectory _data;
    // Declared after _data, from which it is built. Its constructor runs before the test body, so
    // files planted by a test are not seen by its start-up cleaning.
    SaveTuple _store{_data};
    Capture _log;
};

}  // namespace

TEST_F(SaveTupleTest, AStoredValueComesBackAndItsFileHoldsItsJson) {
    EXPECT_EQ(_store.Dir(), _data.Path() / "SaveTuple");
    EXPECT_EQ(_store.GetFilePath("Language"), _data.Path() / "SaveTuple" / "Language.dat");

    EXPECT_FALSE(_store.HasKey("Language"));
    _store.SetAsync("Language", Language::English).Result();
    EXPECT_TRUE(_store.HasKey("Language"));
    EXPECT_EQ(_store.GetAsync("Language", Language::Japanese).Result(), Language::English);
    EXPECT_EQ(Content("Language"), "\"English\"");
    // Seven letters and two quotes make nine bytes, so there is neither a byte order mark nor a
    // line break at the end.
    EXPECT_EQ(fs::file_size(_store.GetFilePath("Language")), 9u);

    // A stored empty text is a value, not a missing one.
    _store.SetAsync(SaveTuple::WatchedTimeDateKey(3), std::string()).Result();
    EXPECT_TRUE(_store.HasKey("WatchedTimeDate_3"));
    EXPECT_EQ(_store.GetAsync("WatchedTimeDate_3", std::string("01/01/0001 00:00:00")).Result(),
              "");
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(SaveTupleTest, TheAdvertStampKeysJoinTheSlotOrTheEventName) {
    EXPECT_EQ(SaveTuple::WatchedTimeDateKey(3), "WatchedTimeDate_3");
    EXPECT_EQ(SaveTuple::WatchedTimeDateKey(0), "WatchedTimeDate_0");
    // Slot numbers and event names share one prefix. They cannot collide, since a number consists
    // of digits and an enumeration member cannot start with one.
    EXPECT_EQ(SaveTuple::WatchedTimeDateKey(vt::EventKey::D_CHUSAN), "WatchedTimeDate_D_CHUSAN");
}

TEST_F(SaveTupleTest, AMissingKeyAnswersTheDefaultWithoutAWord) {
    EXPECT_EQ(_store.GetAsync("Language", Language::English).Result(), Language::English);
    EXPECT_EQ(
        _store.GetAsync(std::string(SaveTuple::BUG_REPORT_LAST_EMAIL), std::string()).Result(), "");
    // The same missing key that quietly gives a default is an error here, with the expected path
    // in the message.
    EXPECT_EQ(FailureOf<std::string>("Nothing"),
              "No data stored: " + (_store.Dir() / "Nothing.dat").string());
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(SaveTupleTest, EmptyNullOrDamagedValuesAnswerTheCallersDefault) {
    // One file content, and whether reading it as a Language or as a text moves the file away.
    // HasKey then turns false, because the file no longer stands under its own name.
    struct Case {
        const char* content;
        bool languageSetAside;  // null is no member text: damage for an enumeration
        bool textSetAside;
    };
    // An empty file stays for both types and HasKey remains true for it. Null stays when read as a
    // text but is damage for the enumeration, and the unterminated "Eng is damage for both.
    const std::vector<Case> cases{
        {"", false, false},
        {"null", true, false},
        {"\"French\"", true, false},  // no such language; a fine text, though
        {"\"Eng", true, true},
    };
    for (const Case& c : cases) {
        // Written anew for each case, since the case before may have moved the file aside.
        Put("Language", c.content);
        // The caller's default counts, whatever it is: the device's language decides.
        EXPECT_EQ(_store.GetAsync("Language", Language::English).Result(), Language::English)
            << c.content;
        EXPECT_EQ(_store.HasKey("Language"), !c.languageSetAside) << c.content;

        // Read as a text, "French" is a proper value, so the default would not be returned.
        if (std::string_view(c.content) != "\"French\"") {
            Put("WatchedTimeDate_0", c.content);
            EXPECT_EQ(_store.GetAsync("WatchedTimeDate_0", std::string("stamp")).Result(), "stamp")
                << c.content;
            EXPECT_EQ(_store.HasKey("WatchedTimeDate_0"), !c.textSetAside) << c.content;
        }
    }
    // The last case of the loop had its file set aside. Without a new file the message would be
    // that no data is stored.
    Put("WatchedTimeDate_0", "null");
    EXPECT_EQ(FailureOf<std::string>("WatchedTimeDate_0"),
              "Data is null: " + _store.GetFilePath("WatchedTimeDate_0").string());
}

TEST_F(SaveTupleTest, TheStoredEmailNeverReachesTheLog) {
    const std::string key(SaveTuple::BUG_REPORT_LAST_EMAIL);
    // The closing quote is missing, so the read takes the damage path, which would otherwise log
    // the content.
    Put(key, "\"tester@example.com");
    EXPECT_EQ(_store.GetAsync(key, std::string()).Result(), "");
    EXPECT_EQ(_log.Count(Severity::Warning, "tester@"), 0);
    // Both warnings still appear, which proves that the damage was reported and only the address
    // left out.
    EXPECT_EQ(_log.Count(Severity::Warning), 2);
}

TEST_F(SaveTupleTest, AFailedWriteIsAWarningAndFailsSetWithItsMessage) {
    // The store's folder cannot be made: a file stands in its place.
    std::ofstream(_store.Dir()) << "in the way";
    // TrySetAsync reports the failure by its result and one warning naming the key. SetAsync,
    // below, turns the same failure into an exception with a fixed message.
    EXPECT_FALSE(_store.TrySetAsync("Language", Language::English).Result());
    EXPECT_EQ(_log.Count(Severity::Warning, "Language"), 1);
    try {
        _store.SetAsync("Language", Language::English).Result();
        FAIL() << "no failure";
    } catch (const SaveTupleException& error) {
        EXPECT_STREQ(error.what(), "Could not store value");
    }
}

TEST_F(SaveTupleTest, AKeyThatIsNoPlainFileNameIsRefused) {
    // The length 3 matters for the key with the zero byte: without it the string would end there
    // and become "a", a plain name. "x..y" has no separator and is refused all the same, for its
    // two dots in a row.
    const std::vector<std::string> keys{
        "", "..", "../Language", "a/b", "a\\b", std::string("a\0b", 3), "/etc/passwd", "x..y"};
    for (const std::string& key : keys) {
        // A refused key shows up differently by method: GetFilePath and SetAsync throw, HasKey and
        // TrySetAsync answer false, and GetAsync gives the default.
        EXPECT_THROW((void)_store.GetFilePath(key), SaveTupleException) << key;
        EXPECT_FALSE(_store.HasKey(key)) << key;
        EXPECT_FALSE(_store.TrySetAsync(key, std::string("v")).Result()) << key;
        EXPECT_THROW(_store.SetAsync(key, std::string("v")).Result(), SaveTupleException) << key;
        EXPECT_EQ(_store.GetAsync(key, std::string("default")).Result(), "default") << key;
    }
    // Nothing was written anywhere.
    EXPECT_TRUE(fs::is_empty(_data.Path()));
}

TEST_F(SaveTupleTest, DeleteKeyAndDeleteAllRemoveTheFiles) {
    _store.SetAsync("Language", Language::English).Result();
    _store.SetAsync("WatchedTimeDate_1", std::string("x")).Result();
    _store.DeleteKey("Language");
    EXPECT_FALSE(_store.HasKey("Language"));
    EXPECT_TRUE(_store.HasKey("WatchedTimeDate_1"));
    _store.DeleteAll();
    // DeleteAll removes the folder itself, not only the files in it.
    EXPECT_FALSE(fs::exists(_store.Dir()));
}

TEST_F(SaveTupleTest, StartUpRemovesTemporaryFilesOfInterruptedWritesOnly) {
    // Put also makes the folder that the two direct writes below need.
    Put("Language", "1");
    std::ofstream(_store.Dir() / ".Language.dat.a1B2c3.tmp") << "1";  // cut short by a crash
    std::ofstream(_store.Dir() / "notes.tmp") << "not ours";

    // Cleaning happens in the constructor, so a second store over the same directory plays the
    // part of the next start.
    const SaveTuple restarted(_data);

    EXPECT_FALSE(fs::exists(_store.Dir() / ".Language.dat.a1B2c3.tmp"));
    EXPECT_TRUE(fs::exists(_store.Dir() / "notes.tmp"));
    EXPECT_EQ(Content("Language"), "1");
}
