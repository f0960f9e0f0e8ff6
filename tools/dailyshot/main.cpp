// vt-daily-shot: the free-play overlay in a real window.
//
//   vt-daily-shot --content DIR [--hud out.png] [--calendar out.png] [--tutorial out.png] [--software]
//
// Assembles the Daily scene from the fragments of the content folder DIR (the
// base canvases, the HUD, the calendar and the guide) with their templates, draws the pictures they name with
// the game's art code, and shows two moments of play: the HUD at 07:30 in the
// fourth month with the side menu open (the player's name and the menu's
// Japanese labels through the fallback fonts), then the calendar of a year
// with events opened on that month. Each is captured after its window has
// finished opening; the picture guide on its second page can be captured as
// well, to look at. Exit code 0 on success. Fonts come from the system
// packages (fonts-dejavu-core, fonts-ipafont-gothic) under the game's keys.

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ShotArguments.hpp"
#include "ShotStage.hpp"
#include "adapters/devices/AdapterComponents.hpp"
#include "adapters/presenters/calendar/CalendarPresenter.hpp"
#include "adapters/presenters/hud/InformationUiPresenter.hpp"
#include "adapters/presenters/hud/SideMenuPresenter.hpp"
#include "adapters/presenters/tutorial/TutorialPresenter.hpp"
#include "art/ArtBook.hpp"
#include "art/HudArt.hpp"
#include "art/PictureArt.hpp"
#include "contentcheck/SceneAssembly.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/MonthSpritesData.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "views/calendar/CalendarViews.hpp"
#include "views/hud/HudViews.hpp"
#include "views/language/LocalizedText.hpp"
#include "views/tutorial/TutorialViews.hpp"

namespace {

using namespace vt;
namespace fs = std::filesystem;
using shot::ReadFile;

// The Daily scene assembled from its fragments, as the content build does,
// without its installer (the overlay alone needs none); empty when a fragment
// is at fault.
std::string DailyScene(const fs::path& content) {
    contentcheck::Faults faults;
    nlohmann::ordered_json scene = contentcheck::AssembleScene(content / "scenes/Daily", faults);
    for (const auto& fault : faults.All()) {
        std::fprintf(stderr, "vt-daily-shot: %s:%zu: %s\n", fault.file.c_str(), fault.line, fault.message.c_str());
    }
    scene.erase("installer");
    scene.erase("resolvesFrom");
    return faults.Empty() ? scene.dump() : std::string();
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

// Runs frames until the screen has settled and writes the last one.
bool Capture(shot::ShotStage& stage, int frames, const std::string& path, const char* what) {
    if (!stage.RunFrames(frames)) {
        stage.Fail(std::string("the window closed before the ") + what + " was shown");
        return false;
    }
    return path.empty() || stage.WriteCapture(path);
}

int Run(const fs::path& content, const std::string& hudShot, const std::string& calendarShot,
        const std::string& tutorialShot, bool software) {
    // The pictures the overlay names, drawn as the content build draws them.
    engine::MemorySource files;
    {
        const fs::path art = fs::temp_directory_path() / ("vt-daily-shot-" + std::to_string(::getpid()));
        art::DrawPortraitsAndIcons(art);
        art::DrawMonths(art);
        art::DrawInterface(art);
        art::DrawHud(art);
        if (!tutorialShot.empty()) {
            art::DrawTutorials(art);
        }
        art::ReleaseFontCaches();
        shot::AddFolder(files, art);
        fs::remove_all(art);
    }
    const std::string scene = DailyScene(content);
    if (scene.empty()) {
        return 1;
    }
    files.Add("scenes/Daily.scene.json", scene);
    for (const auto& entry : fs::directory_iterator(content / "templates")) {
        files.Add("templates/" + entry.path().filename().string(), ReadFile(entry.path()));
    }
    // The table outlives the stage: the menu's labels hold on to it until the scene goes.
    LocalizeManager texts(std::make_shared<InMemoryTextResources>(std::string(LocalizeManager::ResourceName),
                                                                  ReadFile(content / "text/Localize.csv")));
    const LocalizeManager::Installation installed(texts);

    shot::ShotStage stage("vt-daily-shot", files, software, "Vantorel");
    if (!stage.IsReady()) {
        return 1;
    }
    RegisterHudViews(stage.Registry());
    RegisterCalendarViews(stage.Registry());
    RegisterTutorialViews(stage.Registry());
    RegisterLanguageViews(stage.Registry());
    RegisterAdapterComponents(stage.Registry());
    auto months = std::make_shared<MonthSpritesData>();
    const auto table = nlohmann::json::parse(ReadFile(content / "data/MonthSpritesData.json"));
    for (const auto& entry : table.at("monthSpriteList")) {
        months->monthSpriteList.push_back({entry.at("monthsName").get<std::string>(),
                                           stage.Engine().Assets().LoadSprite(entry.at("image").get<std::string>())});
    }
    stage.Project().BindInstance(months);
    engine::Scene* daily = stage.LoadScene("Daily");
    if (daily == nullptr) {
        return 1;
    }
    di::Context& context = *daily->GetContext();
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
    auto* menu = daily->Find("Menus/SideMenu")->Get<ui::UiView>();
    menu->Show();

    // The menu slides in over 0.25 s; the time-skip button unlocks after 1.5 s of play.
    bool captured = Capture(stage, 100, hudShot, "HUD");
    menu->Hide();
    calendar.ShowCalendar();
    captured = captured && Capture(stage, 40, calendarShot, "calendar");
    if (captured && !tutorialShot.empty()) {
        daily->Find("Menus/Calendar")->Get<ui::UiView>()->Hide();
        tutorial.ShowTutorial();
        stage.RunFrames(20);
        daily->Find("Menus/Tutorial/Controls/Next")->Get<ui::Button>()->Click();
        captured = Capture(stage, 40, tutorialShot, "guide");
    }
    sideMenu.Dispose();
    calendar.Dispose();
    tutorial.Dispose();
    return captured ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const vt::shot::ShotArguments args(argc, argv, {"--content", "--hud", "--calendar", "--tutorial"}, {"--software"});
    if (!args.Ok() || args.Value("--content").empty()) {
        std::fprintf(stderr, "usage: vt-daily-shot --content DIR [--hud out.png] [--calendar out.png] [--tutorial out.png] [--software]\n");
        return 2;
    }
    return Run(args.Value("--content"), args.Value("--hud"), args.Value("--calendar"), args.Value("--tutorial"),
               args.Has("--software"));
}
