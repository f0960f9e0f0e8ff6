/*
 * Chooses by room what a room's context offers to the scene loaded after it. Both position
 * presenters come with each room, built over the figures the room itself holds; the Deck and the
 * Cafeteria add a rule and the presenter that rule speaks through. The bindings are factories that
 * resolve their parts from the context they are handed, so a rule can be bound ahead of the
 * presenter it needs.
 */
#include "views/shell/RoomInstallers.hpp"

#include <memory>

#include "adapters/presenters/atmosphere/FoodPresenter.hpp"
#include "adapters/presenters/atmosphere/IDiningTableView.hpp"
#include "adapters/presenters/atmosphere/IFoodView.hpp"
#include "adapters/presenters/atmosphere/IWeatherView.hpp"
#include "adapters/presenters/atmosphere/OutsideWeatherPresenter.hpp"
#include "adapters/presenters/daily/DailyPositionPresenter.hpp"
#include "adapters/presenters/daily/ICharacterFigureView.hpp"
#include "adapters/presenters/daily/IMirrorFigureView.hpp"
#include "adapters/presenters/daily/IPlayerFigureView.hpp"
#include "adapters/presenters/daily/StoreRoomDailyPositionPresenter.hpp"
#include "adapters/presenters/event/EventPositionPresenter.hpp"
#include "adapters/presenters/event/IEventCharacterFigureView.hpp"
#include "adapters/presenters/event/IEventPlayerFigureView.hpp"
#include "adapters/presenters/event/StoreRoomEventPositionPresenter.hpp"
#include "di/Context.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "usecases/daily/EatUseCase.hpp"
#include "usecases/daily/OutsideWeatherUseCase.hpp"
#include "usecases/ports/commands/ICommandEat.hpp"
#include "views/shell/InstallerSupport.hpp"

namespace vt {

namespace {

// The usual pair. The daily and event presenters use separate figure ports, so a room has to
// answer both sets even though a base scene uses one of them.
void BindPositionPresenters(di::Context& context) {
    context.BindFactory<IDailyPositionPresenter>([](di::Context& c) {
        return std::make_shared<DailyPositionPresenter>(c.Resolve<IPlayerFigureView>(),
                                                        c.ResolveAll<ICharacterFigureView>());
    });
    context.BindFactory<IEventPositionPresenter>([](di::Context& c) {
        return std::make_shared<EventPositionPresenter>(c.Resolve<IEventPlayerFigureView>(),
                                                        c.ResolveAll<IEventCharacterFigureView>());
    });
}

// The store room's mirror turns with the player, so its presenters take it too.
void BindStoreRoomPositionPresenters(di::Context& context) {
    context.BindFactory<IDailyPositionPresenter>([](di::Context& c) {
        // Bound under the same port as the plain presenter, so the base scene needs no case for
        // this room. The argument order is player, mirror, characters, here and in the event
        // presenter below.
        return std::make_shared<StoreRoomDailyPositionPresenter>(
            c.Resolve<IPlayerFigureView>(), c.Resolve<IMirrorFigureView>(), c.ResolveAll<ICharacterFigureView>());
    });
    context.BindFactory<IEventPositionPresenter>([](di::Context& c) {
        return std::make_shared<StoreRoomEventPositionPresenter>(c.Resolve<IEventPlayerFigureView>(),
                                                                 c.Resolve<IMirrorFigureView>(),
                                                                 c.ResolveAll<IEventCharacterFigureView>());
    });
}

}  // namespace

// Each case returns after its own bindings, so a room gets exactly one pair of position
// presenters. Binding the plain pair ahead of the switch would give the store room two answers for
// each port.
void RoomInstaller::InstallBindings(di::Context& context) {
    switch (_room) {
        case SceneName::StoreRoom:
            BindStoreRoomPositionPresenters(context);
            return;
        case SceneName::Deck:
            // Bound before the presenters because initialisation follows binding order. Its
            // presenter is found when the factory runs, by which time the binding further down is
            // in place.
            context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
                return std::make_shared<OutsideWeatherUseCase>(c.Resolve<WeatherEntity>(),
                                                               c.Resolve<IOutsideWeatherPresenter>());
            });
            BindPositionPresenters(context);
            context.BindFactory<IOutsideWeatherPresenter>([](di::Context& c) {
                return std::make_shared<OutsideWeatherPresenter>(c.Resolve<IWeatherView>());
            });
            // The presenter is bound under its port alone, so teardown of the context would not
            // reach its Dispose. The wrapper is what carries that call over, and it must hold the
            // same presenter the weather rule was given.
            context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
                return std::make_shared<DisposeWithContext<IOutsideWeatherPresenter>>(
                    c.Resolve<IOutsideWeatherPresenter>());
            });
            return;
        case SceneName::Cafeteria:
            // The holder behind ICommandEat, the HP, the clock and the scene are the run's own,
            // while the food presenter is this room's. The rule that answers the scenario's eat
            // command therefore comes with the Cafeteria's context.
            context.BindFactory<di::IInitializable, di::IDisposable>([](di::Context& c) {
                return std::make_shared<EatUseCase>(c.Resolve<HpEntity>(), c.Resolve<SaveDataEntity>(),
                                                    c.Resolve<SceneEntity>(), c.Resolve<TimeEntity>(),
                                                    c.Resolve<ICommandEat>(), c.Resolve<IFoodPresenter>());
            });
            BindPositionPresenters(context);
            context.BindFactory<IFoodPresenter>([](di::Context& c) {
                return std::make_shared<FoodPresenter>(c.Resolve<IFoodView>(), c.Resolve<IDiningTableView>());
            });
            return;
        // Corridor, PlayersRoom, Cockpit, Archive and Basement arrive here. A new room with no
        // rule of its own needs no case.
        default:
            BindPositionPresenters(context);
            return;
    }
}

}  // namespace vt
