// vt-daily-shot: the free-play overlay in a real window.
//
//   vt-daily-shot --content DIR [--hud out.png] [--calendar out.png] [--tutorial out.png] [--software]
//
// Builds the Daily scene from the HUD, calendar and guide fragments of the
// content folder DIR with their templates, draws the pictures they name with
// the game's art code, and shows two moments of play: the HUD at 07:30 in the
// fourth month with the side menu open (the player's name and the menu's
// Japanese labels through the fallback fonts), then the calendar of a year
// with events opened on that month. Each is captured after its window has
// finished opening; the picture guide on its second page can be captured as
// well, to look at. Exit code 0 on success. Fonts come from the system
// packages (fonts-dejavu-core, fonts-ipafont-gothic) under the game's keys.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "adapters/devices/AdapterComponents.hpp"
#include "adapters/presenters/calendar/CalendarPresenter.hpp"
#include "adapters/presenters/hud/InformationUiPresenter.hpp"
#include "adapters/presenters/hud/SideMenuPresenter.hpp"
#include "adapters/presenters/tutorial/TutorialPresenter.hpp"
#include "art/ArtBook.hpp"
#include "art/HudArt.hpp"
#include "art/PictureArt.hpp"
#include "di/Context.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/MonthSpritesData.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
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
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "views/calendar/CalendarViews.hpp"
#include "views/hud/HudViews.hpp"
#include "views/language/LocalizedText.hpp"
#include "views/tutorial/TutorialViews.hpp"

namespace {

using namespace vt;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void AddFolder(engine::MemorySource& files, const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.Add(fs::relative(entry.path(), folder).generic_string(), ReadFile(entry.path()));
        }
    }
}

// The Daily scene from the overlay's fragments, in file-name order.
std::string DailyScene(const fs::path& content) {
    nlohmann::json objects = nlohmann::json::array();
    for (const char* fragment : {"20-hud", "30-calendar", "40-tutorial"}) {
        const auto file =
            nlohmann::json::parse(ReadFile(content / "scenes/Daily" / (std::string(fragment) + ".scene.json")));
        for (const auto& object : file.at("objects")) {
            objects.push_back(object);
        }
    }
    return nlohmann::json{{"scene", "Daily"}, {"objects", objects}}.dump();
}

std::map<GameDate, std::vector<std::pair<EventKey, std::string>>> SeenYear() {
    std::map<GameDate, std::vector<std::pair<EventKey, std::string>>> year;
    for (int month = 0; month < 12; ++month) {
        year[GameDate(month)] = {};
    }
    year[GameDate(0)] = {{EventKey::G_OPENING, "船出の朝"}};
    year[GameDate(2)] = {{EventKey::D_FURUMAUMONO, "大鍋のふるまい"}, {EventKey::E_TSURUMONO, "釣りもの"}};
    year[GameDate(3)] = {{EventKey::E_TSURUMONO, "雨の日の大鍋"},
                         {EventKey::B_AYATSURUMONO, "白い海図"},
                         {EventKey::D_FURUMAUMONO, "Knots Undone"}};
    year[GameDate(4)] = {{EventKey::B_AYATSURUMONO, "絡まった網"}};
    return year;
}

class Shot {
public:
    Shot(engine::Engine& engine, sdl::SdlRenderer& renderer, sdl::SdlInput& input, bool software)
        : _engine(engine), _renderer(renderer), _input(input), _software(software) {}

    // Runs `frames` frames of 16 ms headless, then two in the window, and
    // captures the last; false when the window closed or no picture came.
    bool Capture(int frames, engine::Image& picture) {
        tasks::Task<engine::Image> capture;
        for (int frame = 0; frame < frames + 2; ++frame) {
            const bool shown = frame >= frames;
            _engine.SetRenderer(shown ? &_renderer : nullptr);
            if (!_software && shown && !_input.Pump(_renderer.Window())) {
                return false;
            }
            if (frame == frames + 1) {
                capture = _engine.Capture().CaptureScreenAsync();
            }
            _engine.RunFrame(std::chrono::milliseconds(16));
            if (shown) {
                _renderer.Present();
            }
        }
        if (!capture.IsValid() || !capture.IsCompleted()) {
            return false;
        }
        picture = capture.Result();
        return true;
    }

private:
    engine::Engine& _engine;
    sdl::SdlRenderer& _renderer;
    sdl::SdlInput& _input;
    bool _software;
};

bool WritePng(const sdl::ImageCodec& codec, const engine::Image& picture, const std::string& path) {
    if (path.empty()) {
        return true;
    }
    const std::string png = codec.EncodePng(picture);
    std::ofstream out(path, std::ios::binary);
    out << png;
    if (!out || png.empty()) {
        std::fprintf(stderr, "vt-daily-shot: the screenshot could not be written to %s\n", path.c_str());
        return false;
    }
    return true;
}

int Run(const fs::path& content, const std::string& hudShot, const std::string& calendarShot,
        const std::string& tutorialShot, bool software) {
    // The pictures the overlay names, drawn as the content build draws them.
    const fs::path art = fs::temp_directory_path() / ("vt-daily-shot-" + std::to_string(::getpid()));
    art::DrawPortraitsAndIcons(art);
    art::DrawMonths(art);
    art::DrawInterface(art);
    art::DrawHud(art);
    if (!tutorialShot.empty()) {
        art::DrawTutorials(art);
    }
    art::ReleaseFontCaches();

    sdl::SdlLibrary library(software ? sdl::SdlLibrary::Nothing : sdl::SdlLibrary::Video);
    if (!library.IsReady()) {
        std::fprintf(stderr, "vt-daily-shot: SDL could not start: %s\n", library.Error().c_str());
        fs::remove_all(art);
        return 1;
    }
    sdl::ImageCodec codec;
    engine::MemorySource files;
    AddFolder(files, art);
    fs::remove_all(art);
    files.Add("scenes/Daily.scene.json", DailyScene(content));
    for (const auto& entry : fs::directory_iterator(content / "templates")) {
        files.Add("templates/" + entry.path().filename().string(), ReadFile(entry.path()));
    }

    sdl::SdlFontCache fontCache(&files);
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
    RegisterHudViews(registry);
    RegisterCalendarViews(registry);
    RegisterTutorialViews(registry);
    RegisterLanguageViews(registry);
    RegisterAdapterComponents(registry);
    di::Context project("Project");
    LocalizeManager texts(std::make_shared<InMemoryTextResources>(std::string(LocalizeManager::ResourceName),
                                                                  ReadFile(content / "text/Localize.csv")));
    const LocalizeManager::Installation installed(texts);
    int status = 0;
    {
        engine::Engine engine(scheduler, files, registry);
        ui::UiSystem ui(engine, fonts);
        ui.SetFallbackFonts({"fonts/ui-latin", "fonts/ui-jp"});
        engine.Scenes().SetProjectContext(&project);
        auto months = std::make_shared<MonthSpritesData>();
        const auto table = nlohmann::json::parse(ReadFile(content / "data/MonthSpritesData.json"));
        for (const auto& entry : table.at("monthSpriteList")) {
            const std::string key = entry.at("image").get<std::string>();
            months->monthSpriteList.push_back({entry.at("monthsName").get<std::string>(), engine.Assets().LoadSprite(key)});
        }
        project.BindInstance(months);
        sdl::SdlInput input;

        const auto load = engine.Scenes().LoadAdditive("Daily");
        for (int i = 0; i < 10 && !load->IsDone(); ++i) {
            engine.RunFrame(std::chrono::milliseconds(16));
        }
        if (!load->IsDone() || load->Error()) {
            std::fprintf(stderr, "vt-daily-shot: the Daily scene did not load\n");
            return 1;
        }
        di::Context& context = *load->GetScene()->GetContext();
        InformationUiPresenter information(context.Resolve<IClockView>(), context.Resolve<IHpView>(),
                                           context.Resolve<IInformationView>(), context.Resolve<IMonthDisplayView>(),
                                           context.Resolve<IWeatherIconView>());
        SideMenuPresenter sideMenu(context.Resolve<ISideMenuView>());
        sideMenu.Initialize();
        CalendarPresenter calendar(context.Resolve<ICalendarView>());
        TutorialPresenter tutorial(context.Resolve<ITutorialView>());

        information.UpdateTimeView("07:30");
        information.UpdateMonthView("卯月");
        information.UpdateWeatherView(Weather(Weather::Type::Sunny));
        information.UpdateHpView(0.72F);
        sideMenu.Construct("おふく", "");
        calendar.Construct(SeenYear(), 3);
        auto* menu = load->GetScene()->Find("SideMenuCanvas/SideMenu")->Get<ui::UiView>();
        menu->Show();

        Shot shot(engine, *renderer, input, software);
        engine::Image picture;
        // The menu slides in over 0.25 s; the time-skip button unlocks after 1.5 s of play.
        if (!shot.Capture(100, picture) || !WritePng(codec, picture, hudShot)) {
            std::fprintf(stderr, "vt-daily-shot: no picture of the HUD\n");
            status = 1;
        }
        menu->Hide();
        calendar.ShowCalendar();
        if (status == 0 && (!shot.Capture(40, picture) || !WritePng(codec, picture, calendarShot))) {
            std::fprintf(stderr, "vt-daily-shot: no picture of the calendar\n");
            status = 1;
        }
        if (status == 0 && !tutorialShot.empty()) {
            load->GetScene()->Find("CalendarCanvas/Calendar")->Get<ui::UiView>()->Hide();
            tutorial.ShowTutorial();
            shot.Capture(20, picture);
            load->GetScene()->Find("TutorialCanvas/Tutorial/Controls/Next")->Get<ui::Button>()->Click();
            if (!shot.Capture(40, picture) || !WritePng(codec, picture, tutorialShot)) {
                std::fprintf(stderr, "vt-daily-shot: no picture of the guide\n");
                status = 1;
            }
        }
        sideMenu.Dispose();
        calendar.Dispose();
        tutorial.Dispose();
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content;
    std::string hud;
    std::string calendar;
    std::string tutorial;
    bool software = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else if (arg == "--hud" && i + 1 < argc) {
            hud = argv[++i];
        } else if (arg == "--calendar" && i + 1 < argc) {
            calendar = argv[++i];
        } else if (arg == "--tutorial" && i + 1 < argc) {
            tutorial = argv[++i];
        } else if (arg == "--software") {
            software = true;
        } else {
            content.clear();
            break;
        }
    }
    if (content.empty()) {
        std::fprintf(stderr, "usage: vt-daily-shot --content DIR [--hud out.png] [--calendar out.png] [--tutorial out.png] [--software]\n");
        return 2;
    }
    return Run(content, hud, calendar, tutorial, software);
}
