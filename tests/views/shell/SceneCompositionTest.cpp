// The rooms and the base scenes as the game loads them: the project context,
// a Common and a Scenario scene whose fixture installers bind stand-ins for
// what the base scenes take from them, and the game's own room, Daily and
// Event installers, each scene's components stood in for by fakes bound
// before its installer runs (as the scene file's "bind" lists would). Scenes
// change through the real transit, so every room is loaded, and its context
// built, before its base scene.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "adapters/presenters/daily/DailyPositionPresenter.hpp"
#include "adapters/presenters/daily/StoreRoomDailyPositionPresenter.hpp"
#include "adapters/presenters/event/EventPositionPresenter.hpp"
#include "adapters/presenters/event/StoreRoomEventPositionPresenter.hpp"
#include "di/Context.hpp"
#include "di/Installer.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/MonthSpritesData.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "support/controllers/FakeAdvDataController.hpp"
#include "support/controllers/FakeEventLoadButtonController.hpp"
#include "support/controllers/FakeEventSaveButtonController.hpp"
#include "support/controllers/FakeRoomLockController.hpp"
#include "support/controllers/FakeTimeSkipButtonController.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/presenters/FakeCharacterListPresenter.hpp"
#include "support/presenters/FakeChatPresenter.hpp"
#include "support/presenters/FakeLoadPresenter.hpp"
#include "support/presenters/FakeSavePresenter.hpp"
#include "support/presenters/FakeScenarioCameraPresenter.hpp"
#include "support/presenters/FakeScenarioEffectPresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/presenters/FakeSettingPresenter.hpp"
#include "support/presenters/FakeSleepInterstitialAdsPresenter.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/repositories/FakePositionRepository.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "support/system/FakeRandomSource.hpp"
#include "support/views/FakeBaseSceneViews.hpp"
#include "support/views/FakeRoomSceneViews.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"
#include "views/shell/EngineSceneManager.hpp"
#include "views/shell/GeneralInstaller.hpp"
#include "views/shell/InstallerSupport.hpp"
#include "StartOrder.hpp"
#include "views/shell/ViewComponents.hpp"

namespace vt::testing {
namespace {

// Used to bind one figure per character, seven for each port, both in the rooms and in the Event
// scene.
constexpr CharacterEnum Characters[] = {CharacterEnum::Daikoku, CharacterEnum::Ebisu,     CharacterEnum::Benten,
                                        CharacterEnum::Vishamon, CharacterEnum::Hotei,    CharacterEnum::Fukurokuju,
                                        CharacterEnum::Jurojin};

// Binds a scene's stand-ins, then runs the scene's own installer.
class WithStandIns final : public di::IInstaller {
public:
    WithStandIns(std::function<void(di::Context&)> standIns, std::unique_ptr<di::IInstaller> installer)
        : _standIns(std::move(standIns)), _installer(std::move(installer)) {}

    void InstallBindings(di::Context& context) override {
        _standIns(context);
        if (_installer) {
            _installer->InstallBindings(context);
        }
    }

private:
    std::function<void(di::Context&)> _standIns;
    std::unique_ptr<di::IInstaller> _installer;
};

// What the room's components answer in this fixture, kept for the test to read.
struct RoomViews {
    // Each RoomViews starts with fresh recorders. A recorder that its room does not bind stays
    // empty, which the tests use to show that a view was left alone.
    std::shared_ptr<fakes::RecordingPlayerFigureView> player = std::make_shared<fakes::RecordingPlayerFigureView>();
    // Made without a transform here; BindRoom replaces it with one that stands at the event player
    // object before binding it.
    std::shared_ptr<fakes::RecordingEventPlayerFigureView> eventPlayer =
        std::make_shared<fakes::RecordingEventPlayerFigureView>();
    std::shared_ptr<fakes::RecordingMirrorFigureView> mirror = std::make_shared<fakes::RecordingMirrorFigureView>();
    std::shared_ptr<fakes::RecordingFoodView> food = std::make_shared<fakes::RecordingFoodView>();
};

// Runs the real room, Daily and Event installers over fakes and changes scenes through the real
// transit. Each room load leaves its recorders in roomViews, which is where tests read what the
// rules did to the figures.
class CompositionWorld {
public:
    // The order matters: installers and scene texts first, then the project context, then Common
    // and Scenario, and last the event player object that every room load needs. The rooms and
    // base scenes are left to Transit.
    CompositionWorld() {
        engine::SceneManager& scenes = harness.Engine().Scenes();
        engine::InstallerTable installers = ShellInstallers(scenes, harness.Scheduler());
        for (auto& [name, make] : installers) {
            // The captures are evaluated before the assignment, so real holds the original factory
            // and not the wrapper itself, which would call itself without end. The name is copied
            // too, because the loop's binding is gone by the time the factory runs. Capturing this
            // is fine as long as scenes are loaded only while the world exists.
            make = [this, name = name, real = make] {
                return std::make_unique<WithStandIns>([this, name](di::Context& c) { BindStandIns(name, c); },
                                                      real());
            };
        }
        // Added after the loop so that it is not wrapped. Wrapped, it would reach BindStandIns as
        // "FixtureCommon", which is not the name of a scene.
        installers["FixtureCommonInstaller"] = [] {
            return std::make_unique<WithStandIns>([](di::Context& c) { BindCommon(c); }, nullptr);
        };
        installers["FixtureScenarioInstaller"] = [] {
            return std::make_unique<WithStandIns>([](di::Context& c) { BindScenario(c); }, nullptr);
        };
        // The table is moved away here, so further installers have to be added above this line.
        scenes.SetInstallers(std::move(installers));
        // A callback instead of a fixed scene, because the loaded room changes with each transit.
        // It gives the scene that stands for "@room" in the base scenes' lists.
        scenes.SetRoomScene([&scenes] { return LoadedRoomScene(scenes); });

        harness.AddScene("Common", R"({"scene": "Common", "installer": "FixtureCommonInstaller", "objects": []})");
        harness.AddScene("Scenario", R"({"scene": "Scenario", "installer": "FixtureScenarioInstaller",
                                         "resolvesFrom": ["Common"], "objects": []})");
        // Walks the enum by number, so the rooms have to lie without gaps between Corridor and
        // Basement. The enum name serves as scene name and as stem of the installer: Corridor is
        // installed by CorridorInstaller. A room added outside this range would get no scene here.
        for (int room = static_cast<int>(SceneName::Corridor); room <= static_cast<int>(SceneName::Basement); ++room) {
            const std::string name(EnumName(static_cast<SceneName>(room)));
            harness.AddScene(name, R"({"scene": ")" + name + R"(", "installer": ")" + name +
                                       R"(Installer", "resolvesFrom": ["Common"], "objects": []})");
        }
        // The order of resolvesFrom is the order of the context's parents, with the room in front.
        // Both base scenes name the room, so one has to be loaded before them.
        for (const char* base : {"Daily", "Event"}) {
            harness.AddScene(base, std::string(R"({"scene": ")") + base + R"(", "installer": ")" + base +
                                       R"(Installer", "resolvesFrom": ["@room", "Scenario", "Common"], "objects": []})");
        }

        di::Context& project = harness.Project();
        project.BindInstance<ISceneManager, ILoadedScenes>(std::make_shared<EngineSceneManager>(scenes));
        project.BindInstance<IRandomSource>(std::make_shared<fakes::FakeRandomSource>());
        project.BindInstance<ILocalClock>(std::make_shared<fakes::FakeLocalClock>());
        project.BindInstance(std::make_shared<LocalizeManager>(nullptr));
        GeneralInstaller general(scenes, harness.Scheduler(), InitialPositionData{});
        project.Install(general);
        // The project context is complete before the first load below, since the scenes resolve
        // from it.
        project.Build();

        // Common precedes Scenario, which lists it in resolvesFrom.
        common = harness.Load("Common");
        scenario = harness.Load("Scenario");
        // Created in Common because that scene stays loaded across transits, so the pointer
        // remains valid for every room. It has to be set before the first Transit, as BindRoom
        // dereferences it.
        _eventPlayerObject = &common->CreateObject("EventPlayer");
    }

    // Changes the room and the base scene as the game does; false when the
    // transit did not finish.
    bool Transit(SceneName room, SceneName base) {
        // Started through the project's own TransitEntity, so the change takes the same way as one
        // asked for by a rule.
        auto transit = harness.Project().Resolve<TransitEntity>()->TransitModeAsync(room, base);
        // Stops as soon as the transit completes, and after 60 frames at the latest, so a transit
        // that hangs gives false instead of blocking the run.
        for (int frame = 0; frame < 60 && !transit.IsCompleted(); ++frame) {
            harness.Step();
        }
        if (!transit.IsCompleted()) {
            return false;
        }
        transit.Result();
        return true;
    }

    // Looks the scene up by its enum name each time, so after a transit it gives the new scene and
    // not the one it replaced.
    std::shared_ptr<engine::Scene> Scene(SceneName name) {
        return harness.Engine().Scenes().Find(EnumName(name));
    }
    // Needs the scene to be loaded. The reference belongs to that scene's context, so it has to be
    // fetched again after a transit that reloads the scene.
    di::Context& ContextOf(SceneName name) { return *Scene(name)->GetContext(); }

    // Declared first and so destroyed last, after the scene handles and the recorders.
    test::EngineHarness harness;
    std::shared_ptr<engine::Scene> common;
    std::shared_ptr<engine::Scene> scenario;
    // The stand-ins of the room loaded last, by room.
    std::map<SceneName, RoomViews> roomViews;

private:
    // Where the event player stand-ins stand, for the camera that follows them.
    engine::GameObject* _eventPlayerObject = nullptr;

    void BindStandIns(const std::string& installer, di::Context& c) {
        // Cuts the suffix off: "StoreRoomInstaller" has 18 characters, minus the 9 of "Installer"
        // leaves "StoreRoom". It relies on the wrapped installers' names having this ending.
        const std::string sceneName = installer.substr(0, installer.size() - std::string("Installer").size());
        const std::optional<SceneName> scene = ParseEnum<SceneName>(sceneName);
        ASSERT_TRUE(scene.has_value()) << installer;
        if (*scene == SceneName::Daily) {
            BindDaily(c);
        } else if (*scene == SceneName::Event) {
            BindEvent(c);
        } else if (*scene != SceneName::Scenario && *scene != SceneName::Common) {
            // What remains after the base scenes, Scenario and Common is a room. Those last two
            // get nothing here, because their fixture installers bind what they need.
            BindRoom(*scene, c);
        }
    }

    void BindRoom(SceneName room, di::Context& c) {
        // Replaces the entry of an earlier load, so the recorders start empty each time a room is
        // entered and a test sees only what happened since. The reference stays valid when other
        // rooms are added, because std::map does not move its elements.
        RoomViews& views = roomViews[room] = RoomViews{};
        // Exchanged before it is bound, so that the room's rules and the test use the same
        // recorder.
        views.eventPlayer = std::make_shared<fakes::RecordingEventPlayerFigureView>(&_eventPlayerObject->GetTransform());
        c.BindInstance<IPlayerFigureView>(views.player);
        c.BindInstance<IEventPlayerFigureView>(views.eventPlayer);
        // All seven figures are bound under the same port, so each is one of several bindings and
        // carries its character to tell it from the others.
        for (CharacterEnum character : Characters) {
            c.BindInstance<ICharacterFigureView>(std::make_shared<fakes::QuietCharacterFigureView>(character));
            c.BindInstance<IEventCharacterFigureView>(
                std::make_shared<fakes::QuietEventCharacterFigureView>(character));
        }
        // In other rooms the mirror recorder exists but is bound to nothing, so its Directions
        // must stay empty there.
        if (room == SceneName::StoreRoom) {
            c.BindInstance<IMirrorFigureView>(views.mirror);
        }
        // Deck is the one room given a weather view; its context is also the one expected to start
        // OutsideWeatherUseCase.
        if (room == SceneName::Deck) {
            c.BindInstance<IWeatherView>(std::make_shared<fakes::QuietWeatherView>());
        }
        // The food recorder is the one kept in roomViews, so a test can read which meals were
        // shown. No other room gets a food view or a table.
        if (room == SceneName::Cafeteria) {
            c.BindInstance<IFoodView>(views.food);
            c.BindInstance<IDiningTableView>(std::make_shared<fakes::QuietDiningTableView>());
        }
    }

    // Static, as are the other binders that keep nothing for the tests to read; only BindRoom
    // stores its recorders in the world.
    static void BindDaily(di::Context& c) {
        c.BindInstance<IEventSaveButtonController>(std::make_shared<fakes::FakeEventSaveButtonController>());
        c.BindInstance<IEventLoadButtonController>(std::make_shared<fakes::FakeEventLoadButtonController>());
        c.BindInstance<ITimeSkipButtonController>(std::make_shared<fakes::FakeTimeSkipButtonController>());
        c.BindInstance<IAtmosphereView>(std::make_shared<fakes::QuietAtmosphereView>());
        c.BindInstance<ICalendarView>(std::make_shared<fakes::QuietCalendarView>());
        c.BindInstance<IClockView>(std::make_shared<fakes::QuietClockView>());
        c.BindInstance<IHpView>(std::make_shared<fakes::QuietHpView>());
        c.BindInstance<IInformationView>(std::make_shared<fakes::QuietInformationView>());
        c.BindInstance<IMonthDisplayView>(std::make_shared<fakes::QuietMonthDisplayView>());
        c.BindInstance<IWeatherIconView>(std::make_shared<fakes::QuietWeatherIconView>());
        c.BindInstance<ISideMenuView>(std::make_shared<fakes::QuietSideMenuView>());
        c.BindInstance<ITutorialView>(std::make_shared<fakes::QuietTutorialView>());
    }

    static void BindEvent(di::Context& c) {
        // The Event scene has its own animation figures, one per character, besides the figures
        // the room binds.
        for (CharacterEnum character : Characters) {
            c.BindInstance<IAnimationFigureView>(std::make_shared<fakes::QuietAnimationFigureView>(character));
        }
        c.BindInstance<IEventSaveButtonController>(std::make_shared<fakes::FakeEventSaveButtonController>());
        c.BindInstance<IEventLoadButtonController>(std::make_shared<fakes::FakeEventLoadButtonController>());
        c.BindInstance<IAtmosphereView>(std::make_shared<fakes::QuietAtmosphereView>());
        c.BindInstance<IFollowingCameraView>(std::make_shared<fakes::QuietFollowingCameraView>());
        c.BindInstance<IInputFieldView>(std::make_shared<fakes::QuietInputFieldView>());
    }

    // What the base scenes take from Common.
    static void BindCommon(di::Context& c) {
        // These instances live as long as the Common scene, across every transit. The renewal test
        // relies on that when it compares SaveDataEntity before and after a change.
        c.BindInstance(std::make_shared<AudioEntity>());
        c.BindInstance(std::make_shared<EventEntity>());
        c.BindInstance(std::make_shared<SaveDataEntity>());
        c.BindInstance(std::make_shared<SystemDataEntity>());
        c.BindInstance<ICharacterListPresenter>(std::make_shared<fakes::FakeCharacterListPresenter>());
        c.BindInstance<ILoadPresenter>(std::make_shared<fakes::FakeLoadPresenter>());
        c.BindInstance<ISavePresenter>(std::make_shared<fakes::FakeSavePresenter>());
        c.BindInstance<ISettingPresenter>(std::make_shared<fakes::FakeSettingPresenter>());
        auto fades = std::make_shared<fakes::FakeSceneTransitionPresenter>();
        // The fade answers at once; a transit waiting on one that nobody completes would use up
        // its 60 frames and be reported as unfinished.
        fades->TransitionAsyncCalls.CompleteAtOnce();
        c.BindInstance<ISceneTransitionPresenter>(fades);
        c.BindInstance<ISleepInterstitialAdsPresenter>(std::make_shared<fakes::FakeSleepInterstitialAdsPresenter>());
        c.BindInstance<IEventConditionRepository>(std::make_shared<fakes::FakeEventConditionRepository>());
        c.BindInstance<IEventContentRepository>(std::make_shared<fakes::FakeEventContentRepository>());
        c.BindInstance<IPositionRepository>(std::make_shared<fakes::FakePositionRepository>());
    }

    // What the base scenes take from Scenario.
    static void BindScenario(di::Context& c) {
        // Bound in Scenario, which transits leave loaded, so a new Daily context must resolve this
        // same chat presenter again.
        c.BindInstance<IChatPresenter>(std::make_shared<fakes::FakeChatPresenter>());
        c.BindInstance<IAdvDataController>(std::make_shared<fakes::FakeAdvDataController>());
        c.BindInstance<IRoomLockController>(std::make_shared<fakes::FakeRoomLockController>());
        c.BindInstance<IScenarioCameraPresenter>(std::make_shared<fakes::FakeScenarioCameraPresenter>());
        c.BindInstance<IScenarioEffectPresenter>(std::make_shared<fakes::FakeScenarioEffectPresenter>());
    }
};

}  // namespace

// Each context is read right after the transit that loaded it, since the next transit replaces the
// room and the base scene. Three transits cover both base scenes and rooms with one starting rule
// or none.
TEST(SceneComposition, EachContextStartsItsRulesInTheirBindingOrder) {
    using Names = std::vector<std::string>;
    CompositionWorld world;
    ASSERT_TRUE(world.Transit(SceneName::Deck, SceneName::Daily));
    EXPECT_EQ(StartOrder(world.ContextOf(SceneName::Deck)), Names{"vt::OutsideWeatherUseCase"});
    // The outer parentheses keep the commas of the list from being read by the preprocessor as
    // further macro arguments.
    EXPECT_EQ(StartOrder(world.ContextOf(SceneName::Daily)),
              (Names{"vt::AtmosphereUseCase", "vt::ChatUseCase", "vt::DailyMenuUseCase", "vt::DailyMoveUseCase",
                     "vt::DailySaveButtonHandler", "vt::DisplayUseCase", "vt::InputReceiver",
                     "vt::JudgeEventsConditionUseCase", "vt::LifeUseCase", "vt::SleepUseCase", "vt::TouchController",
                     "vt::SideMenuPresenter"}));

    ASSERT_TRUE(world.Transit(SceneName::Cafeteria, SceneName::Event));
    EXPECT_EQ(StartOrder(world.ContextOf(SceneName::Cafeteria)), Names{"vt::EatUseCase"});
    EXPECT_EQ(StartOrder(world.ContextOf(SceneName::Event)),
              (Names{"vt::AtmosphereUseCase", "vt::EventAnimationUseCase", "vt::EventInputReceiver",
                     "vt::EventLifeUseCase", "vt::EventMoveUseCase", "vt::EventSaveUseCase",
                     "vt::EventSceneChangeUseCase"}));

    ASSERT_TRUE(world.Transit(SceneName::StoreRoom, SceneName::Daily));
    // The store room binds its own position presenters, but nothing in its own context is started.
    EXPECT_TRUE(StartOrder(world.ContextOf(SceneName::StoreRoom)).empty());
}

// The base scene's rules move the figures of the room loaded with it, in
// either mode, and the store room's mirror turns with the player under the
// same two ports every room answers.
TEST(SceneComposition, TheBaseScenesRulesDriveTheFiguresOfTheirRoom) {
    // std::type_index can be stored and compared by value, which std::type_info itself does not
    // allow, as it cannot be copied.
    struct Case {
        SceneName room;
        SceneName base;
        std::type_index dailyPresenter;
        std::type_index eventPresenter;
    };
    // An ordinary room and the store room, each under both base scenes. The store room comes up
    // twice with another room between, so its second load also shows that its recorders start
    // afresh.
    const Case cases[] = {
        {SceneName::Corridor, SceneName::Daily, typeid(DailyPositionPresenter), typeid(EventPositionPresenter)},
        {SceneName::StoreRoom, SceneName::Daily, typeid(StoreRoomDailyPositionPresenter),
         typeid(StoreRoomEventPositionPresenter)},
        {SceneName::Archive, SceneName::Event, typeid(DailyPositionPresenter), typeid(EventPositionPresenter)},
        {SceneName::StoreRoom, SceneName::Event, typeid(StoreRoomDailyPositionPresenter),
         typeid(StoreRoomEventPositionPresenter)},
    };
    // One world serves all the cases, so rules left over from an earlier case would have the
    // chance to disturb a later one.
    CompositionWorld world;
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(EnumName(test.room)) + " with " + std::string(EnumName(test.base)));
        ASSERT_TRUE(world.Transit(test.room, test.base));
        di::Context& room = world.ContextOf(test.room);
        // The shared pointers are held in variables so that the references taken from them below
        // stay valid.
        const auto dailyPresenter = room.Resolve<IDailyPositionPresenter>();
        const auto eventPresenter = room.Resolve<IEventPositionPresenter>();
        const IDailyPositionPresenter& daily = *dailyPresenter;
        const IEventPositionPresenter& event = *eventPresenter;
        // On a reference to a polymorphic type, typeid gives the class of the object itself and
        // not the port, which is what tells the store room's presenter from the common one.
        EXPECT_EQ(std::type_index(typeid(daily)), test.dailyPresenter);
        EXPECT_EQ(std::type_index(typeid(event)), test.eventPresenter);

        // Taken after the transit, because loading the room replaces its entry.
        const RoomViews& views = world.roomViews.at(test.room);
        const Coordinate spot(1.5f, -2.0f);
        // Only the project's entity is changed. A teleport seen below must therefore have come
        // through the rules of the loaded base scene and the presenter of its room.
        world.harness.Project().Resolve<PlayerPositionEntity>()->SetPosition(spot, Direction::Back);
        world.harness.Step(3);
        if (test.base == SceneName::Daily) {
            // Exactly one teleport is expected, to the new spot. The empty list of the other
            // figure shows that the rule of the base scene that is not loaded has no part in it.
            EXPECT_EQ(views.player->Teleports, std::vector<Coordinate>{spot});
            EXPECT_TRUE(views.eventPlayer->Teleports.empty());
        } else {
            EXPECT_EQ(views.eventPlayer->Teleports, std::vector<Coordinate>{spot});
            EXPECT_TRUE(views.player->Teleports.empty());
        }
        // Both sides are true for the Corridor, where nothing may reach the mirror, and both are
        // false for the StoreRoom, where the mirror must have turned at least once.
        EXPECT_EQ(views.mirror->Directions.empty(), test.room != SceneName::StoreRoom);
    }
}

// Meals are the cafeteria's own rule: it serves on the cafeteria's table, and
// a base scene over any other room never makes a food presenter (none of them
// has a food view, so making one would fail the scene's load).
TEST(SceneComposition, OnlyTheCafeteriaServesMeals) {
    CompositionWorld world;
    ASSERT_TRUE(world.Transit(SceneName::Cafeteria, SceneName::Daily));
    const RoomViews& cafeteria = world.roomViews.at(SceneName::Cafeteria);
    // Food is on display as soon as the transit is done; the test steps no further frames and
    // triggers nothing.
    EXPECT_FALSE(cafeteria.food->Shown.empty());

    for (SceneName room : {SceneName::Deck, SceneName::Corridor, SceneName::Basement}) {
        SCOPED_TRACE(EnumName(room));
        ASSERT_TRUE(world.Transit(room, SceneName::Daily));
        // "@room" is the first entry in resolvesFrom, so the new room's context has to be the
        // first parent of the Daily context. A base scene still tied to the room before it would
        // fail here.
        EXPECT_EQ(world.Scene(SceneName::Daily)->GetContext()->Parents().front(), world.Scene(room)->GetContext());
    }
    ASSERT_TRUE(world.Transit(SceneName::Deck, SceneName::Event));
    // Covers the other base scene as well: Event too has to load over a room that has no food
    // view.
    EXPECT_NE(world.Scene(SceneName::Event), nullptr);
}

// A scene change disposes the rules of the old room and base scene and makes
// new ones; the project's entities and what Common and Scenario hold stay.
TEST(SceneComposition, ASceneChangeRenewsTheRoomAndBaseRulesOnly) {
    CompositionWorld world;
    ASSERT_TRUE(world.Transit(SceneName::Cafeteria, SceneName::Daily));
    // Weak pointers, because shared ones would keep the old rules alive and none could ever
    // expire.
    std::vector<std::weak_ptr<di::IInitializable>> oldRules;
    for (SceneName scene : {SceneName::Cafeteria, SceneName::Daily}) {
        // Takes only what the two contexts bind themselves, so nothing of Common or Scenario,
        // which must survive the change, gets into the list. The vector of shared pointers ends
        // with the loop.
        for (const auto& rule : ResolveOwnAll<di::IInitializable>(world.ContextOf(scene))) {
            oldRules.push_back(rule);
        }
    }
    // This context is replaced by the next transit, so what is compared later is taken out of it
    // now as shared pointers. Holding these keeps the old addresses in use, so an equal pointer
    // later really means the same object.
    di::Context& daily = world.ContextOf(SceneName::Daily);
    const auto time = daily.Resolve<TimeEntity>();
    const auto saveData = daily.Resolve<SaveDataEntity>();
    const auto chat = daily.Resolve<IChatPresenter>();
    const auto savePresenter = daily.Resolve<ISavePresenter>();

    // The same room and base again, so the test also shows that a transit to the current scenes
    // reloads them instead of leaving them as they are.
    ASSERT_TRUE(world.Transit(SceneName::Cafeteria, SceneName::Daily));
    for (const auto& rule : oldRules) {
        // A weak pointer expires only when the last owner is gone, so a rule still held by a
        // subscription or a waiting task fails here.
        EXPECT_TRUE(rule.expired());
    }
    // Fetched anew, since the earlier reference belonged to the context that the transit disposed.
    di::Context& again = world.ContextOf(SceneName::Daily);
    // Shared pointers compare by address, so these checks ask for the very same objects and not
    // for equal contents. They come from different places: the save data from Common, the chat
    // presenter from Scenario.
    EXPECT_EQ(again.Resolve<TimeEntity>(), time);
    EXPECT_EQ(again.Resolve<SaveDataEntity>(), saveData);
    EXPECT_EQ(again.Resolve<IChatPresenter>(), chat);
    EXPECT_EQ(again.Resolve<ISavePresenter>(), savePresenter);
    // Compared with the handles kept since the constructor, so a reload of either scene would show
    // as a different one.
    EXPECT_EQ(world.Scene(SceneName::Common), world.common);
    EXPECT_EQ(world.Scene(SceneName::Scenario), world.scenario);

    // The old rules let go of the entities: the new room's figures alone move.
    const RoomViews& fresh = world.roomViews.at(SceneName::Cafeteria);
    const Coordinate spot(0.5f, 0.5f);
    world.harness.Project().Resolve<PlayerPositionEntity>()->SetPosition(spot, Direction::Left);
    world.harness.Step(2);
    // One teleport and no second one: the spot is passed on once to the figure of the new room.
    EXPECT_EQ(fresh.player->Teleports, std::vector<Coordinate>{spot});
}

// The save screen's slots answer the same port as the load screen's in
// Common; the save controller must get the Scenario scene's own only.
TEST(SceneComposition, AContextsOwnBindingsLeaveOutWhatItResolvesFrom) {
    // Two bare contexts are enough here, with no scenes and no installers. The parent is declared
    // first because the child takes a pointer to it and must not outlive it.
    di::Context common("Common");
    di::Context scenario("Scenario", {&common});
    // Two objects of one class behind one port, so they can be told apart by address alone.
    const auto load = std::make_shared<fakes::QuietAtmosphereView>();
    const auto save = std::make_shared<fakes::QuietAtmosphereView>();
    common.BindInstance<IAtmosphereView>(load);
    scenario.BindInstance<IAtmosphereView>(save);
    // The child can also reach the parent's view, so a lookup that followed parents would return
    // two entries, or the wrong one. The list must hold just the view bound in the child.
    EXPECT_EQ(ResolveOwnAll<IAtmosphereView>(scenario), (std::vector<std::shared_ptr<IAtmosphereView>>{save}));
    EXPECT_EQ(ResolveOwnAll<IAtmosphereView>(common), (std::vector<std::shared_ptr<IAtmosphereView>>{load}));
    // The child is disposed before the parent it resolves from.
    scenario.Dispose();
    common.Dispose();
}

}  // namespace vt::testing
