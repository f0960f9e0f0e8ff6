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
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/AudioComponents.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/NullAudio.hpp"
#include "di/Context.hpp"
#include "di/Installer.hpp"
#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "scenario/IScenarioAssets.hpp"
#include "scenario/SaveRecords.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "sdl/ImageCodec.hpp"
#include "sdl/SdlFontCache.hpp"
#include "sdl/SdlFonts.hpp"
#include "sdl/SdlInput.hpp"
#include "sdl/SdlLibrary.hpp"
#include "sdl/SdlRenderer.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/UiComponents.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/EventSystem.hpp"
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

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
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
    sdl::SdlLibrary library(software ? 0 : sdl::SdlLibrary::Video);
    if (!library.IsReady()) {
        std::fprintf(stderr, "vt-stage: SDL could not start: %s\n", library.Error().c_str());
        return 1;
    }
    const std::string sceneFile = ReadFile(contentDir / "scenes" / "Scenario.scene.json");
    if (sceneFile.empty()) {
        std::fprintf(stderr, "vt-stage: no scene file in %s\n", contentDir.c_str());
        return 1;
    }
    sdl::ImageCodec codec;
    engine::MemorySource files;
    files.Add("scenes/Scenario.scene.json", StageOnly(sceneFile));
    files.Add("sprites/stage/evening.png", codec.EncodePng(EveningPicture()));
    sdl::SdlFontCache fontCache(&files);
    fontCache.AddFile("fonts/ui-latin", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    fontCache.AddFile("fonts/ui-jp", ReadFile("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));
    // The UI's default fallback faces, under their own keys.
    fontCache.AddFile("fonts/dejavu", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    fontCache.AddFile("fonts/ipagothic", ReadFile("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));
    sdl::SdlFonts fonts(fontCache);

    const sdl::RenderSources sources{&files, codec, fontCache};
    auto renderer = software ? sdl::SdlRenderer::OpenSoftware(sources)
                             : sdl::SdlRenderer::OpenWindow("Vantorel: the stage", sources);
    if (!renderer) {
        return 1;
    }

    tasks::ManualFrameScheduler scheduler;
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    ui::RegisterUiComponents(registry);
    audio::RegisterAudioComponents(registry);
    RegisterViewComponents(registry);
    storage::TemporaryDataDirectory data;
    di::Context project("Project");
    engine::Engine engine(scheduler, files, registry);
    engine.SetRenderer(renderer.get());
    engine.Scenes().SetProjectContext(&project);
    engine.Scenes().SetInstallers(
        {{"StageInstaller", [&] { return std::make_unique<StageInstaller>(scheduler, data); }}});
    ui::UiSystem ui(engine, fonts);
    audio::NullAudio silence(scheduler);
    audio::AudioSystem audio(engine, silence, false);
    sdl::SdlInput input;

    const auto load = engine.Scenes().LoadAdditive("Scenario");
    for (int i = 0; i < 10 && !load->IsDone(); ++i) {
        engine.RunFrame(std::chrono::milliseconds(16));
    }
    if (!load->IsDone() || load->Error()) {
        std::fprintf(stderr, "vt-stage: the stage did not load\n");
        return 1;
    }
    auto scenario = load->GetScene()->GetContext()->Resolve<scenario::ScenarioEngine>();
    engine.AddToSlot(engine::FrameSlot::AfterUpdate, [&] { scenario->Update(); });
    engine.AddToSlot(engine::FrameSlot::FrameEnd, [&] { scenario->EndFrame(); });
    tasks::Task<> boot = scenario->BootAsync({"", "params", {"stage"}});
    engine.RunFrame(std::chrono::milliseconds(16));
    if (!scenario->IsBooted()) {
        std::fprintf(stderr, "vt-stage: the fixture chapter did not boot\n");
        return 1;
    }
    scenario->PlayFromLabel("Stage");

    tasks::Task<engine::Image> capture;
    for (int frame = 0; play || frame < frames; ++frame) {
        if (!software) {
            if (!input.Pump(renderer->Window())) {
                break;
            }
            for (const sdl::PointerEvent& pointer : input.TakePointers()) {
                switch (pointer.phase) {
                    case sdl::PointerEvent::Phase::Down: ui.Events().PointerDown(pointer.pointerId, pointer.screen); break;
                    case sdl::PointerEvent::Phase::Move: ui.Events().PointerMove(pointer.pointerId, pointer.screen); break;
                    case sdl::PointerEvent::Phase::Up: ui.Events().PointerUp(pointer.pointerId, pointer.screen); break;
                }
            }
        }
        if (frame == frames - 1) {
            capture = engine.Capture().CaptureScreenAsync();
        }
        engine.RunFrame(std::chrono::milliseconds(16));
        if (!software) {
            renderer->Present();
        }
    }
    auto* stage = load->GetScene()->Find("Stage")->Get<ScenarioStageView>();
    std::printf("page %s %s\n", stage->CurrentPage().speaker.c_str(), stage->CurrentPage().text.c_str());
    if (!screenshot.empty()) {
        if (!capture.IsValid() || !capture.IsCompleted()) {
            std::fprintf(stderr, "vt-stage: no screenshot was taken\n");
            return 1;
        }
        const std::string png = codec.EncodePng(capture.Result());
        std::ofstream out(screenshot, std::ios::binary);
        out << png;
        if (!out || png.empty()) {
            std::fprintf(stderr, "vt-stage: the screenshot could not be written to %s\n", screenshot.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot;
    std::filesystem::path content;
    int frames = 8;
    bool software = false;
    bool play = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::max(2, std::atoi(argv[++i]));
        } else if (arg == "--software") {
            software = true;
        } else if (arg == "--play") {
            play = true;
        } else {
            std::fprintf(stderr, "usage: vt-stage --content DIR [--screenshot out.png] [--frames N | --play] [--software]\n");
            return 2;
        }
    }
    if (content.empty()) {
        std::fprintf(stderr, "vt-stage: --content DIR is needed\n");
        return 2;
    }
    return Run(content, screenshot, frames, software, play && !software);
}
