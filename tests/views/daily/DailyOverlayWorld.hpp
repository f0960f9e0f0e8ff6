#pragma once
// The free-play overlay on the headless engine: the Daily scene assembled
// from the game's own fragments (content/scenes/Daily: the base canvases, the
// HUD, the calendar and the guide) and their templates, stand-in pictures for every key they name, the 24 month
// pictures bound for the month views, and the real presenters over the views
// the scene binds.

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../ViewFixtures.hpp"
#include "adapters/devices/AdapterComponents.hpp"
#include "adapters/presenters/calendar/CalendarPresenter.hpp"
#include "adapters/presenters/hud/InformationUiPresenter.hpp"
#include "adapters/presenters/hud/SideMenuPresenter.hpp"
#include "adapters/presenters/tutorial/TutorialPresenter.hpp"
#include "contentcheck/SceneAssembly.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/MonthSpritesData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "support/engine/EngineHarness.hpp"
#include "views/calendar/CalendarViews.hpp"
#include "views/hud/HudViews.hpp"
#include "views/language/LocalizedText.hpp"
#include "views/tutorial/TutorialViews.hpp"

namespace vt::test {

inline std::string ReadContentFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "sprites/..." key a JSON text names.
template <class Json>
void CollectSpriteKeys(const Json& value, std::vector<std::string>& keys) {
    if (value.is_string()) {
        const auto text = value.template get<std::string>();
        if (text.starts_with("sprites/")) {
            keys.push_back(text);
        }
    } else if (value.is_structured()) {
        for (const auto& member : value) {
            CollectSpriteKeys(member, keys);
        }
    }
}

inline engine::Vector2 Middle(const engine::RectF& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// The cell a carousel shows item `index` in now; null when it is out of view.
template <class CellType, class List>
CellType* VisibleCell(List& list, int index) {
    for (auto* cell : list.VisibleCells()) {
        if (cell->Index() == index) {
            return static_cast<CellType*>(cell);
        }
    }
    return nullptr;
}

class DailyOverlayWorld {
public:
    static constexpr const char* Hud = "Daily/Hud/";
    static constexpr const char* Menus = "Daily/Menus/";

    // `edit` may change the fragments before the scene is made (a table of
    // cases that differ in scene settings).
    explicit DailyOverlayWorld(Language language = Language::Japanese,
                               const std::function<void(nlohmann::ordered_json& objects)>& edit = {}) {
        localize->ChangeLanguage(language);
        RegisterHudViews(harness.Registry());
        RegisterCalendarViews(harness.Registry());
        RegisterTutorialViews(harness.Registry());
        RegisterLanguageViews(harness.Registry());
        RegisterAdapterComponents(harness.Registry());

        const std::filesystem::path content(VT_CONTENT_DIR);
        contentcheck::Faults faults;
        nlohmann::ordered_json scene = contentcheck::AssembleScene(content / "scenes/Daily", faults);
        for (const auto& fault : faults.All()) {
            ADD_FAILURE() << fault.file << ":" << fault.line << ": " << fault.message;
        }
        // The overlay alone: no installer, and nothing to resolve from.
        scene.erase("installer");
        scene.erase("resolvesFrom");
        if (edit) {
            edit(scene["objects"]);
        }
        std::vector<std::string> sprites;
        CollectSpriteKeys(scene, sprites);
        harness.AddScene("Daily", scene.dump());
        for (const char* name : {"calendar-cell", "calendar-event", "tutorial-cell"}) {
            const std::string text = ReadContentFile(content / "templates" / (std::string(name) + ".template.json"));
            CollectSpriteKeys(nlohmann::json::parse(text), sprites);
            harness.AddFile(std::string("templates/") + name + ".template.json", text);
        }
        const auto months = nlohmann::json::parse(ReadContentFile(content / "data/MonthSpritesData.json"));
        CollectSpriteKeys(months, sprites);
        for (const std::string& key : sprites) {
            AddPictures(harness, {key});
        }
        for (const auto& entry : months.at("monthSpriteList")) {
            monthArt->monthSpriteList.push_back(
                {entry.at("monthsName").get<std::string>(),
                 harness.Engine().Assets().LoadSprite(entry.at("image").get<std::string>())});
        }
        harness.Project().BindInstance(monthArt);

        daily = harness.Load("Daily");
        if (!daily) {
            ADD_FAILURE() << "the Daily overlay did not load";
            return;
        }
        di::Context& context = *daily->GetContext();
        information = std::make_shared<InformationUiPresenter>(
            context.Resolve<IClockView>(), context.Resolve<IHpView>(), context.Resolve<IInformationView>(),
            context.Resolve<IMonthDisplayView>(), context.Resolve<IWeatherIconView>());
        sideMenu = std::make_shared<SideMenuPresenter>(context.Resolve<ISideMenuView>());
        sideMenu->Initialize();
        calendar = std::make_shared<CalendarPresenter>(context.Resolve<ICalendarView>());
        tutorial = std::make_shared<TutorialPresenter>(context.Resolve<ITutorialView>());
        harness.Step();
    }
    ~DailyOverlayWorld() {
        for (const auto& disposable : std::vector<std::shared_ptr<di::IDisposable>>{sideMenu, calendar, tutorial}) {
            if (disposable) {
                disposable->Dispose();
            }
        }
    }

    void Run(std::chrono::milliseconds span) {
        using namespace std::chrono_literals;
        for (auto spent = 0ms; spent < span; spent += 20ms) {
            harness.Step(1, 20ms);
        }
    }
    template <class T>
    T* Component(const std::string& path) const {
        engine::GameObject* object = harness.Find(path);
        return object != nullptr ? object->Get<T>() : nullptr;
    }
    // The draw commands of the last frame under `path`.
    std::vector<const engine::DrawCommand*> DrawnUnder(const std::string& path) const {
        std::vector<const engine::DrawCommand*> drawn;
        for (const auto& command : harness.LastFrame().Commands()) {
            if (command.objectPath.starts_with(path)) {
                drawn.push_back(&command);
            }
        }
        return drawn;
    }

    // The text table outlives the scene, whose labels hold on to it until they are destroyed.
    std::shared_ptr<LocalizeManager> localize = std::make_shared<LocalizeManager>(std::make_shared<InMemoryTextResources>(
        std::string(LocalizeManager::ResourceName), ReadContentFile(std::filesystem::path(VT_CONTENT_DIR) / "text/Localize.csv")));
    LocalizeManager::Installation texts{*localize};
    EngineHarness harness;
    std::shared_ptr<MonthSpritesData> monthArt = std::make_shared<MonthSpritesData>();
    std::shared_ptr<engine::Scene> daily;
    std::shared_ptr<InformationUiPresenter> information;
    std::shared_ptr<SideMenuPresenter> sideMenu;
    std::shared_ptr<CalendarPresenter> calendar;
    std::shared_ptr<TutorialPresenter> tutorial;
};

}  // namespace vt::test
