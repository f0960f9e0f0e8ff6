// Save records: their files, their bytes, the restore checks and the rule that
// decides whether a slot's event resumes them.
#include <gtest/gtest.h>

#include <fstream>

#include "ScenarioFixtures.hpp"
#include "log/Log.hpp"
#include "storage/Files.hpp"
#include "support/scenario/ScenarioHarness.hpp"

namespace vt::scenario::testing {
namespace {

using std::chrono::seconds;

constexpr const char* Header = "Command\tArg1\tText\tEnglish\tPage\n";
// Rows count from 0 after their label: Bg is 0, "One" is 1, the call is 2 and "Three" is 3. The
// call makes it possible to save with a return position on the stack.
const std::string Story = std::string(Header) +
                          "*Story\n"
                          "Bg\tcabin.png\n"
                          "\tOne\tOne\tOne\tkeep\n"
                          "Call\tAside\n"
                          "\tThree\tThree\tThree\t\n"
                          "*Aside\n"
                          "\tTwo\tTwo\tTwo\t\n";

// Gives nearly every field a value that stands out, so that one left out by the writer or the
// reader breaks the round-trip comparison.
PlaySnapshot SampleSnapshot() {
    PlaySnapshot play;
    play.at = {"Story", 3};
    play.pageStart = 1;
    play.calls = {{"Main", 2}};
    play.stage.background = "cabin.png";
    play.stage.characters = {{"left", "ebisu.png", 0.25f}};
    play.stage.music = "sea.ogg";
    play.stage.window = false;
    play.stage.cover = "#000000";
    ParameterTable table;
    table.Set("hp", std::int32_t{100});
    play.params = table.ToBytes();
    play.rowCheck = 0xDEADBEEF;
    return play;
}

TEST(SaveRecordBytes, RoundTripAndEveryTruncationRefused) {
    const PlaySnapshot play = SampleSnapshot();
    const auto savedAt = std::chrono::local_seconds(seconds(1'800'000'123));
    const auto bytes = RecordToBytes(savedAt, play);
    const auto [readAt, readPlay] = RecordFromBytes(bytes);
    EXPECT_EQ(readAt, savedAt);
    EXPECT_EQ(readPlay, play);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        EXPECT_THROW(RecordFromBytes(std::span(bytes.data(), cut)), SaveRecordError) << cut;
    }
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_THROW(RecordFromBytes(longer), SaveRecordError);
    // Counts from the end, so it holds only while the parameter bytes close the record: the last
    // four bytes are the value of "hp" and the fifth from the end is its type. Damage inside the
    // nested table must surface as a SaveRecordError.
    auto badParams = bytes;
    badParams[badParams.size() - 1] =
        9;  // the last value byte of the bool-free int... now a type check
    badParams[badParams.size() - 5] = 9;  // the entry's type byte
    EXPECT_THROW(RecordFromBytes(badParams), SaveRecordError);
}

// Slots count from 0 and records from 1, hence the "+ 1". The requested count of 3 is raised to 6,
// and the quick record has a path of its own outside the numbered list.
TEST(SaveRecords, SlotZeroIsRecordOneAndAtLeastSixExist) {
    storage::TemporaryDataDirectory data;
    SaveRecords records(data, {"ScenarioSave", "Record", 3},
                        [] { return std::chrono::local_seconds{}; });
    ASSERT_EQ(records.Numbered().size(), 6u);
    EXPECT_EQ(records.PathOf(0 + 1), data.Path() / "ScenarioSave" / "Record1.dat");
    EXPECT_EQ(records.PathOf(5 + 1), data.Path() / "ScenarioSave" / "Record6.dat");
    EXPECT_EQ(records.Quick().path, data.Path() / "ScenarioSave" / "RecordQuick.dat");
}

// The gap counts in both directions: 1009 and 991 are 9 seconds from 1000 and resume, 1010 and 990
// are 10 away and do not. Without a play even a gap of 0 does not resume.
TEST(SaveRecords, NineSecondsApartResumesAndTenDoNot) {
    SaveRecord record;
    record.savedAt = std::chrono::local_seconds(seconds(1000));
    record.play = SampleSnapshot();
    const auto at = [](std::int64_t s) { return std::chrono::local_seconds(seconds(s)); };
    EXPECT_TRUE(SaveRecords::ResumesSlot(record, at(1009)));
    EXPECT_TRUE(SaveRecords::ResumesSlot(record, at(991)));
    EXPECT_FALSE(SaveRecords::ResumesSlot(record, at(1010)));
    EXPECT_FALSE(SaveRecords::ResumesSlot(record, at(990)));
    record.play.reset();
    EXPECT_FALSE(SaveRecords::ResumesSlot(record, at(1000)));
}

TEST(SaveRecords, ATornFileIsSetAsideAndCountsAsEmpty) {
    storage::TemporaryDataDirectory data;
    SaveRecords records(data, {}, [] { return std::chrono::local_seconds(seconds(5000)); });
    records.Write(2, SampleSnapshot());
    const auto bytes = storage::ReadWholeFile(records.PathOf(2));
    storage::WriteWholeFile(records.PathOf(2).parent_path(), records.PathOf(2),
                            std::span(bytes.data(), bytes.size() / 2));
    log::Capture capture;
    // A second object on the same directory has to read from disk; the first still holds the
    // record it wrote.
    SaveRecords again(data, {}, [] { return std::chrono::local_seconds{}; });
    again.ReadAll();
    EXPECT_FALSE(again.Find(2)->IsWritten());
    EXPECT_FALSE(std::filesystem::exists(records.PathOf(2)));
    EXPECT_TRUE(std::filesystem::exists(storage::SetAsidePath(records.PathOf(2))));
    EXPECT_EQ(capture.Count(log::Severity::Warning, "damaged"), 1);
}

TEST(SaveRecords, AHigherNumberJoinsTheList) {
    storage::TemporaryDataDirectory data;
    SaveRecords records(data, {}, [] { return std::chrono::local_seconds(seconds(5000)); });
    records.Write(9, SampleSnapshot());
    // Six standard records plus number 9 make seven; 7 and 8 are not filled in.
    ASSERT_EQ(records.Numbered().size(), 7u);
    EXPECT_EQ(records.Numbered().back().number, 9);
    SaveRecords again(data, {}, [] { return std::chrono::local_seconds{}; });
    again.ReadAll();
    EXPECT_EQ(again.Find(9), nullptr);  // only 1 to Count are read back
}

class ScenarioRecords : public ::testing::Test {
protected:
    // Leaves the play waiting at "One", the point from which the tests save. A failed ASSERT in
    // SetUp keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(h.Boot(Sheet, {{"ch", Story}}));
        h.Play("Story");
        h.StepFrame();  // at "One"
    }

    ScenarioHarness h;
};

TEST_F(ScenarioRecords, NoSnapshotNoRecord) {
    h.engine.GameStart();
    EXPECT_EQ(h.engine.Snapshot(), nullptr);
    EXPECT_FALSE(h.engine.WriteRecord(1));
    // The refusal comes before anything is written, so no empty file is left for a later read.
    EXPECT_FALSE(std::filesystem::exists(h.records.PathOf(1)));
}

TEST_F(ScenarioRecords, WriteStampsTheLocalClockCutToTheSecond) {
    h.now = std::chrono::floor<seconds>(h.now) + seconds(3);
    ASSERT_TRUE(h.engine.WriteRecord(1));
    EXPECT_EQ(h.records.Find(1)->savedAt, h.now);
    EXPECT_TRUE(std::filesystem::exists(h.records.PathOf(1)));
}

TEST_F(ScenarioRecords, RestoreInsideACallResumesTheStackAndThePage) {
    h.engine.Tap();
    h.StepFrame();  // at "Two", inside the call
    ASSERT_TRUE(h.engine.QuickSave());
    h.engine.Tap();
    h.StepFrame();
    // Ending the play first means that the position and the call stack can only come from the
    // record. "Three" after the next tap shows that the return into "Story" was restored too.
    h.engine.EndScenario();
    ASSERT_TRUE(h.engine.QuickLoad());
    h.StepFrame();
    EXPECT_EQ(h.presentation.lastPage->text, "Two");
    h.engine.Tap();
    h.StepFrame();
    EXPECT_EQ(h.presentation.lastPage->text, "Three");  // back from the call
}

TEST_F(ScenarioRecords, ARecordOfAChangedChapterIsRefusedAndChangesNothing) {
    ASSERT_TRUE(h.engine.WriteRecord(1));
    SaveRecord record = *h.records.Find(1);

    ScenarioHarness changed;
    std::string edited = Story;
    // The new text is also 12 characters long and the rows keep their places, so label and row
    // still exist and only the check on the row's content can refuse the record.
    edited.replace(edited.find("\tOne\tOne\tOne"), 12, "\tUno\tUno\tUno");
    ASSERT_TRUE(changed.Boot(Sheet, {{"ch", edited}}));
    // A value other than the default shows whether a refused restore has touched the parameters.
    changed.engine.Params().Set("hp", std::int32_t{5});
    log::Capture capture;
    EXPECT_FALSE(changed.engine.Restore(record));
    EXPECT_EQ(capture.Count(log::Severity::Warning, "has changed"), 1);
    EXPECT_TRUE(changed.engine.IsEndOfScenario());
    EXPECT_EQ(changed.engine.Params().Get<std::int32_t>("hp"), 5);

    record.play->at.row = 99;
    EXPECT_FALSE(h.engine.Restore(record));
    record.play->at = {"Gone", 0};
    EXPECT_FALSE(h.engine.Restore(record));
    // One from the edited chapter, one for row 99 past the end of the label's rows and one for a
    // label that does not exist.
    EXPECT_EQ(capture.Count(log::Severity::Warning, "cannot be restored"), 3);
}

}  // namespace
}  // namespace vt::scenario::testing
