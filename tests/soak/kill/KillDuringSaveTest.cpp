// The real program killed with SIGKILL at random moments while it saves, again
// and again: after every kill each save slot reads as its old save or its new
// one (never torn, never lost), and once the game has booted again and saved,
// the cloud copy of the slot it saved matches the device's.
//
// The program runs headless with the test switch --save-drill, which starts a
// game, raises the time scale so the 10-second auto-save comes several times
// a second, and confirms saves of the player's slots in turn, as the save
// screen does. The local backend serves the packed content and the tables.
//
// Several lanes run at once, each a program of its own with its own data
// folder (so its own device and cloud records), all served by one backend:
// the kills are shared out among them. VT_KILLS sets the number of kills and
// VT_KILL_LANES the lanes (else VT_KILLS_DEFAULT and VT_KILL_LANES_DEFAULT,
// which CTest sets for the short run and the long one); VT_KILL_PROGRAM and VT_KILL_CONTENT
// run another build's program and packed content (a long run from a copy, so
// the build folder may change meanwhile); VT_KILL_EVIDENCE keeps what a
// failed kill left; VT_KILL_SEED repeats a run's kill moments.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendStore.hpp"
#include "data/datastores/CloudUserRecords.hpp"
#include "data/io/DataBank.hpp"
#include "data/io/DataFileLayout.hpp"
#include "data/json/JsonForms.hpp"
#include "savecheck/SaveCheck.hpp"
#include "sdl/ImageCodec.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/net/GameBackend.hpp"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace vt::soak {
namespace {

std::string EnvironmentText(const char* name, const char* fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? text : fallback;
}

// The program and the packer's output (catalog, bundles, local/, tables/ of
// the content build beside or given).
std::string GameProgram() { return EnvironmentText("VT_KILL_PROGRAM", VT_GAME_PROGRAM); }
fs::path PackedContent() { return EnvironmentText("VT_KILL_CONTENT", VT_KILL_CONTENT_DIR); }
fs::path Tables() {
    const char* content = std::getenv("VT_KILL_CONTENT");
    return content != nullptr && *content != '\0' ? fs::path(content) / "tables"
                                                    : fs::path(VT_KILL_CONTENT_BUILD_DIR) / "tables";
}

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// A running program; killed and reaped when it goes out of scope.
class Program {
public:
    Program(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& variables,
            const fs::path& log) {
        std::map<std::string, std::string> all;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::size_t equals = text.find('=');
            if (equals != std::string::npos) {
                all[text.substr(0, equals)] = text.substr(equals + 1);
            }
        }
        for (const auto& [name, value] : variables) {
            all[name] = value;
        }
        std::vector<std::string> texts;
        for (const auto& [name, value] : all) {
            texts.push_back(name + "=" + value);
        }
        std::vector<char*> envp;
        for (std::string& text : texts) {
            envp.push_back(text.data());
        }
        envp.push_back(nullptr);
        std::vector<std::string> argumentTexts = arguments;
        std::vector<char*> argv;
        for (std::string& text : argumentTexts) {
            argv.push_back(text.data());
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        const int failed = ::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            _pid = -1;
        }
    }
    ~Program() { Kill(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return _pid > 0; }
    // Whether it still runs (false once it ended by itself).
    bool Running() {
        if (_pid <= 0) {
            return false;
        }
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            return false;
        }
        return true;
    }
    // SIGKILL and reap; true when the signal ended it (it had not ended first).
    bool Kill() {
        if (_pid <= 0) {
            return false;
        }
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t _pid = -1;
};

// The slot records' files as the file system shows them: a change is a save
// that reached the device.
std::map<int, std::pair<std::uintmax_t, std::int64_t>> RecordStamps(const fs::path& data) {
    std::map<int, std::pair<std::uintmax_t, std::int64_t>> stamps;
    const fs::path folder = DataFileLayout::SaveDataDirectory(data);
    for (int slot = 0; slot < savecheck::SlotCount; ++slot) {
        struct stat info {};
        if (::stat(DataFileLayout::SlotFile(folder, slot).c_str(), &info) == 0) {
            stamps[slot] = {static_cast<std::uintmax_t>(info.st_size),
                            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
        }
    }
    return stamps;
}

std::optional<int> ChangedSlot(const std::map<int, std::pair<std::uintmax_t, std::int64_t>>& before,
                               const std::map<int, std::pair<std::uintmax_t, std::int64_t>>& now) {
    for (const auto& [slot, stamp] : now) {
        const auto found = before.find(slot);
        if (found == before.end() || found->second != stamp) {
            return slot;
        }
    }
    return std::nullopt;
}

std::string Tail(const fs::path& file, std::size_t bytes = 3000) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > bytes ? all.substr(all.size() - bytes) : all;
}

// Whether a save's temporary file lies in one of the slot folders now.
bool WriteInProgress(const fs::path& data) {
    for (const fs::path& folder :
         {DataFileLayout::SaveDataDirectory(data), DataFileLayout::ScenarioParamsDirectory(data),
          DataFileLayout::SaveImageDirectory(data)}) {
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            if (name.starts_with('.') && name.ends_with(".tmp")) {
                return true;
            }
        }
    }
    return false;
}

int TemporaryFiles(const savecheck::FolderReport& report) {
    int count = 0;
    for (const std::string& leftover : report.leftovers) {
        count += leftover.ends_with(".tmp") ? 1 : 0;
    }
    return count;
}

// The backend every lane plays against: in-process, so the test reads the
// cloud copies straight from its store.
class KillBackend {
public:
    KillBackend()
        : _backend(testing::ServeGameContent({PackedContent(), Tables()}, [](backend::BackendOptions& options) {
              // A player saving several times a second is the test's doing:
              // the stand-in's request limit must not keep the cloud copies
              // from being written at all.
              options.userDataRate = backend::BackendOptions::ParseRate("1000/1s");
              // Every lane's game asks at once.
              options.threads = 16;
          })) {}

    std::string BaseUrl() const { return _backend->BaseUrl(); }

    // The cloud's copy of a slot's record for the device whose data folder is
    // `data`, if the backend holds one.
    std::optional<SaveData> CloudRecord(const fs::path& data, int slot) {
        std::optional<std::string> device;
        try {
            device = DataBank::Read<std::string>(
                DataFileLayout::FileIn(DataFileLayout::GameDataDirectory(data), DataFileLayout::DeviceIdName),
                FileContentLog::Hidden);
        } catch (const std::exception&) {
        }
        if (!device) {
            return std::nullopt;
        }
        const std::optional<backend::PlayerData> player = _backend->Backend().Store().UserDataOfDevice(*device);
        if (!player) {
            return std::nullopt;
        }
        const auto found = player->values.find(CloudUserRecords::SlotKey(slot));
        if (found == player->values.end()) {
            return std::nullopt;
        }
        return CloudUserRecords::DecodeSaveData(found->first, found->second.value);
    }

private:
    std::unique_ptr<testing::LocalBackendFixture> _backend;
};

// One lane: a data folder of its own and the program booted on it again and
// again.
class KillLane {
public:
    KillLane(int number, const std::string& baseUrl) : _number(number) {
        _variables = testing::GameVariables(baseUrl, Data(), _home.Path() / "no-settings.json");
        _variables["LSAN_OPTIONS"] = "suppressions=" VT_LSAN_SUPPRESSIONS;
    }

    int Number() const { return _number; }
    fs::path Data() const { return _home.Path() / "data"; }
    fs::path Log() const { return _home.Path() / "program.log"; }

    std::unique_ptr<Program> Boot() const {
        return std::make_unique<Program>(
            std::vector<std::string>{GameProgram(), "--headless", "--save-drill", "--content",
                                     (PackedContent() / "local").string()},
            _variables, Log());
    }

    // With VT_KILL_EVIDENCE set, a copy of the data folder and the program's
    // log go there when a kill's check fails, for a look after the run.
    void KeepEvidence(int kill) const {
        const char* folder = std::getenv("VT_KILL_EVIDENCE");
        if (folder == nullptr || *folder == '\0') {
            return;
        }
        const fs::path target = fs::path(folder) / ("lane-" + std::to_string(_number) + "-kill-" + std::to_string(kill));
        std::error_code error;
        fs::create_directories(target, error);
        fs::copy(Data(), target / "data", fs::copy_options::recursive, error);
        fs::copy_file(Log(), target / "program.log", fs::copy_options::overwrite_existing, error);
    }

    std::optional<SaveData> DeviceRecord(int slot) const {
        try {
            return DataBank::Read<SaveData>(DataFileLayout::SlotFile(DataFileLayout::SaveDataDirectory(Data()), slot));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    int _number;
    storage::TemporaryDataDirectory _home;
    std::map<std::string, std::string> _variables;
};

// What the kills of one lane found.
struct KillFigures {
    int kills = 0, inWrite = 0, torn = 0, lost = 0, converged = 0, unconverged = 0, maxTemporary = 0;
    std::map<savecheck::SlotChange, int> changes;
    Clock::duration bootToSave{};

    void Add(const KillFigures& other) {
        kills += other.kills;
        inWrite += other.inWrite;
        torn += other.torn;
        lost += other.lost;
        converged += other.converged;
        unconverged += other.unconverged;
        maxTemporary = std::max(maxTemporary, other.maxTemporary);
        for (const auto& [change, count] : other.changes) {
            changes[change] += count;
        }
        bootToSave += other.bootToSave;
    }
};

// The checker reads pictures through SDL_image, whose loaders start on first
// use: one check at a time.
std::mutex checkMutex;

savecheck::FolderReport CheckFolder(const fs::path& data) {
    const std::lock_guard<std::mutex> lock(checkMutex);
    static const sdl::ImageCodec codec;
    return savecheck::Check(data, &codec);
}

// Boots, lets a save reach the device and the cloud, kills, checks: `kills`
// times, the lane's kill moments drawn from `seed`. A failure that leaves
// nothing to go on (the program does not start, ends by itself, never saves)
// ends the lane and sets `stop`, which ends the other lanes at their next
// kill.
KillFigures RunLane(KillLane& lane, KillBackend& backend, int kills, unsigned seed, std::atomic<bool>& stop) {
    SCOPED_TRACE("lane " + std::to_string(lane.Number()) + ", seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The kill lands this long after the first save of the boot reached the
    // device: spread over many saves, so it meets every step of one.
    std::uniform_int_distribution<int> moment(0, 600);
    KillFigures figures;
    savecheck::FolderReport before = CheckFolder(lane.Data());
    for (int kill = 0; kill < kills && !stop; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const auto stamps = RecordStamps(lane.Data());
        const auto booted = Clock::now();
        std::unique_ptr<Program> program = lane.Boot();
        if (!program->Started()) {
            ADD_FAILURE() << "the program could not be started: " << GameProgram();
            stop = true;
            break;
        }

        // The first save of this boot on the device.
        std::optional<int> saved;
        while (!(saved = ChangedSlot(stamps, RecordStamps(lane.Data())))) {
            if (!program->Running() || Clock::now() - booted >= 60s) {
                lane.KeepEvidence(kill);
                ADD_FAILURE() << (program->Running() ? "no save within a minute of the boot:\n"
                                                     : "the program ended by itself:\n")
                              << Tail(lane.Log());
                stop = true;
                return figures;
            }
            std::this_thread::sleep_for(2ms);
        }
        figures.bootToSave += Clock::now() - booted;

        // The cloud copy of that slot catches up with the device's: it comes
        // to hold a record the device held since that save (the drill saves
        // the slot again and again, and the cloud copy of a save may arrive
        // after the device has a newer one).
        bool same = false;
        std::vector<SaveData> held;
        for (const auto limit = Clock::now() + 30s; !same && Clock::now() < limit && program->Running();) {
            if (const std::optional<SaveData> device = lane.DeviceRecord(*saved);
                device && std::find(held.begin(), held.end(), *device) == held.end()) {
                held.push_back(*device);
            }
            const std::optional<SaveData> cloud = backend.CloudRecord(lane.Data(), *saved);
            same = cloud && std::find(held.begin(), held.end(), *cloud) != held.end();
            if (!same) {
                std::this_thread::sleep_for(5ms);
            }
        }
        (same ? figures.converged : figures.unconverged) += 1;

        // Every other kill lands inside a write: as soon as a save's temporary
        // file shows (written, not yet flushed or renamed). The others at a
        // random moment, between and inside saves alike.
        if (kill % 2 == 1) {
            const auto limit = Clock::now() + 5s;
            bool inside = false;
            while (!(inside = WriteInProgress(lane.Data())) && Clock::now() < limit && program->Running()) {
                std::this_thread::yield();
            }
            figures.inWrite += inside ? 1 : 0;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        }
        if (!program->Kill()) {
            ADD_FAILURE() << "the program had ended before the kill:\n" << Tail(lane.Log());
            stop = true;
            break;
        }
        ++figures.kills;

        const savecheck::FolderReport after = CheckFolder(lane.Data());
        if (after.AnyTorn()) {
            lane.KeepEvidence(kill);
        }
        for (std::size_t slot = 0; slot < after.slots.size(); ++slot) {
            const savecheck::SlotReport& was = before.slots[slot];
            const savecheck::SlotReport& now = after.slots[slot];
            if (now.state == savecheck::SlotState::Torn) {
                ++figures.torn;
                ADD_FAILURE() << "slot " << slot << " is torn:\n" << savecheck::Describe(after);
            } else if (was.state == savecheck::SlotState::Whole && now.state != savecheck::SlotState::Whole) {
                ++figures.lost;
                ADD_FAILURE() << "slot " << slot << " was lost:\n" << savecheck::Describe(after);
            } else {
                ++figures.changes[savecheck::Compare(was, now)];
            }
        }
        figures.maxTemporary = std::max(figures.maxTemporary, TemporaryFiles(after));
        // A boot removes what the writes it interrupted left behind: the
        // leftovers never pile up, however many kills.
        EXPECT_LE(TemporaryFiles(after), 4) << savecheck::Describe(after);
        before = after;
    }
    return figures;
}

TEST(KillDuringSave, EverySlotIsItsOldOrItsNewSaveAfterEveryKill) {
    const int kills = EnvironmentNumber("VT_KILLS", EnvironmentNumber("VT_KILLS_DEFAULT", 20));
    const int lanes =
        std::clamp(EnvironmentNumber("VT_KILL_LANES", EnvironmentNumber("VT_KILL_LANES_DEFAULT", 1)), 1, 64);
    const unsigned seed = static_cast<unsigned>(EnvironmentNumber("VT_KILL_SEED", static_cast<int>(std::random_device{}())));
    SCOPED_TRACE("seed " + std::to_string(seed) + " (VT_KILL_SEED repeats the run's kill moments)");

    KillBackend backend;
    std::vector<std::unique_ptr<KillLane>> lanesRun;
    for (int number = 0; number < lanes; ++number) {
        lanesRun.push_back(std::make_unique<KillLane>(number, backend.BaseUrl()));
    }
    const auto start = Clock::now();
    std::atomic<bool> stop{false};
    std::vector<KillFigures> results(static_cast<std::size_t>(lanes));
    {
        std::vector<std::jthread> threads;
        for (int number = 0; number < lanes; ++number) {
            // The kills shared out as evenly as they go.
            const int share = kills / lanes + (number < kills % lanes ? 1 : 0);
            threads.emplace_back([&, number, share] {
                results[static_cast<std::size_t>(number)] =
                    RunLane(*lanesRun[static_cast<std::size_t>(number)], backend, share,
                            seed + static_cast<unsigned>(number), stop);
            });
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    KillFigures all;
    for (const KillFigures& figures : results) {
        all.Add(figures);
    }
    EXPECT_EQ(all.kills, kills);
    // The device copy of every first save made it to the cloud.
    EXPECT_EQ(all.unconverged, 0);
    const double meanBoot =
        all.kills > 0 ? std::chrono::duration<double>(all.bootToSave).count() / all.kills : 0.0;
    std::printf(
        "kills %d (%d inside a write) in %d lanes, torn %d, lost %d; slot checks: old %d, new %d, ahead %d; cloud "
        "converged %d of %d; most temporary files after a kill %d; boot to first save %.2f s on average; %.1f s in "
        "all\n",
        all.kills, all.inWrite, lanes, all.torn, all.lost, all.changes[savecheck::SlotChange::Old],
        all.changes[savecheck::SlotChange::New], all.changes[savecheck::SlotChange::Ahead], all.converged,
        all.converged + all.unconverged, all.maxTemporary, meanBoot, seconds);
    RecordProperty("kills", all.kills);
    RecordProperty("lanes", lanes);
    RecordProperty("torn", all.torn);
    RecordProperty("inside_a_write", all.inWrite);
    RecordProperty("seconds", static_cast<int>(seconds));
    // The kills met saves: slots were seen both before and after a new save.
    EXPECT_GT(all.changes[savecheck::SlotChange::New], 0);
}

}  // namespace
}  // namespace vt::soak
