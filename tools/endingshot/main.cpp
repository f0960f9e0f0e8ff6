// vt-ending-shot: the ending screen in a real window.
//
//   vt-ending-shot --fixtures DIR [--screenshot out.png] [--software]
//
// Loads the Common scene and its templates from DIR (the ending views' test
// fixtures), draws the pictures they name here (three ending pictures, the
// seven crew icons, twelve month banners), shows the ending screen with a
// fixed ending (Japanese texts, so the fallback fonts are seen at work), runs
// 52 frames of 16 ms and captures the last one into a PNG. Exit code 0 on
// success. Fonts come from the system packages (fonts-dejavu-core,
// fonts-ipafont-gothic) under the game's face keys.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioComponents.hpp"
#include "di/Context.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/MonthSpritesData.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "sdl/ImageCodec.hpp"
#include "sdl/SdlFontCache.hpp"
#include "sdl/SdlFonts.hpp"
#include "sdl/SdlInput.hpp"
#include "sdl/SdlLibrary.hpp"
#include "sdl/SdlRenderer.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/UiComponents.hpp"
#include "ui/UiSystem.hpp"
#include "views/ending/EndingView.hpp"
#include "views/ending/EndingViews.hpp"

namespace {

using namespace vt;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Rgb {
    std::uint8_t r, g, b;
};

// A disc of `colour` on a lighter ground with a dark rim: a crew icon.
engine::Image Icon(Rgb colour) {
    engine::Image icon(128, 128, 0, 0, 0, 0);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const double d = std::hypot(x - 63.5, y - 63.5);
            std::uint8_t* p = icon.At(x, y);
            if (d < 56) {
                const double shade = 1.0 - 0.35 * (d / 56.0);
                p[0] = static_cast<std::uint8_t>(colour.r * shade);
                p[1] = static_cast<std::uint8_t>(colour.g * shade);
                p[2] = static_cast<std::uint8_t>(colour.b * shade);
                p[3] = 255;
            } else if (d < 62) {
                p[0] = 46;
                p[1] = 41;
                p[2] = 48;
                p[3] = 255;
            }
        }
    }
    return icon;
}

// A sky over the sea with a sun: the ending picture, tinted per figure.
engine::Image Figure(Rgb sky, Rgb sea, Rgb sun) {
    engine::Image picture(320, 320);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 320; ++x) {
            std::uint8_t* p = picture.At(x, y);
            const bool water = y > 200;
            const Rgb base = water ? sea : sky;
            const double fade = water ? 1.0 - 0.3 * (y - 200) / 120.0 : 0.7 + 0.3 * y / 200.0;
            p[0] = static_cast<std::uint8_t>(base.r * fade);
            p[1] = static_cast<std::uint8_t>(base.g * fade);
            p[2] = static_cast<std::uint8_t>(base.b * fade);
            if (std::hypot(x - 160.0, y - 200.0) < 60 && !water) {
                p[0] = sun.r;
                p[1] = sun.g;
                p[2] = sun.b;
            }
            p[3] = 255;
        }
    }
    return picture;
}

// A month banner: a band of the season's colour with a darker stripe per month.
engine::Image Month(int month) {
    static const Rgb seasons[] = {{120, 160, 200}, {200, 120, 150}, {120, 180, 110}, {210, 160, 90}};
    const Rgb season = seasons[(month / 3) % 4];
    engine::Image banner(160, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 160; ++x) {
            std::uint8_t* p = banner.At(x, y);
            const bool stripe = x >= 8 + 12 * month && x < 14 + 12 * month;
            const double k = stripe ? 0.55 : 1.0;
            p[0] = static_cast<std::uint8_t>(season.r * k);
            p[1] = static_cast<std::uint8_t>(season.g * k);
            p[2] = static_cast<std::uint8_t>(season.b * k);
            p[3] = 255;
        }
    }
    return banner;
}

int Run(const std::filesystem::path& fixtures, const std::string& screenshot, bool software) {
    sdl::SdlLibrary library(software ? sdl::SdlLibrary::Nothing : sdl::SdlLibrary::Video);
    if (!library.IsReady()) {
        std::fprintf(stderr, "vt-ending-shot: SDL could not start: %s\n", library.Error().c_str());
        return 1;
    }
    sdl::ImageCodec codec;
    engine::MemorySource files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures)) {
        if (entry.is_regular_file()) {
            files.Add(std::filesystem::relative(entry.path(), fixtures).generic_string(), ReadFile(entry.path()));
        }
    }
    files.Add("sprites/endings/human.png", codec.EncodePng(Figure({236, 196, 150}, {60, 110, 150}, {255, 238, 200})));
    files.Add("sprites/endings/goddess.png", codec.EncodePng(Figure({250, 228, 170}, {70, 140, 170}, {255, 255, 235})));
    files.Add("sprites/endings/evil.png", codec.EncodePng(Figure({70, 60, 90}, {30, 40, 60}, {150, 140, 170})));
    const std::map<std::string, Rgb> crew{{"daikoku", {200, 80, 60}},   {"ebisu", {60, 130, 200}},
                                          {"benten", {220, 120, 170}},  {"vishamon", {90, 90, 160}},
                                          {"hotei", {220, 170, 60}},    {"fukurokuju", {90, 160, 110}},
                                          {"jurojin", {150, 110, 80}}};
    for (const auto& [who, colour] : crew) {
        files.Add("sprites/icons/" + who + ".png", codec.EncodePng(Icon(colour)));
    }
    for (int month = 0; month < 12; ++month) {
        files.Add("sprites/months/ja-" + std::string(month < 9 ? "0" : "") + std::to_string(month + 1) + ".png",
                  codec.EncodePng(Month(month)));
    }
    sdl::SdlFontCache fontCache(&files);
    // The game's face keys, and the UI's default stack before the boot replaces it.
    const std::string latin = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const std::string japanese = ReadFile("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
    for (const char* key : {"fonts/ui-latin", "fonts/dejavu"}) {
        fontCache.AddFile(key, latin);
    }
    for (const char* key : {"fonts/ui-jp", "fonts/ipagothic"}) {
        fontCache.AddFile(key, japanese);
    }
    sdl::SdlFonts fonts(fontCache);

    const sdl::RenderSources sources{&files, codec, fontCache};
    auto renderer =
        software ? sdl::SdlRenderer::OpenSoftware(sources) : sdl::SdlRenderer::OpenWindow("Vantorel", sources);
    if (!renderer) {
        return 1;
    }

    tasks::ManualFrameScheduler scheduler;
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    ui::RegisterUiComponents(registry);
    audio::RegisterAudioComponents(registry);
    RegisterEndingViews(registry);
    di::Context project("Project");
    LocalizeManager texts(nullptr);
    const LocalizeManager::Installation installed(texts);
    int status = 0;
    {
        engine::Engine engine(scheduler, files, registry);
        ui::UiSystem ui(engine, fonts);
        ui.SetFallbackFonts({"fonts/ui-latin", "fonts/ui-jp"});
        engine.Scenes().SetProjectContext(&project);
        auto months = std::make_shared<MonthSpritesData>();
        for (int month = 0; month < 12; ++month) {
            const std::string key = "sprites/months/ja-" + std::string(month < 9 ? "0" : "") + std::to_string(month + 1);
            months->monthSpriteList.push_back({key, engine.Assets().LoadSprite(key)});
        }
        project.BindInstance(months);
        sdl::SdlInput input;

        const auto load = engine.Scenes().LoadAdditive("Common");
        for (int i = 0; i < 10 && !load->IsDone(); ++i) {
            engine.RunFrame(std::chrono::milliseconds(16));
        }
        if (!load->IsDone() || load->Error()) {
            std::fprintf(stderr, "vt-ending-shot: the fixture scene did not load\n");
            return 1;
        }
        auto* view = load->GetScene()->Find("Canvas/Ending")->Get<EndingView>();
        std::map<GameDate, std::vector<std::string>> year;
        for (int month = 0; month < 12; ++month) {
            year[GameDate(month)] = {};
        }
        year[GameDate(0)] = {"七人の食卓"};
        year[GameDate(2)] = {"雨の日の大鍋", "白い海図"};
        year[GameDate(4)] = {"絡まった網"};
        year[GameDate(9)] = {"ほどける結び目 / Knots Undone"};
        auto shown = view->ShowAsync("エビス", "あなたのしあわせ", "船尾で並んで同じ竿を握る。\nSide by side at the stern.",
                                     EndingFigure::Goddess, "2026年12月29日 18:05", true, year,
                                     {RelationshipRank::Yellow, RelationshipRank::Purple, RelationshipRank::Green,
                                      RelationshipRank::Red, RelationshipRank::Orange, RelationshipRank::Blue,
                                      RelationshipRank::Black});
        // The screen opens over 50 frames that nothing needs to see; the window
        // draws only the last two (drawing into a window on a virtual display is
        // slow on a busy machine).
        constexpr int Frames = 52;
        constexpr int ShownFrames = 2;
        tasks::Task<engine::Image> capture;
        for (int frame = 0; frame < Frames; ++frame) {
            if (frame == Frames - ShownFrames) {
                engine.SetRenderer(renderer.get());
            }
            if (!software && frame >= Frames - ShownFrames && !input.Pump(renderer->Window())) {
                break;
            }
            if (frame == Frames - 1) {
                capture = engine.Capture().CaptureScreenAsync();
            }
            engine.RunFrame(std::chrono::milliseconds(16));
            if (frame >= Frames - ShownFrames) {
                renderer->Present();
            }
        }
        if (!shown.IsCompleted()) {
            std::fprintf(stderr, "vt-ending-shot: the ending screen did not open\n");
            status = 1;
        } else if (!screenshot.empty()) {
            if (!capture.IsValid() || !capture.IsCompleted()) {
                std::fprintf(stderr, "vt-ending-shot: no screenshot was taken\n");
                return 1;
            }
            const std::string png = codec.EncodePng(capture.Result());
            std::ofstream out(screenshot, std::ios::binary);
            out << png;
            if (!out || png.empty()) {
                std::fprintf(stderr, "vt-ending-shot: the screenshot could not be written to %s\n",
                             screenshot.c_str());
                status = 1;
            }
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string fixtures;
    std::string screenshot;
    bool software = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fixtures" && i + 1 < argc) {
            fixtures = argv[++i];
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--software") {
            software = true;
        } else {
            fixtures.clear();
            break;
        }
    }
    if (fixtures.empty()) {
        std::fprintf(stderr, "usage: vt-ending-shot --fixtures DIR [--screenshot out.png] [--software]\n");
        return 2;
    }
    return Run(fixtures, screenshot, software);
}
