// Network faults from the local backend while the whole game runs: at the
// boot's login, at the designer tables' fetch, at a save's upload and at the
// content download. Each case starts the real game (in-process, headless,
// every real layer) against the in-process backend with one fault rule, and
// checks what a player would: the game goes on (the title comes, play goes
// on), the retries stay within the game's bounds (counted in the backend's
// request log), nothing saved on the device is lost or changed by the fault,
// and the prompt the game owes the player is shown (the download error popup
// with its retry when the content cannot be had; nothing for the cloud, whose
// failures the game rides out).
//
// NetworkFault runs in every build (a short table of transient faults);
// NetworkFaultLong (label soak) sweeps every fault kind at every phase, also
// faults that never end. VT_FAULT_REPORT names a file that gets the table of
// outcomes as CSV; VT_FAULT_CASES runs only the long sweep's cases whose name
// holds that text.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "SoakWorld.hpp"
#include "backend/LocalBackend.hpp"
#include "data/io/DataFileLayout.hpp"
#include "di/Context.hpp"
#include "domain/LocalizeManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/engine/SceneTaps.hpp"
#include "ui/UiSystem.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Text.hpp"
#include "usecases/ports/controllers/ISaveController.hpp"
#include "usecases/ports/repositories/ICharacterInfoRepository.hpp"

namespace vt::soak {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string BootScreen = "Common/Boot/BootScreen/";
const std::string DownloadPrompt = BootScreen + "DownloadPrompt";
const std::string ErrorPopup = BootScreen + "ErrorPopup";
const std::string SaveWaiting = "Common/Popups/SaveWaiting";

// Where in the game's life the fault strikes, and the service path it strikes.
enum class Phase { Login, Tables, Save, Content };

// Each phase's service path and name, in the order of Phase.
struct PhaseInfo {
    const char* path;
    const char* name;
};
constexpr PhaseInfo Phases[] = {
    {"/Client/LoginWithAndroidDeviceID", "boot login"},
    {"/Client/GetCatalogItems", "table fetch"},
    {"/Client/UpdateUserData", "save upload"},
    {"/2/files/download", "content download"},
};

const char* PathOf(Phase phase) {
    return Phases[static_cast<int>(phase)].path;
}
const char* NameOf(Phase phase) {
    return Phases[static_cast<int>(phase)].name;
}

struct Case {
    const char* name;
    Phase phase;
    // The fault's members of the rule (the path is the phase's).
    const char* fault;
    // The most requests the phase's path may see in the run (the game's own
    // bounds; see each table).
    int bound;
    // The fault outlasts the game's own retries: the download error popup
    // (content), the tables from the cache (tables), the device copy alone
    // (save), no login (login).
    bool lasting = false;
};

// The bytes of every save file on the device, by path under the data folder.
std::map<std::string, std::string> DeviceSaves(const fs::path& data) {
    std::map<std::string, std::string> files;
    for (const std::string_view folder :
         {DataFileLayout::SaveDataFolder, DataFileLayout::ScenarioParamsFolder}) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(data / folder, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".dat") {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                files[fs::relative(entry.path(), data).string()] = bytes.str();
            }
        }
    }
    return files;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One row of the outcome table.
struct Outcome {
    std::string name;
    std::string phase;
    std::string fault;
    int requests = 0;  // to the phase's path, in the faulted run
    int faulted = 0;   // of which the fault struck
    int bound = 0;
    double seconds = 0;  // of the faulted run, to its end
    bool title = false;
    std::string prompt;
};

std::vector<Outcome>& Outcomes() {
    static std::vector<Outcome> outcomes;
    return outcomes;
}

void Report(const Outcome& outcome) {
    Outcomes().push_back(outcome);
    const std::string line =
        fmt::format("{},{},\"{}\",{},{},{},{:.1f},{},{}\n", outcome.name, outcome.phase,
                    outcome.fault, outcome.requests, outcome.faulted, outcome.bound,
                    outcome.seconds, outcome.title ? "title" : "no title", outcome.prompt);
    std::cout << "fault outcome: " << line;
    if (const char* path = std::getenv("VT_FAULT_REPORT"); path != nullptr && *path != '\0') {
        const bool fresh = !fs::exists(path);
        std::ofstream out(path, std::ios::app);
        if (fresh) {
            out << "case,phase,fault,requests,faulted,bound,seconds,end,prompt\n";
        }
        out << line;
    }
}

// The game and its backend for one case, and what a player sees of it.
class FaultWorld {
public:
    // A fresh device and backend, or the seed's copies (a later start).
    explicit FaultWorld(const fs::path& seed = {})
        : _world([&seed, this](backend::BackendOptions& options) {
              if (!seed.empty()) {
                  const fs::path db = _cloud.Path() / "backend.sqlite";
                  fs::create_directories(_cloud.Path());
                  fs::copy_file(seed / "backend.sqlite", db, fs::copy_options::overwrite_existing);
                  options.db = db.string();
              }
          }) {
        if (!seed.empty()) {
            fs::copy(seed / "data", _world.DataFolder(), fs::copy_options::recursive);
        }
    }
    ~FaultWorld() { _world.EndGame(); }

    SoakWorld& World() { return _world; }
    app::Game& Game() { return _world.Game(); }
    backend::LocalBackend& Backend() { return _world.InProcessBackend()->Backend(); }

    void SetFault(Phase phase, const std::string& fault) {
        const std::string rule =
            fmt::format(R"({{"rules":[{{"path":"{}",{}}}]}})", PathOf(phase), fault);
        Backend().SetFaults(rule);
    }
    void ClearFaults() { Backend().SetFaults(R"({"rules":[]})"); }

    std::uint64_t Mark() { return _world.InProcessBackend()->Backend().Requests().size(); }
    // Requests to `path` since `mark`: all, and those a fault struck.
    std::pair<int, int> Count(const std::string& path, std::uint64_t mark) {
        int all = 0;
        int faulted = 0;
        for (const backend::RequestRecord& record : Backend().Requests(mark)) {
            if (record.path == path) {
                ++all;
                faulted += record.fault.empty() ? 0 : 1;
            }
        }
        return {all, faulted};
    }

    bool Shown(const std::string& path) {
        engine::GameObject* object = test::FindObject(Game().Engine(), path);
        if (object == nullptr || !object->ActiveInHierarchy()) {
            return false;
        }
        const ui::UiView* view = object->Get<ui::UiView>();
        return view == nullptr || view->State() == ui::UiViewState::Visible;
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = test::FindObject(Game().Engine(), path);
        return object != nullptr && object->Get<ui::Text>() != nullptr
                   ? object->Get<ui::Text>()->GetText()
                   : std::string();
    }
    ::testing::AssertionResult Tap(const std::string& path) {
        return test::TapObject(Game().Ui(), path);
    }
    // Steps until the object at a path takes a tap, and taps it.
    bool TapWhenReady(const std::string& path, std::chrono::milliseconds limit = 20s) {
        return Step(limit, [&] { return static_cast<bool>(Tap(path)); });
    }

    // Steps until `done`, confirming the first start's download prompt and
    // noting an error popup on the way.
    bool Run(std::chrono::milliseconds limit, const std::function<bool()>& done) {
        return Step(limit, [&] {
            if (Shown(DownloadPrompt) && Tap(DownloadPrompt + "/Panel/Ok")) {
                ++prompts;
            }
            if (Shown(ErrorPopup) && errorText.empty()) {
                errorText = TextAt(ErrorPopup + "/Panel/Message");
            }
            return done();
        });
    }
    bool ToTitle(std::chrono::milliseconds limit = 60s) {
        return Run(limit, [&] { return Game().TitleShown(); });
    }

    // The scene of that name, when loaded.
    std::shared_ptr<engine::Scene> Scene(const std::string& name) {
        for (const auto& scene : Game().Engine().Scenes().Scenes()) {
            if (scene->Name() == name) {
                return scene;
            }
        }
        return nullptr;
    }
    bool Playing() { return Game().Engine().Scenes().Scenes().size() > 3; }
    bool TablesReady() {
        const auto tables = Game().Common()->GetContext()->TryResolve<ICharacterInfoRepository>();
        return tables != nullptr && tables->IsReady();
    }

    // The value the backend keeps for the player's key, empty when none.
    std::string CloudValue(const std::string& key) {
        std::string player;
        for (const backend::RequestRecord& record : Backend().Requests()) {
            player = record.player.empty() ? player : record.player;
        }
        if (player.empty()) {
            return {};
        }
        const backend::PlayerData data = Backend().Store().UserData(player);
        const auto found = data.values.find(key);
        return found == data.values.end() ? std::string() : found->second.value;
    }

    std::string DownloadFailedText() {
        LocalizeManager& texts = LocalizeManager::Current();
        return texts.GetText(LocalizeKey::FailToDownload) + texts.GetText(LocalizeKey::ContactUrl);
    }

    int prompts = 0;
    std::string errorText;

private:
    // Frames as long as the real time since the last one, up to 100 ms: the
    // game's clock keeps up with the backend's even where a frame of the
    // software raster takes longer than a phone's (the writer's backoff and
    // the tables' 5 s retry run on it).
    bool Step(std::chrono::milliseconds limit, const std::function<bool()>& done) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        Clock::time_point last = Clock::now();
        while (!done()) {
            if (Clock::now() - start > limit) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
            const Clock::time_point now = Clock::now();
            const auto frame = std::clamp(
                std::chrono::duration_cast<std::chrono::milliseconds>(now - last), 1ms, 100ms);
            last = now;
            if (!Game().Frame(frame)) {
                return done();
            }
        }
        return true;
    }

    storage::TemporaryDataDirectory _cloud;  // the later start's copy of the seed's cloud
    SoakWorld _world;
};

// The files of one played device and its cloud: a first start, a new game,
// and the save of slot 0 its prologue makes at its start (on the device and
// in the cloud). A later start copies them. Made once per test program.
const fs::path& Seed() {
    static storage::TemporaryDataDirectory folder;
    static bool made = false;
    if (!made) {
        made = true;
        fs::create_directories(folder.Path());
        SoakWorld world([](backend::BackendOptions& options) {
            options.db = (folder.Path() / "backend.sqlite").string();
        });
        app::Game& game = world.StartGame();
        const auto slot0 = world.DataFolder() / "SaveData/0.dat";
        bool played = false;
        bool asked = false;
        const bool done = world.Step(90s, [&] {
            engine::GameObject* ok = test::FindObject(game.Engine(), DownloadPrompt + "/Panel/Ok");
            if (ok != nullptr && ok->ActiveInHierarchy()) {
                (void)test::TapObject(game.Ui(), DownloadPrompt + "/Panel/Ok");
            }
            if (game.TitleShown() && !asked) {
                asked = static_cast<bool>(test::TapObject(game.Ui(), "Common/Screens/Title/Start"));
            }
            if (asked && fs::exists(slot0)) {
                for (const backend::RequestRecord& record : world.InProcessBackend()->Requests()) {
                    played = played || (record.path == PathOf(Phase::Save) && record.keys == "0" &&
                                        record.status == 200);
                }
            }
            return played;
        });
        EXPECT_TRUE(done) << "the seed's new game did not save slot 0 in the cloud";
        world.EndGame();
        fs::copy(world.DataFolder(), folder.Path() / "data", fs::copy_options::recursive);
    }
    return folder.Path();
}

// Requests to the phase's path that the backend answered whole with 200
// (late, perhaps, but not cut or garbled).
int Answered(FaultWorld& world, Phase phase) {
    int answered = 0;
    for (const backend::RequestRecord& record : world.Backend().Requests()) {
        const bool whole = record.fault.empty() || (record.fault.rfind("delay=", 0) == 0 &&
                                                    record.fault.find(';') == std::string::npos);
        answered += record.path == PathOf(phase) && record.status == 200 && whole ? 1 : 0;
    }
    return answered;
}

Outcome Started(const Case& c) {
    Outcome outcome;
    outcome.name = c.name;
    outcome.phase = NameOf(c.phase);
    outcome.fault = c.fault;
    return outcome;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fault at the boot of a later start (the login, the designer tables'
// fetch): the title comes without a prompt, the tables are there (from the
// cache or the cloud), the game gets back to the cloud when the fault ends,
// the device's saves are untouched, and the requests stay within the bound:
// `bound` per attempt of the game's (the start's three logins, then one
// table fetch every 5 s while it fails).
void BootCase(const Case& c) {
    SCOPED_TRACE(c.name);
    FaultWorld world(Seed());
    const std::map<std::string, std::string> before = DeviceSaves(world.World().DataFolder());
    ASSERT_FALSE(before.empty());
    world.SetFault(c.phase, c.fault);
    const auto start = std::chrono::steady_clock::now();
    world.World().StartGame();
    Outcome outcome = Started(c);
    outcome.title = world.ToTitle(60s);
    EXPECT_TRUE(outcome.title) << "the title never came";
    // Back in the cloud once the fault ends; on the cache meanwhile.
    const bool recovered = world.Run(
        40s, [&] { return world.TablesReady() && (c.lasting || Answered(world, c.phase) > 0); });
    EXPECT_TRUE(recovered) << (world.TablesReady() ? "the game never got back to the cloud"
                                                   : "the designer tables never came");
    if (c.lasting) {
        // The retries go on at their pace while the fault lasts.
        world.Run(6s, [] { return false; });
    }
    const double seconds = SecondsSince(start);
    std::tie(outcome.requests, outcome.faulted) = world.Count(PathOf(c.phase), 0);
    // The start's logins (the maintenance check, the tables' fetch, the slots'
    // merge) and one more table fetch per 5 s of failing.
    const int attempts = 3 + static_cast<int>(seconds / 5.0);
    outcome.bound = c.bound * attempts;
    outcome.seconds = seconds;
    outcome.prompt = world.errorText.empty() ? "none" : world.errorText;
    EXPECT_GT(outcome.faulted, 0) << "the fault never struck";
    EXPECT_LE(outcome.requests, outcome.bound);
    EXPECT_EQ(world.prompts, 0) << "a later start asks nothing";
    EXPECT_EQ(world.errorText, "") << "the cloud's faults show the player no popup";
    world.World().EndGame();
    EXPECT_EQ(DeviceSaves(world.World().DataFolder()), before)
        << "a cloud fault changed the device's saves";
    Report(outcome);
}

// A fault at the upload of a save: a new game's prologue saves slot 0 at its
// start. The device copy is whole before any upload, the saving mask goes,
// the cloud gets the newest value once the fault ends, and each key is sent
// at most `bound` times (the writer's five attempts, or its throttled waits).
void SaveCase(const Case& c) {
    SCOPED_TRACE(c.name);
    FaultWorld world;
    world.World().StartGame();
    ASSERT_TRUE(world.ToTitle(60s));
    world.SetFault(c.phase, c.fault);
    const auto start = std::chrono::steady_clock::now();
    Outcome outcome = Started(c);
    ASSERT_TRUE(world.TapWhenReady("Common/Screens/Title/Start"));
    const fs::path slot = world.World().DataFolder() / "SaveData/0.dat";
    // The writer's backoff runs on the game's clock, which a slow frame slows.
    const bool done = world.Run(c.lasting ? 150s : 40s, [&] {
        if (!fs::exists(slot) || world.Shown(SaveWaiting)) {
            return false;
        }
        return c.lasting
                   ? world.World().Log().Count(log::Severity::Warning, "gave up writing key 0 ") > 0
                   : world.CloudValue("0") == Read(slot) && !world.CloudValue("Event_0").empty() &&
                         !world.CloudValue("Scenario_0").empty();
    });
    EXPECT_TRUE(done) << (c.lasting ? "the writer never gave up" : "the cloud never got slot 0");
    // A write the backend carried out may still be retried (its answer was
    // lost): wait until the writer has been quiet for longer than its backoff.
    int seen = -1;
    auto changed = std::chrono::steady_clock::now();
    world.Run(30s, [&] {
        const int sent = world.Count(PathOf(c.phase), 0).first;
        if (sent != seen) {
            seen = sent;
            changed = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - changed >= 5s;
    });
    outcome.title = world.Playing();
    EXPECT_TRUE(outcome.title) << "play did not go on";
    outcome.seconds = SecondsSince(start);
    int most = 0;
    for (const char* key : {"0", "Event_0", "Scenario_0"}) {
        int sent = 0;
        for (const backend::RequestRecord& record : world.Backend().Requests()) {
            sent += record.path == PathOf(c.phase) && record.keys == key ? 1 : 0;
        }
        EXPECT_LE(sent, c.bound) << "key " << key;
        most = std::max(most, sent);
    }
    std::tie(outcome.requests, outcome.faulted) = world.Count(PathOf(c.phase), 0);
    outcome.bound = c.bound;
    outcome.prompt = "none";
    EXPECT_GT(outcome.faulted, 0) << "the fault never struck";
    // The device copy is whole whatever the cloud did.
    const std::string saved = Read(slot);
    EXPECT_NE(saved.find("\"SceneName\""), std::string::npos) << saved.substr(0, 200);
    EXPECT_FALSE(Read(world.World().DataFolder() / "SaveData/Event_0.dat").empty());
    EXPECT_FALSE(Read(world.World().DataFolder() / "ScenarioParams/0.dat").empty());
    if (c.lasting) {
        // The writer gave up; the next start's merge keeps the device copy.
        EXPECT_NE(world.CloudValue("0"), saved);
    }
    Report(outcome);
}

// A fault at the content download of a first start: a fault the bundle's
// retries ride out brings the title without a prompt; one that outlasts them
// shows the download error popup (the failure and contact texts) with its
// retry, which, once the fault has ended, goes on to the title. Each file is
// asked for at most `bound` times per try (its retry count and one).
void ContentCase(const Case& c) {
    SCOPED_TRACE(c.name);
    FaultWorld world;
    world.SetFault(c.phase, c.fault);
    const auto start = std::chrono::steady_clock::now();
    world.World().StartGame();
    Outcome outcome = Started(c);
    if (c.lasting) {
        ASSERT_TRUE(world.Run(60s, [&] { return world.Shown(ErrorPopup); }))
            << "no download error popup";
        EXPECT_EQ(world.TextAt(ErrorPopup + "/Panel/Message"), world.DownloadFailedText());
        EXPECT_FALSE(world.Game().TitleShown());
        std::tie(outcome.requests, outcome.faulted) = world.Count(PathOf(c.phase), 0);
        world.ClearFaults();
        EXPECT_TRUE(world.TapWhenReady(ErrorPopup + "/Panel/Retry"));
    }
    outcome.title = world.ToTitle(60s);
    EXPECT_TRUE(outcome.title) << "the title never came";
    outcome.seconds = SecondsSince(start);
    if (!c.lasting) {
        std::tie(outcome.requests, outcome.faulted) = world.Count(PathOf(c.phase), 0);
        EXPECT_EQ(world.errorText, "") << "the retries rode the fault out";
    }
    outcome.prompt = world.errorText.empty() ? "none" : "download error popup";
    EXPECT_GT(outcome.faulted, 0) << "the fault never struck";
    EXPECT_EQ(world.prompts, 1) << "the first start asks once before it downloads";
    // The catalog and the four bundles of the boot, each `bound` times at most.
    outcome.bound = c.bound * 5;
    EXPECT_LE(outcome.requests, outcome.bound);
    EXPECT_GT(Answered(world, c.phase), 0);
    Report(outcome);
}

void RunCase(const Case& c) {
    switch (c.phase) {
        case Phase::Login:
        case Phase::Tables:
            BootCase(c);
            break;
        case Phase::Save:
            SaveCase(c);
            break;
        case Phase::Content:
            ContentCase(c);
            break;
    }
}

// The short table every build runs: faults the game rides out, and one
// that outlasts the download's retries.
TEST(NetworkFault, AtTheBoot) {
    log::SetConsoleEnabled(false);
    // A login is one attempt and one throttled retry; a read three attempts
    // on a 5xx or a lost answer.
    const Case cases[] = {
        {"login-503x2", Phase::Login, R"("times":2,"status":503)", 2},
        {"tables-500x3", Phase::Tables, R"("times":3,"status":500)", 3},
    };
    for (const Case& c : cases) {
        RunCase(c);
    }
    log::SetConsoleEnabled(true);
}

TEST(NetworkFault, AtTheSaveUpload) {
    log::SetConsoleEnabled(false);
    // The writer sends a key five times at most on a 5xx or a lost answer,
    // and waits out ten throttled answers.
    const Case cases[] = {
        {"save-drop", Phase::Save, R"("times":1,"drop":true)", 5},
        {"save-429", Phase::Save, R"("times":2,"status":429,"retryAfter":1)", 11},
    };
    for (const Case& c : cases) {
        RunCase(c);
    }
    log::SetConsoleEnabled(true);
}

TEST(NetworkFault, AtTheContentDownload) {
    log::SetConsoleEnabled(false);
    // A bundle (and the catalog) is tried its retry count (2) and once more.
    const Case cases[] = {
        {"content-truncate", Phase::Content, R"("times":2,"truncate":1000)", 3},
        {"content-503-lasting", Phase::Content, R"("status":503)", 3, true},
    };
    for (const Case& c : cases) {
        RunCase(c);
    }
    log::SetConsoleEnabled(true);
}

// Every fault kind at every phase, then faults that never end.
TEST(NetworkFaultLong, EveryKindAtEveryPhase) {
    log::SetConsoleEnabled(false);
    struct Kind {
        const char* name;
        const char* fault;
        const char* contentFault;  // where the content's bodies need a bigger cut
    };
    const Kind kinds[] = {
        {"delay", R"("times":2,"delay":1500)", nullptr},
        {"429", R"("times":2,"status":429,"retryAfter":1)", nullptr},
        {"503", R"("times":2,"status":503)", nullptr},
        {"500", R"("times":2,"status":500)", nullptr},
        {"502-html", R"("times":2,"status":502,"garbage":true)", nullptr},
        {"drop", R"("times":2,"drop":true)", nullptr},
        {"truncate", R"("times":2,"truncate":20)", R"("times":2,"truncate":1000)"},
        {"short", R"("times":1,"short":20)", R"("times":2,"short":1000)"},
        {"garbage", R"("times":1,"garbage":true)", nullptr},
    };
    // Attempts per try of each phase: a login's throttled retry; a read's
    // three attempts, or its three throttled retries; the writer's five
    // attempts, or its ten throttled waits; a file's retry count and one.
    const auto bound = [](Phase phase, const std::string& kind) {
        switch (phase) {
            case Phase::Login:
                return 2;
            case Phase::Tables:
                return kind == "429" ? 4 : 3;
            case Phase::Save:
                return kind == "429" ? 11 : 5;
            case Phase::Content:
                return 3;
        }
        return 0;
    };
    std::vector<std::string> names;
    std::vector<Case> cases;
    names.reserve(64);
    for (const Phase phase : {Phase::Login, Phase::Tables, Phase::Save, Phase::Content}) {
        for (const Kind& kind : kinds) {
            names.push_back(std::string(NameOf(phase)) + " " + kind.name);
            const char* fault = phase == Phase::Content && kind.contentFault != nullptr
                                    ? kind.contentFault
                                    : kind.fault;
            cases.push_back({names.back().c_str(), phase, fault, bound(phase, kind.name)});
        }
    }
    cases.push_back({"boot login down for 12 s", Phase::Login, R"("forMs":12000,"status":503)", 2});
    cases.push_back({"boot login lasting", Phase::Login, R"("status":503)", 2, true});
    cases.push_back({"table fetch lasting", Phase::Tables, R"("status":503)", 3, true});
    cases.push_back({"save upload lasting", Phase::Save, R"("status":503)", 5, true});
    cases.push_back(
        {"content download lasting garbage", Phase::Content, R"("garbage":true)", 3, true});
    const char* only = std::getenv("VT_FAULT_CASES");
    for (const Case& c : cases) {
        if (only == nullptr || std::string(c.name).find(only) != std::string::npos) {
            RunCase(c);
        }
    }
    log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace vt::soak
