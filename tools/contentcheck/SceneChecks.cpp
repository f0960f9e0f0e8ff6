// Check 8, the scenes. Every scene and template of the build is built the way
// the game builds it (the engine's own reader and builder, the game's
// component registry), and what the engine would warn about at load time is a
// fault: an unknown component type, field or port, a mistyped field, a
// dangling reference or handler. Beyond that: the twelve scenes exist, name
// their installer and the contexts they resolve from, their components answer
// the ports their context's classes ask for, and every asset key named in a
// scene, template or animation file is in the build.
#include <fmt/format.h>

#include <set>

#include "contentcheck/ContentBuild.hpp"
#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/ContentSet.hpp"
#include "contentcheck/SceneAssembly.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/assets/DirectorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneFileReader.hpp"
#include "engine/render/PostProcessProfile.hpp"
#include "log/Log.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::contentcheck {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* Rooms[] = {"Corridor", "Deck", "StoreRoom", "PlayersRoom",
                                 "Cafeteria", "Cockpit", "Archive", "Basement"};

// A port a context's classes receive from the scene's components: at least
// one (the nearest binding wins; for a list, every one is handed over), or
// exactly one per crew member.
struct Port {
    const char* name;
    int exactly = 0;            // 0: at least one
    const char* area = nullptr;  // the fragment placing it, when another area's screen holds it
};

struct SceneRule {
    std::string scene;
    std::string installer;
    std::vector<std::string> resolvesFrom;
    std::vector<Port> ports;
};

// Ports the installers answer with plain objects of their own (a device over
// the scenario engine, the language panels, the save-card relay), that the
// program binds into Common (the boot flow over its run's content system), or
// that no class asks for as a view (the event and chat presenters drive the
// stage themselves): no scene component stands for them.
const std::set<std::string> MadeByInstallers = {
    "IAdvDataDevice", "IScenarioDataDevice", "IRoomLockDevice", "ILanguagePanel",
    "ISaveLoadLocalizePresenter", "IChatView", "IEventView", "ILoadingView"};

std::vector<SceneRule> Rules() {
    std::vector<SceneRule> rules = {
        {"Common", "CommonInstaller", {},
         {{"ILanguagePanel"}, {"ILanguageSwitcher", 0, "title"}, {"ISaveLoadLocalizePresenter"},
          {"INetworkErrorController", 0, "boot"}, {"IDownloadCheckController", 0, "boot"}, {"IAudioDevice", 0, "title"}, {"ISlotDevice", 0, "save"},
          {"ILoadConfirmDialogDevice", 0, "save"}, {"ICharacterButtonView", 7}, {"IEventSender"},
          {"ICharacterDetailedView"}, {"IEventCondRewardAdView"}, {"ICharacterListView"},
          {"IEndCreditRollView"}, {"IEndingView"}, {"ILoadView", 0, "save"}, {"ILoadConfirmDialogView", 0, "save"},
          {"ILoadingView", 0, "boot"}, {"ISaveView", 0, "save"}, {"ISaveConfirmDialogView", 0, "save"}, {"ISaveWaitingView", 0, "save"},
          {"ISlotView", 0, "save"}, {"ISceneFadeView"}, {"ISettingView", 0, "title"}, {"ITitleView", 0, "title"},
          {"IAchievementItemContainerView"}, {"IAchievementMessageView"},
          {"ISystemEndingsItemContainerView"}, {"DefaultDebugTapper"}}},
        {"Scenario", "ScenarioInstaller", {"Common"},
         {{"IAudioSliderView", 0, "title"}, {"IBgmPlayer"}, {"IChatView"}, {"IEndingSelectCharacterView", 7},
          {"IEventView"}, {"IAutoSaveRewardAdView"}, {"IEventCondRewardAdView"},
          {"IWeatherChangeRewardAdView"}, {"IScenarioEffectView"}, {"IScenarioCameraView"},
          {"IScenarioTitleView"}, {"ICharacterDetailedView"}, {"IAdvDataDevice"}, {"IRoomLockDevice"},
          {"IAutoSaveDevice", 0, "save"}, {"ISaveConfirmDialogDevice", 0, "save"}, {"ISlotDevice", 0, "save"}, {"ICaptureScreenDevice", 0, "save"},
          {"IScenarioDataDevice"}, {"IStartButton", 0, "title"}}},
        {"Daily", "DailyInstaller", {"@room", "Scenario", "Common"},
         {{"IEventSaveButtonController", 0, "hud"}, {"IEventLoadButtonController", 0, "hud"}, {"ITimeSkipButtonController", 0, "hud"},
          {"ITouchDevice"}, {"IAtmosphereView"}, {"ICalendarView", 0, "hud"}, {"IClockView", 0, "hud"}, {"IHpView", 0, "hud"},
          {"IInformationView", 0, "hud"}, {"IMonthDisplayView", 0, "hud"}, {"IWeatherIconView", 0, "hud"}, {"ISideMenuView", 0, "hud"},
          {"ITriggerDoorView"}, {"ITriggerPropView"}, {"ITriggerCharacterView"},
          {"INoticeIconView"}, {"ITutorialView", 0, "hud"}}},
        {"Event", "EventInstaller", {"@room", "Scenario", "Common"},
         {{"IEventSaveButtonController"}, {"IEventLoadButtonController"}, {"IAtmosphereView"},
          {"IAnimationFigureView"}, {"IFollowingCameraView"}, {"IEventPlayerFigureView"},
          {"IEventCharacterFigureView", 7}, {"IInputFieldView"}}},
    };
    for (const char* room : Rooms) {
        SceneRule rule{room, std::string(room) + "Installer", {"Common"},
                       {{"IPlayerFigureView"}, {"ICharacterFigureView", 7}, {"IEventPlayerFigureView"},
                        {"IEventCharacterFigureView", 7}}};
        if (rule.scene == "StoreRoom") {
            rule.ports.push_back({"IMirrorFigureView"});
        } else if (rule.scene == "Deck") {
            rule.ports.push_back({"IWeatherView"});
        } else if (rule.scene == "Cafeteria") {
            rule.ports.push_back({"IFoodView"});
            rule.ports.push_back({"IDiningTableView"});
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

// Folders whose files are asset keys, and the endings a key's file may carry.
constexpr std::string_view KeyFolders[] = {"sprites/", "audio/", "anim/", "fx/", "templates/", "nav/",
                                           "data/",    "scenes/", "scenario/", "text/", "fonts/"};

bool LooksLikeKey(std::string_view text) {
    for (const auto folder : KeyFolders) {
        if (text.starts_with(folder) && text.size() > folder.size() && text.find(' ') == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Pictures, music, effects and the figures' frame clips (`anim/<who>/<clip>`)
// come from the generators, the fonts from the system; a tables-only build
// leaves them out. The
// controllers and the spot clips (`anim/<who>/room-<room>`) come from the plans.
bool IsGenerated(std::string_view key) {
    if (key.starts_with("anim/")) {
        const auto slash = key.find('/', 5);
        return slash != std::string_view::npos && key.substr(slash + 1).find("room-") != 0;
    }
    return key.starts_with("sprites/") || key.starts_with("audio/bgm/") || key.starts_with("audio/se/") ||
           key.starts_with("fonts/");
}

class KeyFinder {
public:
    explicit KeyFinder(const ContentSet& set) : _set(set), _files(set.buildFiles.begin(), set.buildFiles.end()) {
        if (const std::string* fonts = set.Text("fonts.json")) {
            try {
                const Json parsed = Json::parse(*fonts);
                for (const auto& [stack, faces] : Member(parsed, "stacks").items()) {
                    _fontStacks.insert("fonts/" + stack);
                }
            } catch (const Json::exception&) {
                // fonts.json's own faults are named by the asset checks.
            }
        }
    }

    bool Exists(const std::string& key) const {
        if (_fontStacks.contains(key)) {
            return true;
        }
        // A key names its file without the endings the reader adds
        // (".png", ".json", ".nav.json", ".clip.json", …).
        if (_files.contains(key)) {
            return true;
        }
        const auto next = _files.lower_bound(key + ".");
        return next != _files.end() && next->starts_with(key + ".") &&
               next->find('/', key.size()) == std::string::npos;
    }

    // Every text in the JSON value that names an asset must be in the build.
    void CheckAll(const Json& value, const std::string& file, Faults& faults) const {
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            if (LooksLikeKey(text) && !(IsGenerated(text) && _set.options.skipGeneratedAssets) && !Exists(text)) {
                faults.Add(file, LineOf(*_set.Text(file), "\"" + text + "\""),
                           fmt::format("names the asset {}, which the build does not hold", text));
            }
        } else if (value.is_structured()) {
            for (const auto& member : value) {
                CheckAll(member, file, faults);
            }
        }
    }

private:
    const ContentSet& _set;
    std::set<std::string> _files;
    std::set<std::string> _fontStacks;
};

// The game's engine, headless, over the build folder, for building scenes.
class SceneBench {
public:
    SceneBench(const ContentSet& set, const std::function<void(engine::ComponentRegistry&)>& registerComponents)
        : _source(set.options.build), _skipGenerated(set.options.skipGeneratedAssets) {
        registerComponents(_registry);
        _engine = std::make_unique<engine::Engine>(_scheduler, _source, _registry);
    }

    const engine::ComponentRegistry& Registry() const { return _registry; }

    // Builds the objects as a load would (fields read, references resolved,
    // ports bound) without running a component; the engine's warnings are the
    // faults of the file.
    void Build(const engine::SceneTemplate& body, const std::string& file, Faults& faults) {
        log::Capture capture;
        {
            auto scene = std::make_shared<engine::Scene>(*_engine, file);
            engine::SceneBuilder builder(*_engine);
            const auto built = builder.Build(*scene, body, nullptr);
            di::Context context(file, {});
            builder.BindPorts(built, context, file);
        }
        AddWarnings(capture, file, faults);
    }

    // The engine's warnings as faults of the file; in a build without the
    // generated pictures, a missing generated picture is no fault.
    void AddWarnings(const log::Capture& capture, const std::string& file, Faults& faults) const {
        for (const auto& entry : capture.Entries()) {
            if (entry.severity != log::Severity::Warning && entry.severity != log::Severity::Error) {
                continue;
            }
            const auto asset = entry.message.find("asset '");
            const auto end = asset == std::string::npos ? asset : entry.message.find('\'', asset + 7);
            if (_skipGenerated && end != std::string::npos &&
                IsGenerated(std::string_view(entry.message).substr(asset + 7, end - asset - 7))) {
                continue;
            }
            faults.Add(file, 0, entry.message);
        }
    }

private:
    tasks::ManualFrameScheduler _scheduler;
    engine::DirectorySource _source;
    bool _skipGenerated;
    engine::ComponentRegistry _registry;
    std::unique_ptr<engine::Engine> _engine;
};

// A sliced image draws its picture's corners at their own size only when it
// names the picture's border and size; without them the whole picture is
// stretched over the rectangle and a panel's rounded corners smear.
void CheckSlicedImages(const Json& node, const std::string& file, const std::string& object, Faults& faults) {
    if (node.is_array()) {
        for (const auto& item : node) {
            CheckSlicedImages(item, file, object, faults);
        }
        return;
    }
    if (!node.is_object()) {
        return;
    }
    const std::string here = node.contains("id") && node["id"].is_string() ? node["id"].get<std::string>() : object;
    if (node.value("type", "") == "Image" && node.contains("fields") && node["fields"].is_object()) {
        const Json& fields = node["fields"];
        if (fields.value("type", "") == "Sliced" && (!fields.contains("border") || !fields.contains("nativeSize"))) {
            faults.Add(file, 0, fmt::format("{}: a sliced image without its border and nativeSize stretches whole",
                                            here));
        }
    }
    for (const auto& [key, value] : node.items()) {
        if (value.is_structured()) {
            CheckSlicedImages(value, file, here, faults);
        }
    }
}

// The ports each scene's components are bound as, with how many.
using PortCounts = std::map<std::string, int>;

PortCounts BoundPorts(const engine::SceneDescription& description) {
    PortCounts ports;
    for (const auto& object : description.body.objects) {
        for (const auto& component : object.components) {
            for (const auto& port : component.bind) {
                ++ports[port];
            }
        }
    }
    return ports;
}

void CheckPorts(const SceneRule& rule, const std::map<std::string, PortCounts>& bound,
                const std::set<std::string>& areas, const engine::ComponentRegistry& registry, Faults& faults) {
    const std::string file = "scenes/" + rule.scene + ".scene.json";
    // The scenes a context resolves from, for each room it may sit over.
    std::vector<std::vector<std::string>> chains;
    const bool overRoom = std::find(rule.resolvesFrom.begin(), rule.resolvesFrom.end(), "@room") !=
                          rule.resolvesFrom.end();
    for (const char* room : Rooms) {
        std::vector<std::string> chain{rule.scene};
        for (const auto& from : rule.resolvesFrom) {
            chain.push_back(from == "@room" ? std::string(room) : from);
        }
        chains.push_back(std::move(chain));
        if (!overRoom) {
            break;
        }
    }
    for (const Port& port : rule.ports) {
        if (MadeByInstallers.contains(port.name)) {
            continue;
        }
        if (port.area != nullptr && !areas.contains(port.area)) {
            faults.AddPending(file, fmt::format("{} needs a component answering {}, placed by the {} fragment, "
                                                "which has not landed",
                                                rule.scene, port.name, port.area));
            continue;
        }
        if (!registry.AnyExposes(port.name)) {
            faults.AddPending(file, fmt::format("{} needs a component answering {}; no registered component "
                                                "answers it yet (its view has not landed)",
                                                rule.scene, port.name));
            continue;
        }
        std::vector<std::string> lacking;
        int seen = -1;
        for (const auto& chain : chains) {
            int count = 0;
            for (const auto& scene : chain) {
                if (const auto found = bound.find(scene); found != bound.end()) {
                    if (const auto n = found->second.find(port.name); n != found->second.end()) {
                        count += n->second;
                    }
                }
            }
            const bool enough = port.exactly == 0 ? count > 0 : count == port.exactly;
            if (!enough) {
                lacking.push_back(chain.size() > 1 && overRoom ? chain[1] : rule.scene);
                seen = count;
            }
        }
        if (lacking.empty()) {
            continue;
        }
        const std::string wanted =
            port.exactly == 0 ? "a component" : fmt::format("exactly {} components", port.exactly);
        const std::string where = overRoom ? fmt::format(" over {}", fmt::join(lacking, ", ")) : "";
        faults.Add(file, 0, fmt::format("{} needs {} bound as {}{}, has {}", rule.scene, wanted, port.name, where, seen));
    }
}

}  // namespace

void CheckScenes(const ContentSet& set, Faults& faults) {
    for (const auto& scene : FragmentedScenes(set.options.source)) {
        AssembleScene(set.options.source / "scenes" / scene, faults);
    }
    if (!set.options.registerComponents) {
        faults.AddPending("scenes", "the scenes' components were not checked: no component registry was given");
        return;
    }
    // The areas whose fragments have landed ("20-title.scene.json": title).
    std::set<std::string> areas;
    for (const auto& file : ListFiles(set.options.source / "scenes")) {
        const auto dash = file.find('-', file.find('/') + 1);
        const auto dot = file.find('.', dash);
        if (IsSceneFragment("scenes/" + file) && dash != std::string::npos && dot != std::string::npos) {
            areas.insert(file.substr(dash + 1, dot - dash - 1));
        }
    }
    SceneBench bench(set, set.options.registerComponents);
    const KeyFinder keys(set);
    std::map<std::string, PortCounts> bound;
    std::map<std::string, engine::SceneDescription> scenes;
    for (const auto& file : set.buildFiles) {
        const bool scene = file.starts_with("scenes/") && file.ends_with(".scene.json");
        const bool sceneTemplate = file.starts_with("templates/") && file.ends_with(".json");
        const bool controller = file.starts_with("anim/") && file.ends_with(".controller.json");
        const bool clip = file.starts_with("anim/") && file.ends_with(".clip.json");
        const bool profile = file.starts_with("fx/") && file.ends_with(".profile.json");
        if (!scene && !sceneTemplate && !controller && !clip && !profile) {
            continue;
        }
        const auto document = set.Json(file, faults);
        if (!document) {
            continue;
        }
        keys.CheckAll(*document, file, faults);
        if (scene || sceneTemplate) {
            CheckSlicedImages(*document, file, "", faults);
        }
        const std::string& text = *set.Text(file);
        if (controller || clip || profile) {
            // Read by the engine's own readers: what they skip is a fault.
            log::Capture capture;
            const bool read = controller ? engine::AnimatorController::FromJson(text, file).has_value()
                              : clip     ? engine::AnimationClip::FromJson(text, file).has_value()
                                         : engine::PostProcessProfile::Parse(text, file).has_value();
            if (!read) {
                faults.Add(file, 0, "the engine cannot read it");
            }
            bench.AddWarnings(capture, file, faults);
            continue;
        }
        try {
            log::Capture capture;
            if (scene) {
                auto description = engine::SceneFileReader::ReadScene(text, file);
                bench.AddWarnings(capture, file, faults);
                // An assembled scene's ids were checked fragment by fragment above.
                const std::string name = file.substr(7, file.size() - 7 - 11);
                if (!std::filesystem::is_directory(set.options.source / "scenes" / name)) {
                    CheckSceneObjects(*document, file, text, faults);
                }
                bench.Build(description.body, file, faults);
                bound[name] = BoundPorts(description);
                scenes[name] = std::move(description);
            } else {
                const auto body = engine::SceneFileReader::ReadTemplate(text, file);
                bench.AddWarnings(capture, file, faults);
                CheckSceneObjects(*document, file, text, faults);
                bench.Build(body, file, faults);
            }
        } catch (const std::exception& error) {
            faults.Add(file, 0, error.what());
        }
    }
    for (const auto& rule : Rules()) {
        const std::string file = "scenes/" + rule.scene + ".scene.json";
        const auto found = scenes.find(rule.scene);
        if (found == scenes.end()) {
            faults.Add(file, 0, "missing: the game loads this scene");
            continue;
        }
        const auto& description = found->second;
        if (description.scene != rule.scene) {
            faults.Add(file, LineOf(*set.Text(file), "\"scene\""),
                       fmt::format("names scene '{}', must be '{}'", description.scene, rule.scene));
        }
        if (description.installer != rule.installer) {
            faults.Add(file, LineOf(*set.Text(file), "\"installer\""),
                       fmt::format("installer '{}', must be '{}'", description.installer, rule.installer));
        }
        if (description.resolvesFrom != rule.resolvesFrom) {
            faults.Add(file, LineOf(*set.Text(file), "\"resolvesFrom\""),
                       fmt::format("resolves from [{}], must be [{}]", fmt::join(description.resolvesFrom, ", "),
                                   fmt::join(rule.resolvesFrom, ", ")));
        }
        CheckPorts(rule, bound, areas, bench.Registry(), faults);
    }
}

}  // namespace vt::contentcheck
