// The walking meshes as the game reads them: every built `nav/<Room>.nav.json`
// loads through the engine's own walkable area with none of its polygons
// dropped, and from the room's first arrival the player can walk the whole way
// to every other arrival, crew spot and named point. A plan whose floor is split
// in two passes the plan checks (each point is on some floor) but would leave
// the player stuck on one side, so only a real route proves it. Every door's
// trigger area in the built room scene holds floor the player can walk to: a
// door stands in the wall, off the floor, and an area with no floor in it
// never shows its icon, so the door could never be used. And no arrival puts
// the player (its own box) inside a door's area: a player who came through a
// door would find its icon lit at once, and the door back a tap away. A tap
// on a door where the room's picture draws it leads into that door's area.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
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

// A point of the floor inside a door's box (centre and size), on a grid
// finer than any figure's step; none when the box holds no floor.
std::optional<engine::Vector2> FloorInBox(const engine::WalkableArea& area, engine::Vector2 centre,
                                          engine::Vector2 size) {
    constexpr float Step = 0.05F;
    const int columns = static_cast<int>(size.x / Step);
    const int rows = static_cast<int>(size.y / Step);
    for (int i = 0; i <= columns; ++i) {
        for (int j = 0; j <= rows; ++j) {
            const engine::Vector2 p{centre.x - size.x / 2 + static_cast<float>(i) * Step,
                                    centre.y - size.y / 2 + static_cast<float>(j) * Step};
            if (area.Locate(p) >= 0) {
                return p;
            }
        }
    }
    return std::nullopt;
}

float Number(const nlohmann::ordered_json& list, std::size_t index) {
    return list.is_array() && list.size() > index && list[index].is_number() ? list[index].get<float>() : 0.0F;
}

void CheckDoors(const ContentSet& set, const RoomPlan& plan, const engine::WalkableArea& area,
                engine::Vector2 from, Faults& faults) {
    const std::string file = "scenes/" + plan.room + ".scene.json";
    const std::string* text = set.Text(file);
    if (!text) {
        return;  // the scene checks name a missing scene
    }
    const auto scene = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        return;
    }
    struct Box {
        std::string name;
        engine::Vector2 centre;
        engine::Vector2 size;
    };
    std::vector<Box> doorAreas;
    engine::Vector2 playerSize{0.5F, 0.5F};
    for (const auto& object : scene["objects"]) {
        const auto components = object.value("components", nlohmann::ordered_json::array());
        const nlohmann::ordered_json* door = nullptr;
        const nlohmann::ordered_json* collider = nullptr;
        bool player = false;
        for (const auto& component : components) {
            const std::string type = component.value("type", "");
            if (type == "TriggerDoorView") {
                door = &component;
            } else if (type == "Collider2D") {
                collider = &component;
            } else if (type == "PlayerFigureView") {
                player = true;
            }
        }
        if (player && collider != nullptr) {
            const auto size = collider->value("fields", nlohmann::ordered_json::object())
                                  .value("size", nlohmann::ordered_json::array({0.5, 0.5}));
            playerSize = {Number(size, 0), Number(size, 1)};
        }
        if (door == nullptr) {
            continue;
        }
        const std::string name = object.value("name", object.value("id", "a door"));
        if (collider == nullptr) {
            faults.Add(file, 0, fmt::format("{} has no trigger area; its icon never shows", name));
            continue;
        }
        const auto position = object.value("position", nlohmann::ordered_json::array());
        const auto fields = collider->value("fields", nlohmann::ordered_json::object());
        const auto size = fields.value("size", nlohmann::ordered_json::array({1, 1}));
        const auto offset = fields.value("offset", nlohmann::ordered_json::array({0, 0}));
        const engine::Vector2 centre{Number(position, 0) + Number(offset, 0), Number(position, 1) + Number(offset, 1)};
        doorAreas.push_back({name, centre, {Number(size, 0), Number(size, 1)}});
        const auto floor = FloorInBox(area, centre, {Number(size, 0), Number(size, 1)});
        if (!floor) {
            faults.Add(file, 0, fmt::format("the trigger area of {} holds no floor; the player can never stand in it",
                                            name));
        } else if (area.FindPath(from, *floor).status != engine::NavPathStatus::Complete) {
            faults.Add(file, 0, fmt::format("the trigger area of {} cannot be walked to", name));
        }
    }
    // A tap on a door where the room's picture shows it walks the player to
    // the floor's point nearest the tap; the player standing there must be in
    // that door's area, or the door the player sees would never light its icon.
    for (const auto& door : plan.doors) {
        const Point middle = DoorInPicture(plan, door).Middle();
        const engine::Vector2 stop =
            area.NearestPoint({static_cast<float>(middle.x), static_cast<float>(middle.y)});
        for (const Box& box : doorAreas) {
            if (std::abs(box.centre.x - door.at.x) > 1e-3 || std::abs(box.centre.y - door.at.y) > 1e-3) {
                continue;
            }
            const bool inside = std::abs(stop.x - box.centre.x) < (playerSize.x + box.size.x) / 2 &&
                                std::abs(stop.y - box.centre.y) < (playerSize.y + box.size.y) / 2;
            if (!inside || area.FindPath(from, stop).status != engine::NavPathStatus::Complete) {
                faults.Add(file, 0,
                           fmt::format("a tap on {} as the picture shows it (at {:.2f}, {:.2f}) walks the player to "
                                       "({:.2f}, {:.2f}), outside its trigger area",
                                       box.name, middle.x, middle.y, stop.x, stop.y));
            }
        }
    }
    for (const auto& door : plan.doors) {
        const engine::Vector2 at{static_cast<float>(door.arrive.x), static_cast<float>(door.arrive.y)};
        for (const Box& box : doorAreas) {
            // Boxes that only touch do not overlap.
            if (std::abs(at.x - box.centre.x) < (playerSize.x + box.size.x) / 2 &&
                std::abs(at.y - box.centre.y) < (playerSize.y + box.size.y) / 2) {
                faults.Add(file, 0, fmt::format("the arrival from {} puts the player inside the trigger area of {}",
                                                door.to, box.name));
            }
        }
    }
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
        CheckDoors(set, plan, *area, from, faults);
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
