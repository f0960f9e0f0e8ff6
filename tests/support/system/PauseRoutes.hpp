#pragma once
// The pause wiring of the tests' worlds: declares the pause and resume signals
// on a bus and routes both to every pausable, as the game's composition does.
// The returned handles end the routes; keep them as long as the world lives.

#include <memory>
#include <vector>

#include "di/SignalBus.hpp"
#include "domain/PauseSignals.hpp"
#include "rx/Subscription.hpp"

namespace vt::fakes {

inline std::vector<rx::Subscription> RoutePauseSignals(
    di::SignalBus& bus, const std::vector<std::shared_ptr<IPausable>>& pausables) {
    bus.DeclareSignal<PauseSignal>();
    bus.DeclareSignal<ResumeSignal>();
    std::vector<rx::Subscription> routes;
    for (const auto& pausable : pausables) {
        routes.push_back(bus.Subscribe<PauseSignal>(
            [pausable](const PauseSignal& signal) { pausable->Pause(signal); }));
        routes.push_back(bus.Subscribe<ResumeSignal>(
            [pausable](const ResumeSignal& signal) { pausable->Resume(signal); }));
    }
    return routes;
}

}  // namespace vt::fakes
