#pragma once
// The fixture store room (tests/views/field/fixtures) on the headless engine
// with the free-play rules of a room over it, as the game composes them: the
// room's touch device through the touch controller and the input rules into
// the player's position, the daily movement rules driving the room's figures
// through the store room's position presenter, and the trigger presenter over
// the room's doors, props, talk areas and notice icons, all taken from the
// room scene's own bindings. The fade of a room change is the room's cover.
// Only the room locks, the schedule (by default Daikoku, Ebisu and Benten
// stand in the store room, the others in the cafeteria) and the scenario's
// position command are fakes.
//
// The floor (nav/StoreRoom, three polygons joined along whole shared edges):
// x -6 to 0 for y -3 to 1, and x 0 to 6 for y -3 to -1, so a walk from the
// upper left to the lower right bends at (0, -1); and a floor apart, joined
// to nothing (a raised platform no route reaches), x 2 to 4 for y 0 to 1.
// The player starts at (-3, 0); the door to the corridor stands beyond the
// floor's right end at (6.4, -2), its area 1.8 x 1.6 as in the game's rooms,
// Ebisu's talk area at (-1.5, -2.5), the mirror's area at (-4.5, -0.8).

#include <memory>
#include <string>
#include <vector>

#include "adapters/input/TouchController.hpp"
#include "adapters/input/TouchDevice.hpp"
#include "adapters/presenters/camera/SceneTransitionPresenter.hpp"
#include "adapters/presenters/daily/StoreRoomDailyPositionPresenter.hpp"
#include "adapters/presenters/trigger/TriggerPresenter.hpp"
#include "di/Context.hpp"
#include "di/SignalBus.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera2D.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/controllers/FakeRoomLockController.hpp"
#include "support/repositories/FakePositionRepository.hpp"
#include "support/system/PauseRoutes.hpp"
#include "usecases/daily/DailyMoveUseCase.hpp"
#include "usecases/daily/InputReceiver.hpp"
#include "../ViewFixtures.hpp"
#include "views/atmosphere/AtmosphereViews.hpp"
#include "views/event/EventFigureViews.hpp"
#include "adapters/presenters/camera/ISceneFadeView.hpp"
#include "adapters/presenters/daily/ICharacterFigureView.hpp"
#include "adapters/presenters/daily/IMirrorFigureView.hpp"
#include "adapters/presenters/daily/IPlayerFigureView.hpp"
#include "adapters/presenters/trigger/INoticeIconView.hpp"
#include "adapters/presenters/trigger/ITriggerCharacterView.hpp"
#include "adapters/presenters/trigger/ITriggerDoorView.hpp"
#include "adapters/presenters/trigger/ITriggerPropView.hpp"
#include "views/field/FieldViews.hpp"
#include "views/field/PlayerFigureView.hpp"
#include "views/shell/EngineSceneManager.hpp"

namespace vt::test {

// The fixture room loaded on a headless engine, with nothing else.
struct FixtureRoom {
    FixtureRoom() {
        RegisterFieldViews(harness.Registry());
        RegisterEventFigureViews(harness.Registry());
        RegisterAtmosphereViews(harness.Registry());
        harness.Registry().Register<TouchDevice>("TouchDevice");
        AddFixtureFiles(harness, "field");
        for (const std::string& key : Pictures()) {
            harness.AddFile(key + ".png", "");  // headless, a picture is only its key
        }
        room = harness.Load("StoreRoom");
        harness.Step();  // starts the components and lays out the UI
    }

    static std::vector<std::string> Pictures() {
        std::vector<std::string> keys{"sprites/fixture/player", "sprites/fixture/reflection",
                                      "sprites/fixture/action", "sprites/fixture/room_idle"};
        for (const char* facing : {"front", "right", "back", "left"}) {
            for (const char* kind : {"stand_", "walk_", "mirror_"}) {
                keys.push_back(std::string("sprites/fixture/") + kind + facing);
            }
        }
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            std::string name(member.name);
            for (char& c : name) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            keys.push_back("sprites/fixture/" + name);
        }
        return keys;
    }

    engine::GameObject& Object(const std::string& path) const {
        engine::GameObject* object = harness.Find("StoreRoom/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class View>
    std::shared_ptr<View> ViewAt(const std::string& path) const {
        return Object(path).Get<View>()->template Self<View>();
    }
    // Every view the room scene bound as `Port`, in file order.
    template <class Port>
    std::vector<std::shared_ptr<Port>> Bound() const {
        return room->GetContext()->ResolveAll<Port>();
    }
    Coordinate Where(const std::string& path) const {
        return Coordinate(Object(path).GetTransform().Position());
    }
    // The screen pixel that shows a floor point now (the camera follows the player).
    engine::Vector2 PixelOf(Coordinate point) const {
        return harness.Engine().MainCamera()->WorldToScreenPoint({point.X(), point.Y(), 0});
    }

    mutable EngineHarness harness;
    std::shared_ptr<engine::Scene> room;
};

struct RoomFieldWorld : FixtureRoom {
    // `here`: who stands in the store room; the others are in the cafeteria.
    explicit RoomFieldWorld(std::vector<CharacterEnum> here = {CharacterEnum::Daikoku, CharacterEnum::Ebisu,
                                                               CharacterEnum::Benten}) {
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            if (member.value != CharacterEnum::Player) {
                characters.push_back(CharacterPositionEntity::Create(member.value, scheduler));
                schedule->Scenes[member.value] = SceneName::Cafeteria;
            }
        }
        for (CharacterEnum character : here) {
            schedule->Scenes[character] = SceneName::StoreRoom;
        }
        schedule->Ready = true;
        std::vector<std::shared_ptr<IPausable>> pausables{time, player, chat};
        pausables.insert(pausables.end(), characters.begin(), characters.end());
        routes = fakes::RoutePauseSignals(*bus, pausables);

        touch = std::make_shared<TouchController>(bus, Bound<ITouchDevice>(), scheduler);
        triggers = std::make_shared<TriggerPresenter>(Bound<ITriggerDoorView>(), Bound<ITriggerPropView>(),
                                                      Bound<ITriggerCharacterView>(), Bound<INoticeIconView>());
        positions = std::make_shared<StoreRoomDailyPositionPresenter>(
            room->GetContext()->Resolve<IPlayerFigureView>(), room->GetContext()->Resolve<IMirrorFigureView>(),
            Bound<ICharacterFigureView>());
        fades = std::make_shared<SceneTransitionPresenter>(room->GetContext()->Resolve<ISceneFadeView>());
        input = std::make_shared<InputReceiver>(bus, audio, characters, chat, event, player, scene, time, weather,
                                                touch, roomLocks, triggers, fades, schedule, scheduler);
        moves = std::make_shared<DailyMoveUseCase>(bus, characters, player, saveData, scene, time, weather,
                                                   positionCommand, positions, schedule, scheduler);
        time->Initialize();
        touch->Initialize();
        input->Initialize();
        moves->Initialize();
        bus->Fire<ResumeSignal>();  // free play runs
        harness.Step(2);            // the touch controller opens at the end of the resuming frame
    }
    ~RoomFieldWorld() {
        moves->Dispose();
        input->Dispose();
        touch->Dispose();
    }

    // A tap on the floor point, through the screen.
    void TapFloor(Coordinate point) { harness.TapAt(PixelOf(point)); }
    // Steps until the player's walk has ended (at most 10 s of play).
    void WalkOn() {
        harness.Step();
        for (int frame = 0; frame < 625 && Player().IsWalking(); ++frame) {
            harness.Step();
        }
        harness.Step();
    }
    PlayerFigureView& Player() const { return *Object("Player").Get<PlayerFigureView>(); }

    tasks::FrameScheduler& scheduler = harness.Scheduler();
    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::vector<std::shared_ptr<CharacterPositionEntity>> characters;
    std::shared_ptr<AudioEntity> audio = std::make_shared<AudioEntity>();
    std::shared_ptr<ChatEntity> chat = std::make_shared<ChatEntity>();
    std::shared_ptr<EventEntity> event = std::make_shared<EventEntity>();
    std::shared_ptr<PlayerPositionEntity> player = std::make_shared<PlayerPositionEntity>(
        Coordinate(-3, 0), GameField(SceneName::StoreRoom), Direction::Front, InitialPositionData{});
    std::shared_ptr<SaveDataEntity> saveData = std::make_shared<SaveDataEntity>();
    std::shared_ptr<SceneEntity> scene =
        std::make_shared<SceneEntity>(std::make_shared<EngineSceneManager>(harness.Engine().Scenes()));
    std::shared_ptr<TimeEntity> time = std::make_shared<TimeEntity>(scheduler);
    std::shared_ptr<WeatherEntity> weather = std::make_shared<WeatherEntity>();
    std::shared_ptr<fakes::FakeRoomLockController> roomLocks = std::make_shared<fakes::FakeRoomLockController>();
    std::shared_ptr<fakes::FakePositionRepository> schedule = std::make_shared<fakes::FakePositionRepository>();
    std::shared_ptr<fakes::FakeCommandChangePosition> positionCommand =
        std::make_shared<fakes::FakeCommandChangePosition>();
    std::vector<rx::Subscription> routes;

    std::shared_ptr<TouchController> touch;
    std::shared_ptr<TriggerPresenter> triggers;
    std::shared_ptr<StoreRoomDailyPositionPresenter> positions;
    std::shared_ptr<SceneTransitionPresenter> fades;
    std::shared_ptr<InputReceiver> input;
    std::shared_ptr<DailyMoveUseCase> moves;
};

}  // namespace vt::test
