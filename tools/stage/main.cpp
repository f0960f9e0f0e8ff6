// vt-stage: the scenario stage in a real window, for its golden image.
//
//   vt-stage --content DIR [--screenshot out.png] [--frames N | --play] [--software]
//
// Loads the stage of the game's own Scenario scene file (DIR/scenes/
// Scenario.scene.json: the message window, name plate, choices, back log and
// cover, as the game lays them out), boots the scenario engine on a short
// fixture chapter and plays it to its first page: a Japanese line with its
// speaker over an evening picture. Runs N frames (default 8) and captures the last one into a PNG.
// Prints "page <speaker> <text>" once the page is up. With --play it runs
// until the window is closed and the scene can be clicked through (pages,
// the choice). Exit code 0 on success.
//
// Only the stage's objects are kept from the file, with a small installer of
// its own in place of the Scenario scene's (which needs the whole game's
// context): the engine, its records in a temporary folder and the chapter in
// memory. Fonts come from the system packages under the game's face keys. The
// golden test runs it under Xvfb with SDL's software renderer.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ShotArguments.hpp"
#include "ShotStage.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/NullAudio.hpp"
#include "di/Context.hpp"
#include "di/Installer.hpp"
#include "engine/assets/MemorySource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "scenario/IScenarioAssets.hpp"
#include "scenario/SaveRecords.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"
#include "views/scenario/ScenarioStageView.hpp"
#include "views/shell/ViewComponents.hpp"

namespace {

using namespace vt;

constexpr const char* Sheet = "Name\tType\tDefault\nplayer_name\tstring\tおふく\n";
constexpr const char* Chapter =
    "Command\tArg1\tName\tEnglishName\tText\tEnglish\n"
    "*Stage\n"
    "Bg\tsprites/stage/evening\t0\n"
    "\t\t恵比寿\tEbisu\tおはよう、{player_name}。今日もいい風が吹いているね。\tGood morning, {player_name}.\n"
    "\t\t大黒\tDaikoku\t釣りにでも行くか。\tShall we go fishing?\n"
    "Choice\tYes\t\t\t行く\tLet us go\n"
    "Choice\tNo\t\t\tやめておく\tNot today\n"
    "*Yes\n"
    "\t\t大黒\tDaikoku\tよし、竿を持ってこよう。\tRight, I will fetch the rods.\n"
    "*No\n"
    "\t\t大黒\tDaikoku\tそうか、また今度な。\tAnother day, then.\n";

// An evening sky over the sea, drawn here: the stage's background picture.
engine::Image EveningPicture() {
    engine::Image picture(64, 36);
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = picture.At(x, y);
            const bool sea = y >= 24;
            const int t = sea ? y - 24 : y;
            p[0] = static_cast<std::uint8_t>(sea ? 30 + t * 2 : 70 + t * 5);
            p[1] = static_cast<std::uint8_t>(sea ? 60 + t * 3 : 60 + t * 3);
            p[2] = static_cast<std::uint8_t>(sea ? 110 + t * 4 : 120 - t);
            p[3] = 255;
        }
    }
    return picture;
}

class MemoryAssets final : public scenario::IScenarioAssets {
public:
    tasks::Task<std::string> LoadTextAsync(std::string address) override {
        co_return address == "params" ? std::string(Sheet) : std::string(Chapter);
    }
    bool DownloadsFinished() const override { return true; }
};

// The stage's own collaborators: the engine over the stage view.
class StageInstaller final : public di::IInstaller {
public:
    StageInstaller(tasks::FrameScheduler& scheduler, storage::IDataDirectory& data)
        : _scheduler(scheduler), _data(data) {}
    void InstallBindings(di::Context& context) override {
        context.BindInstance(std::make_shared<MemoryAssets>());
        context.BindFactory<scenario::SaveRecords>([this](di::Context&) {
            return std::make_shared<scenario::SaveRecords>(_data, scenario::RecordSettings{}, [] {
                return std::chrono::local_seconds{};
            });
        });
        context.BindFactory<scenario::ScenarioEngine>([this](di::Context& c) {
            return std::make_shared<scenario::ScenarioEngine>(_scheduler, *c.Resolve<scenario::IScenarioPresentation>(),
                                                              *c.Resolve<MemoryAssets>(),
                                                              *c.Resolve<scenario::SaveRecords>());
        });
    }

private:
    tasks::FrameScheduler& _scheduler;
    storage::IDataDirectory& _data;
};

// The stage subtree of the game's Scenario scene file.
std::string StageOnly(const std::string& sceneFile) {
    nlohmann::json scene = nlohmann::json::parse(sceneFile);
    std::set<std::string> keep{"stage", "audio"};
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& object : scene["objects"]) {
        const std::string id = object.value("id", "");
        const std::string parent = object.value("parent", "");
        if (keep.contains(id) || keep.contains(parent)) {
            keep.insert(id);
            nlohmann::json copy = object;
            // The menu's handlers call the main-game screen, which is not kept.
            if (id.starts_with("menu")) {
                continue;
            }
            objects.push_back(std::move(copy));
        }
    }
    scene["objects"] = objects;
    scene["installer"] = "StageInstaller";
    scene["resolvesFrom"] = nlohmann::json::array();
    return scene.dump();
}

int Run(const std::filesystem::path& contentDir, const std::string& screenshot, int frames, bool software,
        bool play) {
    const std::string sceneFile = shot::ReadFile(contentDir / "scenes" / "Scenario.scene.json");
    if (sceneFile.empty()) {
        std::fprintf(stderr, "vt-stage: no scene file in %s\n", contentDir.c_str());
        return 1;
    }
    engine::MemorySource files;
    shot::ShotStage stage("vt-stage", files, software, "Vantorel: the stage");
    if (!stage.IsReady()) {
        return 1;
    }
    files.Add("scenes/Scenario.scene.json", StageOnly(sceneFile));
    files.Add("sprites/stage/evening.png", stage.Codec().EncodePng(EveningPicture()));
    RegisterViewComponents(stage.Registry());
    storage::TemporaryDataDirectory data;
    engine::Engine& engine = stage.Engine();
    engine.Scenes().SetInstallers(
        {{"StageInstaller", [&] { return std::make_unique<StageInstaller>(stage.Scheduler(), data); }}});
    audio::NullAudio silence(stage.Scheduler());
    audio::AudioSystem audio(engine, silence, false);

    engine::Scene* scene = stage.LoadScene("Scenario");
    if (scene == nullptr) {
        return 1;
    }
    auto scenario = scene->GetContext()->Resolve<scenario::ScenarioEngine>();
    engine.AddToSlot(engine::FrameSlot::AfterUpdate, [&] { scenario->Update(); });
    engine.AddToSlot(engine::FrameSlot::FrameEnd, [&] { scenario->EndFrame(); });
    tasks::Task<> boot = scenario->BootAsync({"", "params", {"stage"}});
    engine.RunFrame(std::chrono::milliseconds(16));
    if (!scenario->IsBooted()) {
        stage.Fail("the fixture chapter did not boot");
        return 1;
    }
    scenario->PlayFromLabel("Stage");

    // Every frame is drawn: the page types itself out and the golden image
    // shows the window's own frame, not a first one.
    if (!stage.RunFrames(frames, frames)) {
        return 0;
    }
    if (play) {
        stage.Play();
    }
    auto* view = scene->Find("Stage")->Get<ScenarioStageView>();
    std::printf("page %s %s\n", view->CurrentPage().speaker.c_str(), view->CurrentPage().text.c_str());
    return screenshot.empty() || stage.WriteCapture(screenshot) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const vt::shot::ShotArguments args(argc, argv, {"--screenshot", "--content", "--frames"}, {"--software", "--play"});
    if (!args.Ok()) {
        std::fprintf(stderr, "usage: vt-stage --content DIR [--screenshot out.png] [--frames N | --play] [--software]\n");
        return 2;
    }
    const std::filesystem::path content = args.Value("--content");
    if (content.empty()) {
        std::fprintf(stderr, "vt-stage: --content DIR is needed\n");
        return 2;
    }
    const int frames = std::max(2, std::atoi(args.Value("--frames", "8").c_str()));
    const bool software = args.Has("--software");
    return Run(content, args.Value("--screenshot"), frames, software, args.Has("--play") && !software);
}
