/*
 * Fills the project context with the state that outlives single scenes: the entities, the command
 * holders and the signal bus. Factories resolve their dependencies when they run, while the bus is
 * built at once. An entity's interface list decides which project-wide calls reach it: the pause
 * and resume signals are routed to the IPausable bindings. Scenes then resolve the entities and
 * command ports from here, as EventInstaller does.
 */
#include "views/shell/GeneralInstaller.hpp"

#include <memory>
#include <utility>

#include "di/Context.hpp"
#include "di/SignalBus.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/GameField.hpp"
#include "domain/IRandomSource.hpp"
#include "domain/ISceneManager.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/PlayersName.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerInformationEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "usecases/ports/commands/CommandCalcRelationship.hpp"
#include "usecases/ports/commands/CommandChangeAnimation.hpp"
#include "usecases/ports/commands/CommandChangeHp.hpp"
#include "usecases/ports/commands/CommandChangePosition.hpp"
#include "usecases/ports/commands/CommandChangeRelationship.hpp"
#include "usecases/ports/commands/CommandChangeScene.hpp"
#include "usecases/ports/commands/CommandChangeTime.hpp"
#include "usecases/ports/commands/CommandChangeWeather.hpp"
#include "usecases/ports/commands/CommandEat.hpp"
#include "usecases/ports/commands/CommandEffect.hpp"
#include "usecases/ports/commands/CommandEndingSelect.hpp"
#include "usecases/ports/commands/CommandFade.hpp"
#include "usecases/ports/commands/CommandInput.hpp"
#include "usecases/ports/commands/CommandOverrideScene.hpp"
#include "usecases/ports/commands/CommandSleep.hpp"
#include "usecases/ports/commands/CommandTarget.hpp"
#include "views/shell/EngineSceneLoader.hpp"

namespace vt {

namespace {

// The pause routes live as long as the project context: ending them with it
// leaves no dead route on the bus.
class PauseRoutes final : public di::IDisposable {
public:
    explicit PauseRoutes(std::vector<rx::Subscription> routes) : _routes(std::move(routes)) {}
    void Dispose() override {
        // Ends each route before the list is emptied; a second Dispose finds nothing left to do.
        for (rx::Subscription& route : _routes) {
            route.Dispose();
        }
        _routes.clear();
    }

private:
    std::vector<rx::Subscription> _routes;
};

// Binds one command object under its own class and under its port, so the side that issues a
// command can ask for the class while the rules, as in EventInstaller, know only the port. Holder
// needs a constructor without arguments.
template <typename Holder, typename Port>
void BindHolder(di::Context& context) {
    context.BindFactory<Holder, Port>([](di::Context&) { return std::make_shared<Holder>(); });
}

}  // namespace

// The scenes and the scheduler are kept by reference and must outlive the installer and the
// factories it binds.
GeneralInstaller::GeneralInstaller(engine::SceneManager& scenes, tasks::FrameScheduler& scheduler,
                                   InitialPositionData initialPositionData)
    : _scenes(scenes), _scheduler(scheduler), _initialPositionData(std::move(initialPositionData)) {}

void GeneralInstaller::InstallBindings(di::Context& context) {
    tasks::FrameScheduler& scheduler = _scheduler;

    // Binds a copy, so the installer's own data stays apart from what the context hands out.
    // PlayerPositionEntity below resolves it.
    context.BindInstance(std::make_shared<InitialPositionData>(_initialPositionData));
    // Listing IPausable is what puts an entity under the pause routes made at the end of this
    // method. An entity bound without it, such as HpEntity, is not called on a pause.
    context.BindFactory<ChatEntity, IPausable, di::IDisposable>(
        [](di::Context&) { return std::make_shared<ChatEntity>(); });
    context.BindFactory<HpEntity, di::IDisposable, IReloadable>(
        [](di::Context&) { return std::make_shared<HpEntity>(); });
    context.BindFactory<PlayerInformationEntity>([](di::Context&) {
        return std::make_shared<PlayerInformationEntity>(PlayersName("_______"));
    });
    context.BindFactory<PlayerPositionEntity, IPausable, IReloadable, di::IDisposable>(
        [](di::Context& c) {
            // The player starts at the opening position in the PlayersRoom, facing front. The
            // initial positions are dereferenced unchecked, so their binding above must stay.
            return std::make_shared<PlayerPositionEntity>(
                Coordinate::OpeningPosition, GameField(SceneName::PlayersRoom), Direction::Front,
                *c.Resolve<InitialPositionData>());
        });
    context.BindFactory<RelationshipEntity, IReloadable>(
        [](di::Context&) { return std::make_shared<RelationshipEntity>(); });
    // ISceneManager is resolved here but not bound in this method, so the context must be able to
    // answer it before this factory or the TransitEntity one runs.
    context.BindFactory<SceneEntity>([](di::Context& c) {
        return std::make_shared<SceneEntity>(c.Resolve<ISceneManager>());
    });
    context.BindFactory<StoryEntity>([](di::Context&) { return std::make_shared<StoryEntity>(); });
    // The one entity here that is also initialisable, so it takes part in the context's
    // initialisation.
    context.BindFactory<TimeEntity, di::IInitializable, IPausable, IReloadable>(
        [&scheduler](di::Context&) { return std::make_shared<TimeEntity>(scheduler); });
    // Captures the installer for its scene manager, so the installer must still exist when this
    // factory runs. The loader receives the address of the resolving context: a scene loaded as
    // Child gets that context as its parent, and a Sibling gets that context's parents.
    context.BindFactory<TransitEntity>([this, &scheduler](di::Context& c) {
        return TransitEntity::Create(std::make_shared<EngineSceneLoader>(_scenes, &c),
                                     c.Resolve<ISceneManager>(), scheduler);
    });
    // TryResolve makes the random source optional, unlike the Resolve calls around it.
    context.BindFactory<WeatherEntity, IReloadable>([](di::Context& c) {
        return std::make_shared<WeatherEntity>(c.TryResolve<IRandomSource>());
    });
    // Makes seven bindings of one type, which is why users collect them with ResolveAll. A
    // character left out of this list has no position entity for them to find.
    for (const CharacterEnum character :
         {CharacterEnum::Daikoku, CharacterEnum::Ebisu, CharacterEnum::Benten, CharacterEnum::Vishamon,
          CharacterEnum::Hotei, CharacterEnum::Fukurokuju, CharacterEnum::Jurojin}) {
        // The character is captured by value, because the loop variable is gone by the time a
        // factory runs after this method; the scheduler is captured by reference.
        context.BindFactory<CharacterPositionEntity, IPausable, IReloadable>(
            [character, &scheduler](di::Context&) {
                return CharacterPositionEntity::Create(character, scheduler);
            });
    }

    // The holders take no dependencies, so their order among themselves does not matter for
    // building them. A new command needs its line here before a scene can resolve its port.
    BindHolder<CommandCalcRelationship, ICommandCalcRelationship>(context);
    BindHolder<CommandChangeAnimation, ICommandChangeAnimation>(context);
    BindHolder<CommandChangeHp, ICommandChangeHp>(context);
    BindHolder<CommandChangeRelationship, ICommandChangeRelationship>(context);
    BindHolder<CommandChangePosition, ICommandChangePosition>(context);
    BindHolder<CommandChangeScene, ICommandChangeScene>(context);
    BindHolder<CommandChangeTime, ICommandChangeTime>(context);
    BindHolder<CommandChangeWeather, ICommandChangeWeather>(context);
    BindHolder<CommandEat, ICommandEat>(context);
    BindHolder<CommandEffect, ICommandEffect>(context);
    BindHolder<CommandEndingSelect, ICommandEndingSelect>(context);
    BindHolder<CommandFade, ICommandFade>(context);
    BindHolder<CommandInput, ICommandInput>(context);
    BindHolder<CommandSleep, ICommandSleep>(context);
    BindHolder<CommandTarget, ICommandTarget>(context);
    BindHolder<CommandOverrideScene, ICommandOverrideScene>(context);

    // The one signal bus of the game: every scene fires and hears the pause
    // protocol on it. A fire reaches the project's pausables before any
    // listener, so the world has stopped before anyone hears of it.
    auto bus = std::make_shared<di::SignalBus>();
    // Both signals are declared before any route is bound to them.
    bus->DeclareSignal<PauseSignal>();
    bus->DeclareSignal<ResumeSignal>();
    std::vector<rx::Subscription> routes;
    // The routes are made while the bus is still local to this method. Nobody can have subscribed
    // through the context yet, so the pausables come first; binding the bus earlier would open
    // that order to change.
    routes.push_back(bus->BindSignalToInterface<PauseSignal, IPausable>(context, &IPausable::Pause));
    routes.push_back(bus->BindSignalToInterface<ResumeSignal, IPausable>(context, &IPausable::Resume));
    context.BindInstance(bus);
    // The explicit type binds the routes as a disposable only: nothing else needs to find them,
    // and the context's disposal ends them.
    context.BindInstance<di::IDisposable>(std::make_shared<PauseRoutes>(std::move(routes)));
}

}  // namespace vt
