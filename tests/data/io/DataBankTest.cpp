/*
 * Writes values or hand-made content into a temporary folder, reads it through DataBank and checks
 * the returned value, the files left on disk and the logged warnings together. A read ends in one
 * of four ways: a value, no value for empty or null content, no value with the damaged file
 * renamed to *.corrupt, or an exception when the file is missing. A single undefined enumeration
 * name is repaired instead, and DropName, which does the text part of that repair, is tested alone
 * at the end. Warning counts run from the start of a test or from the last Clear().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/io/DataBank.hpp"
#include "data/json/SaveRecordForms.hpp"
#include "domain/Enumerations.hpp"
#include "domain/SystemData.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace fs = std::filesystem;
using vt::DataBank;
using vt::EventKey;
using vt::SystemData;
using vt::log::Capture;
using vt::log::Severity;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and its
// own log capture.
class DataBankTest : public ::testing::Test {
protected:
    fs::path File(const std::string& name) const { return _data.Path() / name; }

    // Writes the text as it stands, without DataBank, and returns the path. The binary mode keeps
    // the bytes exact for the later comparisons.
    fs::path Put(const std::string& name, std::string_view text) const {
        const fs::path path = File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // A file that cannot be opened also gives an empty text, so a check for absence needs
    // fs::exists instead.
    static std::string Content(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    template <typename T>
    static std::optional<T> ReadNow(const fs::path& path,
                                    vt::FileContentLog contentLog = vt::FileContentLog::Shown) {
        // The read is expected to be complete on return, so the tests need no scheduler. A missing
        // file makes this helper throw, since Result() passes the failure on.
        auto task = DataBank::ReadAsync<T>(path, contentLog);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Builds a System.dat text by hand, because SystemData cannot hold an event name that the
    // enumeration lacks. The events argument is pasted in raw and must bring its own quotes and
    // commas.
    static std::string SystemText(std::string_view name, std::string_view events) {
        return "{\"PlayersName\":\"" + std::string(name) +
               R"(","BgmVolume":0.5,"SeVolume":0.25,"EventList":[)" + std::string(events) +
               R"(],"EndingList":["D_HAKAITOSOZO"]})";
    }

    vt::storage::TemporaryDataDirectory _data;
    Capture _log;
};

}  // namespace

TEST_F(DataBankTest, ValuesComeBackAsWrittenAndAShorterValueLeavesNoOldBytes) {
    const SystemData longer("A long name", 0.5f, 0.5f, {EventKey::D_CHUSAN, EventKey::D_GOCHISO});
    const SystemData shorter("B", 0.25f, 1.0f);
    const fs::path folder = File("SaveData");
    const fs::path file = folder / "System.dat";
    DataBank::WriteAsync(folder, file, longer).Result();
    DataBank::WriteAsync(folder, file, shorter).Result();
    EXPECT_EQ(ReadNow<SystemData>(file), shorter);
    // Comparing the whole file catches a tail of the longer record, which could remain if the old
    // file were overwritten in place without being cut.
    EXPECT_EQ(Content(file), vt::json::EncodeText(shorter));

    DataBank::WriteAsync(folder, folder / "name.dat", std::string("Ebisu")).Result();
    DataBank::WriteAsync(folder, folder / "lang.dat", vt::Language::English).Result();
    // An enumeration is stored as its member name in JSON quotes, not as a number.
    EXPECT_EQ(Content(folder / "lang.dat"), "\"English\"");
    EXPECT_EQ(ReadNow<std::string>(folder / "name.dat"), "Ebisu");
    EXPECT_EQ(ReadNow<vt::Language>(folder / "lang.dat"), vt::Language::English);
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(DataBankTest, BytesComeBackUnchangedAndAZeroByteFileGivesNone) {
    // Holds a zero, bytes that are not valid UTF-8 and an opening brace, so handling the content
    // as text or as JSON would change it or fail.
    const std::vector<std::uint8_t> bytes{0, 1, 0xfe, 0xff, '{'};
    DataBank::WriteAsync(File("ScenarioParams"), File("ScenarioParams") / "0.dat", bytes).Result();
    EXPECT_EQ(DataBank::ReadBytesAsync(File("ScenarioParams") / "0.dat").Result(), bytes);
    // A byte array is stored raw, never as its JSON (Base64) form.
    EXPECT_EQ(Content(File("ScenarioParams") / "0.dat"), std::string("\0\1\xfe\xff{", 5));

    DataBank::WriteAsync(File("ScenarioParams"), File("ScenarioParams") / "1.dat", {}).Result();
    EXPECT_TRUE(DataBank::ReadBytesAsync(File("ScenarioParams") / "1.dat").Result().empty());
}

TEST_F(DataBankTest, AZeroByteFileIsNoValueForEveryTypeAndStaysWithoutAWord) {
    const fs::path file = Put("0.dat", "");
    // The same empty file is read three times. That works only because an empty file is not
    // treated as damage and moved away by the first read.
    EXPECT_EQ(ReadNow<SystemData>(file), std::nullopt);
    EXPECT_EQ(ReadNow<std::string>(file), std::nullopt);
    EXPECT_EQ(ReadNow<vt::Language>(file), std::nullopt);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(DataBankTest, NullIsNoValueExceptForAnEnumerationWhereItIsDamage) {
    const fs::path record = Put("System.dat", "null");
    const fs::path text = Put("text.dat", " null ");
    const fs::path map = Put("data.dat", "null");
    EXPECT_EQ(ReadNow<SystemData>(record), std::nullopt);
    EXPECT_EQ(ReadNow<std::string>(text), std::nullopt);
    EXPECT_EQ((ReadNow<std::map<std::string, std::string>>(map)), std::nullopt);
    // A null record, text or map leaves its file in place, which sets it apart from the set-aside
    // case below.
    EXPECT_TRUE(fs::exists(record) && fs::exists(text) && fs::exists(map));
    EXPECT_TRUE(_log.Entries().empty());

    const fs::path language = Put("Language.dat", "null");
    EXPECT_EQ(ReadNow<vt::Language>(language), std::nullopt);
    // An enumeration is read from a member name and null is none, so the file takes the damage
    // path with its usual two warnings.
    EXPECT_EQ(_log.Count(Severity::Warning), 2);
    EXPECT_FALSE(fs::exists(language));
    EXPECT_EQ(Content(File("Language.dat.corrupt")), "null");
}

TEST_F(DataBankTest, ATruncatedFileIsSetAsideAfterTwoWarningsAndReadsAsNoValue) {
    const std::string whole = SystemText("Hotei", R"("D_CHUSAN","D_GOCHISO")");
    // Half of the text ends in the middle of the JSON object, as after a write that was cut short.
    const std::string partial = whole.substr(0, whole.size() / 2);
    const fs::path file = Put("System.dat", partial);

    EXPECT_EQ(ReadNow<SystemData>(file), std::nullopt);
    const auto warnings = _log.Messages(Severity::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    // The first warning names both the damaged file and the place it was moved to.
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos);
    EXPECT_NE(warnings[0].find("System.dat.corrupt"), std::string::npos);
    // The second warning carries the content: the path, a line break, then the text of the file.
    // Other tests rely on this layout to cut the path off again.
    EXPECT_EQ(warnings[1], file.string() + "\n" + partial);
    // Set aside, not deleted: the next read finds no file.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Content(File("System.dat.corrupt")), partial);
    // Reads without ReadNow, so that the error of the now missing file can be caught and its code
    // checked.
    try {
        DataBank::ReadAsync<SystemData>(file).Result();
        FAIL() << "a missing file was read";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
}

TEST_F(DataBankTest, AnOlderSetAsideFileIsReplacedByTheNewDamage) {
    // The name for the set-aside file is already taken. The newest damage wins, so at most one
    // .corrupt file per data file piles up.
    Put("0.dat.corrupt", "old damage");
    const fs::path file = Put("0.dat", "{\"Playe");
    EXPECT_EQ(ReadNow<SystemData>(file), std::nullopt);
    EXPECT_EQ(Content(File("0.dat.corrupt")), "{\"Playe");
}

TEST_F(DataBankTest, AnUndefinedLastListElementIsDroppedAfterOneWarningAndTheFileStays) {
    const std::string text = SystemText("Hotei", R"("D_CHUSAN","D_GOCHISO","D_REMOVED_LATER")");
    const fs::path file = Put("System.dat", text);

    const auto read = ReadNow<SystemData>(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, SystemData("Hotei", 0.5f, 0.25f, {EventKey::D_CHUSAN, EventKey::D_GOCHISO},
                                {EventKey::D_HAKAITOSOZO}));
    // One warning in total and one with this message: the repair logs the undefined name and
    // nothing else, in particular not the content.
    EXPECT_EQ(_log.Count(Severity::Warning), 1);
    EXPECT_EQ(_log.Count(Severity::Warning, "Requested value 'D_REMOVED_LATER' was not found."), 1);
    // The repair affects only the value returned. The file on disk keeps the unknown name.
    EXPECT_EQ(Content(file), text);
}

TEST_F(DataBankTest, TheRepairDropsOnlyTheNameAsAWholeString) {
    // "D_GOCHI" names no event; the event D_GOCHISO and the player's name that
    // merely contain it stay.
    const fs::path file =
        Put("System.dat", SystemText("D_GOCHI fan", R"("D_GOCHI","D_GOCHISO","D_GOCHI")"));
    // The undefined name stands in the list twice, yet one repair removes both entries, because it
    // works by name and not by position.
    const auto read = ReadNow<SystemData>(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->PlayersName, "D_GOCHI fan");
    EXPECT_EQ(read->EventList, std::vector<EventKey>{EventKey::D_GOCHISO});
}

TEST_F(DataBankTest, TwoUndefinedNamesCostTheFileAfterThreeWarnings) {
    // Differs from the test above in having two different undefined names. The repair is tried
    // once: D_GONE_ONE is dropped, the second decoding stops at D_GONE_TWO, and the file is then
    // given up.
    const std::string text = SystemText("Hotei", R"("D_CHUSAN","D_GONE_ONE","D_GONE_TWO")");
    const fs::path file = Put("System.dat", text);
    EXPECT_EQ(ReadNow<SystemData>(file), std::nullopt);
    const auto warnings = _log.Messages(Severity::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("'D_GONE_ONE'"), std::string::npos);
    EXPECT_NE(warnings[1].find("'D_GONE_TWO'"), std::string::npos);
    // The logged content is the original text of the file, not the half-repaired one.
    EXPECT_EQ(warnings[2], file.string() + "\n" + text);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(File("System.dat.corrupt")));
}

TEST_F(DataBankTest, PrivateContentNeverReachesTheLogAndOtherContentIsCutAt4KB) {
    // Neither the content nor an error text that quotes it (a wrong kind names
    // the value it found).
    for (const char* secret : {"\"device-1234-secret", "9876543210", "[\"device-1234\"]"}) {
        // The three contents fail in different ways: an unterminated string, a number where a text
        // is wanted, and a list where a text is wanted. The last two are valid JSON, so there the
        // error message could quote the value.
        const fs::path file = Put("PlayFab.dat", secret);
        EXPECT_EQ(ReadNow<std::string>(file, vt::FileContentLog::Hidden), std::nullopt);
        EXPECT_EQ(_log.Count(Severity::Warning, "device-1234"), 0) << secret;
        EXPECT_EQ(_log.Count(Severity::Warning, "9876543210"), 0) << secret;
        // Hiding the content does not silence the read: both warnings are still written, only
        // without the value.
        EXPECT_EQ(_log.Count(Severity::Warning), 2) << secret;
        // Starts the next content from zero, so the count of two holds for each one.
        _log.Clear();
    }

    // Long damaged content, with a two-byte character across the limit.
    std::string big = "[\"" + std::string(DataBank::LoggedContentLimit - 3, 'a') + "\xc3\xa9";
    // Before the two-byte character stand a bracket, a quote and LoggedContentLimit - 3 letters,
    // together LoggedContentLimit - 1 bytes. Its first byte, c3, is therefore the last one within
    // the limit, and its second byte, a9, the first one beyond.
    big += std::string(6000, 'b');
    const fs::path file = Put("big.dat", big);
    EXPECT_EQ(ReadNow<std::vector<std::string>>(file), std::nullopt);
    const auto warnings = _log.Messages(Severity::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    // Skips the path and the line break in front of the content.
    const std::string shown = warnings[1].substr(file.string().size() + 1);
    EXPECT_EQ(shown.substr(0, DataBank::LoggedContentLimit - 1),
              big.substr(0, DataBank::LoggedContentLimit - 1));
    // A cut exactly at the limit would leave a lone c3, which is broken UTF-8. The whole character
    // has to go, so the shown text is one byte shorter than the limit.
    EXPECT_EQ(shown.find("\xc3"), std::string::npos);
    // Looks for two letters because the note "bytes in all" has a single b of its own.
    EXPECT_EQ(shown.find("bb"), std::string::npos);
    EXPECT_NE(shown.find("bytes in all"), std::string::npos);
}

TEST_F(DataBankTest, AMissingFileFailsWithTheFileErrorAndNothingIsCreated) {
    EXPECT_THROW(DataBank::ReadAsync<SystemData>(File("none.dat")).Result(), fs::filesystem_error);
    EXPECT_THROW(DataBank::ReadBytesAsync(File("none.dat")).Result(), fs::filesystem_error);
    // An empty folder also rules out a .corrupt file: a missing file is an error, not damage.
    EXPECT_TRUE(fs::is_empty(_data.Path()));
}

TEST_F(DataBankTest, AWriteThatCannotEncodeFailsBeforeTheFileIsTouched) {
    const fs::path file = Put("System.dat", "old");
    // JSON has no form for infinity, so encoding this record fails. Had the file been opened for
    // writing first, its old content would already be lost.
    const SystemData broken("Hotei", std::numeric_limits<float>::infinity(), 0.5f);
    EXPECT_THROW(DataBank::WriteAsync(_data.Path(), file, broken).Result(), vt::json::JsonError);
    EXPECT_EQ(Content(file), "old");
}

// The repair on the indented text, line by line.
TEST(DataBankDropName, DropsTheLinesHoldingTheNameAndTheCommaItLeaves) {
    // One run of DropName: the indented text, the undefined name without quotes or escapes, and
    // the text that must come out. The name field only labels a failure.
    struct Case {
        const char* name;
        std::string pretty;
        std::string undefined;
        std::string expected;
    };
    // Whole lines are dropped, so the input has one element per line, and the output ends each
    // line with a break even where the input did not. In the first case the line of "X" goes,
    // which leaves "A" with a comma before the closing bracket, so that comma goes too. With "X"
    // in front, the comma leaves together with its line. A name with a quote in it, a"b, must
    // match its escaped spelling in the text.
    const std::vector<Case> cases{
        {"last list element", "[\n  \"A\",\n  \"X\"\n]", "X", "[\n  \"A\"\n]\n"},
        {"first list element", "[\n  \"X\",\n  \"A\"\n]", "X", "[\n  \"A\"\n]\n"},
        {"only list element", "[\n  \"X\"\n]", "X", "[\n]\n"},
        {"a longer name stays", "[\n  \"D_CHUSAN_P01\",\n  \"D_CHUSAN\"\n]", "D_CHUSAN",
         "[\n  \"D_CHUSAN_P01\"\n]\n"},
        {"a name inside a text stays",
         "{\n  \"Name\": \"the D_CHUSAN fan\",\n  \"E\": \"D_CHUSAN\"\n}", "D_CHUSAN",
         "{\n  \"Name\": \"the D_CHUSAN fan\"\n}\n"},
        {"map key", "{\n  \"Nobody\": 5,\n  \"Ebisu\": 7\n}", "Nobody", "{\n  \"Ebisu\": 7\n}\n"},
        {"last map key", "{\n  \"Ebisu\": 7,\n  \"Nobody\": 5\n}", "Nobody",
         "{\n  \"Ebisu\": 7\n}\n"},
        {"escaped quotes stay inside their text",
         "[\n  \"say \\\"X\\\"\",\n  \"X\\\"\",\n  \"X\"\n]", "X",
         "[\n  \"say \\\"X\\\"\",\n  \"X\\\"\"\n]\n"},
        {"a name that needs escapes", "[\n  \"a\\\"b\",\n  \"c\"\n]", "a\"b", "[\n  \"c\"\n]\n"},
        {"a comma inside a text is not touched", "[\n  \"a, ]\",\n  \"X\"\n]", "X",
         "[\n  \"a, ]\"\n]\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataBank::DropName(c.pretty, c.undefined), c.expected) << c.name;
    }
}
