// A writer killed at any moment leaves the old or the new file, never a torn one.
// A child process saves a slot again and again, alternating two records of
// different lengths; the test kills it at random moments, many times, and after
// each kill the slot must read cleanly as one of the two records.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "data/io/DataBank.hpp"
#include "data/json/SaveRecordForms.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace fs = std::filesystem;
using vt::DataBank;
using vt::SaveData;

namespace {

SaveData Slot(const std::string& name, int eventsPerMonth) {
    SaveData data;
    data.PlayersName = name;
    data.SceneName = vt::SceneName::Deck;
    data.Hp = 42;
    data.EventList.assign(12, std::vector<vt::EventKey>(eventsPerMonth, vt::EventKey::D_CHUSAN));
    return data;
}

[[noreturn]] void WriteForever(const fs::path& folder, const fs::path& file, const SaveData& a,
                               const SaveData& b) {
    for (unsigned n = 0;; ++n) {
        try {
            DataBank::Write(folder, file, n % 2 == 0 ? a : b);
        } catch (...) {
            ::_exit(3);
        }
    }
}

}  // namespace

TEST(DataBankCrash, AWriterKilledAtRandomMomentsNeverLeavesATornSlot) {
    vt::storage::TemporaryDataDirectory data;
    const fs::path folder = data.Path() / "SaveData";
    const fs::path file = folder / "1.dat";
    const SaveData older = Slot("Older", 200);
    const SaveData newer = Slot("Newer", 20);
    vt::log::Capture log;

    // Kill moments spread over a few writes' time, so kills land before, inside
    // and between writes.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) {
        DataBank::Write(folder, file, i % 2 == 0 ? older : newer);
    }
    const auto writeTime = (std::chrono::steady_clock::now() - start) / 5;
    const auto span =
        std::clamp(std::chrono::duration_cast<std::chrono::microseconds>(writeTime) * 4,
                   std::chrono::microseconds(300), std::chrono::microseconds(8000));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int64_t> moment(0, span.count());

    constexpr int Kills = 250;
    int newerSeen = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            WriteForever(folder, file, newer, older);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, status " << status;

        const std::optional<SaveData> read = DataBank::Read<SaveData>(file);
        ASSERT_TRUE(read.has_value()) << "kill " << kill;
        ASSERT_TRUE(*read == older || *read == newer) << "kill " << kill;
        newerSeen += *read == newer ? 1 : 0;
    }
    // The children did write: the record only they write was seen after kills.
    // (How often the other one is seen depends on the machine's speed, so it is
    // not asserted.)
    EXPECT_GT(newerSeen, 0);
    EXPECT_FALSE(fs::exists(vt::storage::SetAsidePath(file)));
    EXPECT_EQ(log.Count(vt::log::Severity::Warning), 0);
}
