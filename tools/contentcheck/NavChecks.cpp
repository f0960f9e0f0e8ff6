// The walking meshes as the game reads them: every built `nav/<Room>.nav.json`
// loads through the engine's own walkable area with none of its polygons
// dropped, and from the room's first arrival the player can walk the whole way
// to every other arrival, crew spot and named point. A plan whose floor is split
// in two passes the plan checks (each point is on some floor) but would leave
// the player stuck on one side, so only a real route proves it.
#include <fmt/format.h>

#include <vector>

#include "contentcheck/ContentSet.hpp"
#include "engine/nav/WalkableArea.hpp"
#include "log/Log.hpp"

namespace vt::contentcheck {

namespace {

struct Destination {
    std::string what;
    Point at;
};

std::vector<Destination> Destinations(const RoomPlan& plan) {
    std::vector<Destination> list;
    for (const auto& door : plan.doors) {
        list.push_back({fmt::format("the arrival from {}", door.to), door.arrive});
    }
    for (const auto& [who, spot] : plan.spots) {
        list.push_back({fmt::format("{}'s spot", who), spot.at});
    }
    for (const auto& [name, point] : plan.points) {
        list.push_back({name, point});
    }
    return list;
}

}  // namespace

void CheckWalking(const ContentSet& set, Faults& faults) {
    for (const auto& [planFile, plan] : set.plans) {
        const std::string file = "nav/" + plan.room + ".nav.json";
        const std::string* text = set.Text(file);
        if (!text) {
            faults.Add(file, 0, "missing");
            continue;
        }
        std::optional<engine::WalkableArea> area;
        {
            log::Capture capture;
            area = engine::WalkableArea::FromJson(*text, file);
            for (const auto& entry : capture.Entries()) {
                if (entry.severity == log::Severity::Warning || entry.severity == log::Severity::Error) {
                    faults.Add(file, 0, entry.message);
                }
            }
        }
        if (!area) {
            continue;
        }
        if (area->Polygons().size() != plan.walkable.size()) {
            faults.Add(file, 0, fmt::format("the engine keeps {} of the {} walkable polygons of {}",
                                            area->Polygons().size(), plan.walkable.size(), plan.room));
        }
        const auto destinations = Destinations(plan);
        if (destinations.empty()) {
            continue;
        }
        const Destination& hub = destinations.front();
        const engine::Vector2 from{static_cast<float>(hub.at.x), static_cast<float>(hub.at.y)};
        for (std::size_t i = 1; i < destinations.size(); ++i) {
            const auto& target = destinations[i];
            const auto path = area->FindPath(from, {static_cast<float>(target.at.x), static_cast<float>(target.at.y)});
            if (path.status != engine::NavPathStatus::Complete) {
                faults.Add(planFile, 0,
                           fmt::format("{} cannot be walked to from {}", target.what, hub.what));
            }
        }
    }
}

}  // namespace vt::contentcheck
