/*
 * Holds an event stage that a test drives by hand. A test raises a command or presses a button on
 * a fake, the rules react by changing entities and calling presenters, and the flow then waits
 * until the test completes the call or steps frames. Entities, command holders and fakes last as
 * long as the world, while the rules are replaced with each stage, so state and recorded calls
 * carry over from one stage to the next. The constructor builds no stage: a test calls
 * `BuildStage` itself or lets the `Event` scene load again.
 */
#pragma once
// The world of an event stage, for tests of the event-mode rules: the shared
// entities as the game builds them (play paused, as inside an event), a scene
// list with a room and the `Event` base scene loaded (loads and unloads take
// one frame each), an event running, the real command holders and recording
// fakes of every port the stage's rules reach.
//
// The stage's rules (the command reactions, movement, room change, animation
// and the save buttons) are built by `BuildStage`, and built anew whenever the
// `Event` scene loads again, as the scene's installer does; they are disposed
// when it unloads. Fades finish at once unless a test says otherwise; every
// other presenter call waits until the test completes it. Flows still waiting
// at the end are cancelled, so none outlives its test.

#include <memory>
#include <string>
#include <vector>

#include "../PendingCalls.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/GameField.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/PlayersName.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerInformationEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/controllers/FakeAdvDataController.hpp"
#include "support/controllers/FakeEventLoadButtonController.hpp"
#include "support/controllers/FakeEventSaveButtonController.hpp"
#include "support/playthrough/PlayWorld.hpp"
#include "support/presenters/FakeCharacterAnimationPresenter.hpp"
#include "support/presenters/FakeEventPositionPresenter.hpp"
#include "support/presenters/FakeFieldCameraPresenter.hpp"
#include "support/presenters/FakeInputFieldPresenter.hpp"
#include "support/presenters/FakeLoadPresenter.hpp"
#include "support/presenters/FakeSavePresenter.hpp"
#include "support/presenters/FakeScenarioEffectPresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/event/EventAnimationUseCase.hpp"
#include "usecases/event/EventInputReceiver.hpp"
#include "usecases/event/EventMoveUseCase.hpp"
#include "usecases/event/EventSaveUseCase.hpp"
#include "usecases/event/EventSceneChangeUseCase.hpp"

namespace vt::testing {

// Members are initialised in the order they are declared, not in the order of the constructor's
// list, so the scheduler and the scenes have to stay above the entities made from them.
class StageWorld {
public:
    // The room is used twice, as a loaded scene and as the player's field, so the two agree from
    // the start. The default gives the loaded list `Common`, `Scenario`, `Cafeteria`, `Event`.
    explicit StageWorld(SceneName room = SceneName::Cafeteria)
        : scenes(std::make_shared<PlayScenes>(
              scheduler, std::vector<std::string>{"Common", "Scenario", std::string(EnumName(room)),
                                                  "Event"})),
          player(std::make_shared<PlayerPositionEntity>(Coordinate(0, 0), GameField(room),
                                                        Direction::Front, InitialPositionData{})),
          scene(std::make_shared<SceneEntity>(scenes)),
          time(std::make_shared<TimeEntity>(scheduler)),
          transit(TransitEntity::Create(scenes, scenes, scheduler)) {
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            // The player has an entity of its own, and `Character` counts on the gap: it looks up
            // the enum value minus one.
            if (member.value != CharacterEnum::Player) {
                characters.push_back(CharacterPositionEntity::Create(member.value, scheduler));
            }
        }
        // The scene, the event and the hp each keep their own mark of a running event, so all
        // three are set here to agree.
        scene->ChangeBaseScene(SceneName::Event);
        event->StartEvent();
        hp->SetEvent(HpEntity::HpEvent::Start);
        // A test that wants to stop in the middle of a fade has to change this after construction.
        fades->TransitionAsyncCalls.CompleteAtOnce();
        // Set after the scene list already holds `Event`, so that first load builds nothing. Only
        // the `Event` scene triggers a build; a room that loads during a room change leaves the
        // stage alone.
        scenes->Loaded = [this](const std::string& name) {
            if (name == "Event") {
                BuildStage();
            }
        };
        // The counterpart of the hook above: rules from the old stage must be gone before the
        // scene loads again, or two sets would react to one command.
        scenes->Unloaded = [this](const std::string& name) {
            if (name == "Event") {
                DisposeStage();
            }
        };
    }
    // The order matters. The hooks go first, so that a scene finishing its load in the frames
    // below cannot build a new stage; then the rules are disposed, and last the flows still
    // waiting are cancelled.
    ~StageWorld() {
        scenes->Loaded = nullptr;
        scenes->Unloaded = nullptr;
        DisposeStage();
        // Cancelling one wait can let a flow run on to its next one, so the cancelling is
        // repeated; the two frames in each round let cancelled flows unwind.
        for (int round = 0; round < 4; ++round) {
            // Fades are on the list because a test may have made them wait.
            CancelWaiting(camera->ChangeTargetAsyncCalls, inputField->ShowAsyncCalls,
                          fades->TransitionAsyncCalls, effects->ActivateAsyncCalls,
                          positions->ChangePlayerDirectionAsyncCalls,
                          positions->MovePlayerAsyncCalls, positions->MoveAsyncCalls,
                          animations->TrigAnimationAsyncCalls,
                          animations->ChangeAnimationAsyncCalls);
            Frames(2);
        }
    }
    // The scene hooks capture `this`, so a copy would share scenes whose hooks still act on the
    // original world.
    StageWorld(const StageWorld&) = delete;
    StageWorld& operator=(const StageWorld&) = delete;

    // Builds the stage's rules, as the `Event` scene's installer does.
    void BuildStage() {
        // Makes a second call without an unload replace the stage instead of doubling it. Before
        // the first build there is nothing to dispose and this does nothing.
        DisposeStage();
        // The rules get the world's long-lived entities and fakes, which is how a rebuilt stage
        // continues from the state that the last one left.
        inputReceiver = std::make_shared<EventInputReceiver>(
            characters, hp, playerInformation, saveData, systemData, time, weather, commandChangeHp,
            commandChangeWeather, commandEffect, commandFade, commandInput, commandTarget,
            commandOverrideScene, camera, inputField, fades, effects);
        move = std::make_shared<EventMoveUseCase>(characters, player, saveData, scene,
                                                  commandChangePosition, positions, camera);
        sceneChange = std::make_shared<EventSceneChangeUseCase>(
            player, saveData, scene, transit, commandChangeScene, fades, event, scheduler);
        animation = std::make_shared<EventAnimationUseCase>(
            saveData, advData, commandChangeAnimation, animations, scheduler);
        save = std::make_shared<EventSaveUseCase>(event, saveButton, loadButton, savePresenter,
                                                  loadPresenter);
        // Initialised only once all five exist, so no rule starts while another is still missing.
        inputReceiver->Initialize();
        animation->Initialize();
        move->Initialize();
        save->Initialize();
        sceneChange->Initialize();
        ++stagesBuilt;
    }
    // Can be called at any time and repeatedly: the unload hook, `BuildStage` and the destructor
    // all use it, sometimes with no stage present.
    void DisposeStage() {
        // The five types share only the disposable interface, so they are gathered as pointers to
        // it. The list holds its own references, which keeps each rule alive until the loop is
        // over.
        for (const std::shared_ptr<di::IDisposable>& rule :
             std::initializer_list<std::shared_ptr<di::IDisposable>>{inputReceiver, animation, move,
                                                                     save, sceneChange}) {
            if (rule) {
                rule->Dispose();
            }
        }
        // Emptying the members shows a test that no stage is built, and it keeps the next call
        // from disposing the same rules twice.
        inputReceiver.reset();
        animation.reset();
        move.reset();
        save.reset();
        sceneChange.reset();
    }

    // Scene loads and unloads advance only here, so a test that reloads the `Event` scene must
    // step enough frames for both. A count of zero steps nothing.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            scheduler.StepFrame();
        }
    }
    // Hands out shared ownership of the entity. The player is not in the list, and an index
    // outside it makes `at` throw.
    std::shared_ptr<CharacterPositionEntity> Character(CharacterEnum character) const {
        return characters.at(static_cast<std::size_t>(character) - 1);
    }

    // Everything that waits for a frame runs on this one scheduler, and nothing moves until
    // `Frames` steps it. Being declared first, it is also destroyed last.
    tasks::ManualFrameScheduler scheduler;
    // One object serves as the scene list for the scene entity and fills two of the transit's
    // parameters, so a room change and the `Event` hooks see the same loaded scenes.
    std::shared_ptr<PlayScenes> scenes;

    std::vector<std::shared_ptr<CharacterPositionEntity>> characters;
    std::shared_ptr<EventEntity> event = std::make_shared<EventEntity>();
    std::shared_ptr<HpEntity> hp = std::make_shared<HpEntity>();
    std::shared_ptr<PlayerInformationEntity> playerInformation =
        std::make_shared<PlayerInformationEntity>(PlayersName("Aoi"));
    // Has no initialiser here because its field depends on the room passed to the constructor.
    std::shared_ptr<PlayerPositionEntity> player;
    std::shared_ptr<RelationshipEntity> relationship = std::make_shared<RelationshipEntity>();
    // Shared by the input, movement, room-change and animation rules, so a test can read here what
    // several of them wrote.
    std::shared_ptr<SaveDataEntity> saveData = std::make_shared<SaveDataEntity>();
    std::shared_ptr<SceneEntity> scene;
    std::shared_ptr<SystemDataEntity> systemData = std::make_shared<SystemDataEntity>();
    std::shared_ptr<TimeEntity> time;
    std::shared_ptr<TransitEntity> transit;
    std::shared_ptr<WeatherEntity> weather = std::make_shared<WeatherEntity>(
        Weather(Weather::Type::Sunny), Weather(Weather::Type::Sunny));

    // Tests speak to the stage through these holders. They outlive the rules, so a command raised
    // after a reload reaches the new stage through the same object.
    std::shared_ptr<fakes::FakeCommandChangeAnimation> commandChangeAnimation =
        std::make_shared<fakes::FakeCommandChangeAnimation>();
    std::shared_ptr<fakes::FakeCommandChangeHp> commandChangeHp =
        std::make_shared<fakes::FakeCommandChangeHp>();
    std::shared_ptr<fakes::FakeCommandChangePosition> commandChangePosition =
        std::make_shared<fakes::FakeCommandChangePosition>();
    std::shared_ptr<fakes::FakeCommandChangeScene> commandChangeScene =
        std::make_shared<fakes::FakeCommandChangeScene>();
    std::shared_ptr<fakes::FakeCommandChangeWeather> commandChangeWeather =
        std::make_shared<fakes::FakeCommandChangeWeather>();
    std::shared_ptr<fakes::FakeCommandEffect> commandEffect =
        std::make_shared<fakes::FakeCommandEffect>();
    std::shared_ptr<fakes::FakeCommandFade> commandFade =
        std::make_shared<fakes::FakeCommandFade>();
    std::shared_ptr<fakes::FakeCommandInput> commandInput =
        std::make_shared<fakes::FakeCommandInput>();
    std::shared_ptr<fakes::FakeCommandOverrideScene> commandOverrideScene =
        std::make_shared<fakes::FakeCommandOverrideScene>();
    std::shared_ptr<fakes::FakeCommandTarget> commandTarget =
        std::make_shared<fakes::FakeCommandTarget>();

    std::shared_ptr<fakes::FakeAdvDataController> advData =
        std::make_shared<fakes::FakeAdvDataController>();
    // Both buttons and both the save and load presenters belong to a single rule,
    // `EventSaveUseCase`, which also receives the event.
    std::shared_ptr<fakes::FakeEventSaveButtonController> saveButton =
        std::make_shared<fakes::FakeEventSaveButtonController>();
    std::shared_ptr<fakes::FakeEventLoadButtonController> loadButton =
        std::make_shared<fakes::FakeEventLoadButtonController>();
    // From here on, the presenter fakes keep their calls across stages, so a count taken after a
    // rebuild includes those of earlier stages.
    std::shared_ptr<fakes::FakeCharacterAnimationPresenter> animations =
        std::make_shared<fakes::FakeCharacterAnimationPresenter>();
    std::shared_ptr<fakes::FakeFieldCameraPresenter> camera =
        std::make_shared<fakes::FakeFieldCameraPresenter>();
    std::shared_ptr<fakes::FakeEventPositionPresenter> positions =
        std::make_shared<fakes::FakeEventPositionPresenter>();
    std::shared_ptr<fakes::FakeInputFieldPresenter> inputField =
        std::make_shared<fakes::FakeInputFieldPresenter>();
    std::shared_ptr<fakes::FakeLoadPresenter> loadPresenter =
        std::make_shared<fakes::FakeLoadPresenter>();
    std::shared_ptr<fakes::FakeSavePresenter> savePresenter =
        std::make_shared<fakes::FakeSavePresenter>();
    std::shared_ptr<fakes::FakeScenarioEffectPresenter> effects =
        std::make_shared<fakes::FakeScenarioEffectPresenter>();
    std::shared_ptr<fakes::FakeSceneTransitionPresenter> fades =
        std::make_shared<fakes::FakeSceneTransitionPresenter>();

    // The stage's rules; empty while no stage is built.
    std::shared_ptr<EventInputReceiver> inputReceiver;
    // A test that copies one of these pointers keeps that rule alive after its stage is gone, but
    // already disposed; read the member again after a reload.
    std::shared_ptr<EventMoveUseCase> move;
    std::shared_ptr<EventSceneChangeUseCase> sceneChange;
    std::shared_ptr<EventAnimationUseCase> animation;
    std::shared_ptr<EventSaveUseCase> save;
    // How many stages have been built so far.
    int stagesBuilt = 0;
};

}  // namespace vt::testing
