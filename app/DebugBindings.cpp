/*
 * Supplies two factories for the Common context, one for the debug options and one for the console
 * that shows them. The console's factory resolves the options from the same context, so both must
 * be bound there. Engine-side services come in through the captured struct, while entities and
 * ports are resolved from the context.
 */
#include "app/DebugBindings.hpp"

#include "debug/DebugComponents.hpp"
#include "debug/VantorelDebugConsole.hpp"
#include "debug/options/VantorelOptions.hpp"
#include "debug/taptester/DefaultDebugTapper.hpp"
#include "di/Context.hpp"
#include "di/SignalBus.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "usecases/ports/system/INetworkReachability.hpp"
#include "usecases/ports/system/ISettingsStore.hpp"

namespace vt::app {

std::function<void(di::Context& common)> DebugBindings(DebugServices services) {
    // The struct is captured by copy, but its members are references, so what they refer to must
    // outlive the returned function and the factories.
    return [services](di::Context& common) {
        common.BindFactory<debug::VantorelOptions>([](di::Context& c) {
            // Stays an empty handle when the scene has no tapper.
            engine::ComponentHandle<debug::DefaultDebugTapper> tapper;
            if (auto placed = c.TryResolve<debug::DefaultDebugTapper>()) {
                tapper = engine::ComponentHandle<debug::DefaultDebugTapper>(placed);
            }
            // The console's factory resolves these options, so resolving the console here would
            // send the two factories round in a circle; an empty weak pointer is passed.
            return std::make_shared<debug::VantorelOptions>(
                c.Resolve<EventEntity>(), c.Resolve<HpEntity>(), c.Resolve<RelationshipEntity>(),
                c.Resolve<SaveDataEntity>(), c.Resolve<TimeEntity>(), c.Resolve<WeatherEntity>(),
                c.Resolve<di::SignalBus>(), tapper, std::weak_ptr<console::DebugConsole>());
        });
        common.BindFactory<debug::VantorelDebugConsole>([services](di::Context& c) {
            auto bugReports = debug::VantorelDebugConsole::MakeBugReportService(
                services.http, services.scheduler, services.settings, c.Resolve<INetworkReachability>(),
                c.Resolve<ISettingsStore>());
            return std::make_shared<debug::VantorelDebugConsole>(
                debug::VantorelDebugConsole::ConsoleSettingsOf(services.settings),
                debug::VantorelDebugConsole::Collaborators{c.Resolve<debug::VantorelOptions>(), bugReports,
                                                          services.engine, services.codec});
        });
    };
}

void RegisterDebugComponents(engine::ComponentRegistry& registry) {
    // The debug:: prefix matters: without it this function would call itself.
    debug::RegisterDebugComponents(registry);
}

}  // namespace vt::app
