// The room plans: floors, doors that join every room both ways, arrivals on the
// floor and clear of triggers, stage points and spots on the floor.
#include <fmt/format.h>

#include <map>
#include <set>

#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/ContentSet.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/PropKey.hpp"

namespace vt::contentcheck {

namespace {

// SceneName must keep its rooms together from Corridor onwards: whatever member stands at or after
// it counts as a room, whatever stands before it does not, and a text that names no member is no
// room either.
bool IsRoom(std::string_view name) {
    const auto scene = EnumFromName<SceneName>(name);
    return scene && ToInt(*scene) >= ToInt(SceneName::Corridor);
}

// Adds at most one fault: without a plan there is no floor to measure against, so the point itself
// is then not judged. The caller's `what` opens the message and should read as its subject.
void CheckPoint(const ContentSet& set, const std::string& file, std::size_t line, const std::string& room,
                Point p, const std::string& what, Faults& faults) {
    const RoomPlan* plan = set.Plan(room);
    if (!plan) {
        faults.Add(file, line, fmt::format("{} is in {}, which has no plan", what, room));
    } else if (!plan->OnFloor(p)) {
        faults.Add(file, line, fmt::format("{} ({}, {}) is off the floor of {}", what, p.x, p.y, room));
    }
}

}  // namespace

// The first loop judges the plans one by one and gathers the doors into `edges`; the passes on
// symmetry, reachability and the arrival table read that map, so they must come after it. A fault
// stops nothing, so one run reports them all.
void CheckRooms(const ContentSet& set, Faults& faults) {
    // Room to the rooms its doors lead to. Being a set, two doors from one room to the same target
    // count as one edge.
    std::map<std::string, std::set<std::string>> edges;
    for (const auto& [file, plan] : set.plans) {
        if (!IsRoom(plan.room)) {
            faults.Add(file, 0, fmt::format("{} is no room", plan.room));
        }
        // OnFloor relies on this shape: with a clockwise polygon Contains would refuse points in
        // its middle, so a fault here can bring a string of "off the floor" faults after it.
        for (std::size_t i = 0; i < plan.walkable.size(); ++i) {
            if (!IsConvexCounterClockwise(plan.walkable[i])) {
                faults.Add(file, 0, fmt::format("walkable polygon {} is not convex and counter-clockwise", i));
            }
        }
        for (const auto& prop : plan.props) {
            if (!EnumFromName<PropKey>(prop.key)) {
                faults.Add(file, 0, fmt::format("prop {} is no PropKey", prop.key));
            }
            // Parse has already turned a two-corner trigger into four corners, so a box without
            // width or height is caught here too, by its zero area.
            if (!IsConvexCounterClockwise(prop.trigger)) {
                faults.Add(file, 0, fmt::format("the trigger of {} is not a convex polygon", prop.key));
            }
        }
        for (const auto& door : plan.doors) {
            // Recorded before the door's own checks, so a door with a bad arrival or facing still
            // counts as a way through.
            edges[plan.room].insert(door.to);
            if (!plan.OnFloor(door.arrive)) {
                faults.Add(file, 0, fmt::format("the arrival from {} ({}, {}) is off the floor", door.to,
                                                door.arrive.x, door.arrive.y));
            }
            // A point on the trigger's edge counts as inside, and where triggers overlap the fault
            // names the first such prop in the plan's order.
            if (const auto prop = plan.TriggerAt(door.arrive)) {
                faults.Add(file, 0, fmt::format("the arrival from {} stands in the trigger of {}", door.to, *prop));
            }
            if (!ParseEnum<Direction::Type>(door.facing)) {
                faults.Add(file, 0, fmt::format("the door to {} faces {}, which is no direction", door.to,
                                                door.facing));
            }
        }
        for (const auto& [who, spot] : plan.spots) {
            if (!plan.OnFloor(spot.at)) {
                faults.Add(file, 0, fmt::format("{}'s spot is off the floor", who));
            }
        }
        for (const auto& [name, point] : plan.points) {
            if (!plan.OnFloor(point)) {
                faults.Add(file, 0, fmt::format("{} is off the floor", name));
            }
        }
    }
    // Doors: symmetric, and every room reachable from the first.
    for (const auto& [room, targets] : edges) {
        for (const auto& target : targets) {
            // The subscript adds an empty entry for a target without doors while both loops are
            // running. That works because std::map keeps its iterators and references valid
            // through an insertion; a hash map could rehash here. Example: a door from Deck to
            // Corridor asks that edges["Corridor"] holds "Deck".
            if (!edges[target].contains(room)) {
                faults.Add("rooms/" + room + ".plan.json", 0,
                           fmt::format("a door leads to {}, but none leads back", target));
            }
        }
    }
    // front() needs at least one plan; with none, the reachability pass is left out.
    if (!set.plans.empty()) {
        std::set<std::string> reached{set.plans.front().second.room};
        std::vector<std::string> queue{set.plans.front().second.room};
        while (!queue.empty()) {
            // A copy, since pop_back destroys the element the name came from.
            const auto room = queue.back();
            queue.pop_back();
            for (const auto& next : edges[room]) {
                // A room is queued only when it is newly reached. Doors that lead both ways form
                // cycles, and without this test the loop would not end.
                if (reached.insert(next).second) {
                    queue.push_back(next);
                }
            }
        }
        // Walks the enumeration rather than the plans, so a room that has no plan and that no door
        // leads to is reported as well.
        for (const auto& member : EnumMembers<SceneName>()) {
            if (IsRoom(member.name) && !reached.contains(std::string(member.name))) {
                faults.Add("rooms", 0, fmt::format("{} cannot be reached through the doors", member.name));
            }
        }
    }
    // The arrival table has one row per door direction, as built.
    if (const auto table = set.Json("data/InitialPositionData.json", faults)) {
        std::set<std::pair<std::string, std::string>> rows;
        for (const auto& row : Member(*table, "list")) {
            rows.insert({TextOf(row, "fromScene"), TextOf(row, "toScene")});
        }
        for (const auto& [room, targets] : edges) {
            for (const auto& from : targets) {
                // The door in `room` that leads to `from` is where a player coming from there
                // arrives, so the row runs the other way round: a door in Deck to Corridor asks
                // for the row Corridor to Deck. Rows without a matching door are not reported.
                if (!rows.contains({from, room})) {
                    faults.Add("data/InitialPositionData.json", 0,
                               fmt::format("no arrival row from {} into {}", from, room));
                }
            }
        }
    }
    // The stage: every event's first and last point, and the player's rooms.
    const std::string* contentText = set.Text("tables/EventContentV1.json");
    for (const auto& [key, content] : set.contents) {
        const std::string name = EnumName(key);
        const auto line = contentText ? LineOf(*contentText, "\"" + name + "\"") : 0;
        CheckPoint(set, "tables/EventContentV1.json", line, EnumName(content.firstFieldName),
                   {content.firstX, content.firstY}, name + " first point", faults);
        CheckPoint(set, "tables/EventContentV1.json", line, EnumName(content.lastFieldName),
                   {content.lastX, content.lastY}, name + " last point", faults);
    }
    for (const auto& chapter : set.chapters) {
        for (const auto& chapterRow : chapter->Rows()) {
            const auto& row = chapterRow.row;
            // A cell that does not parse must not end the whole check with an exception. It
            // becomes a coordinate far out instead, so the point is reported as off the floor:
            // "2.5" gives 2.5, an empty cell 0, "abc" 1e9.
            const auto number = [](const std::string& cell) {
                try {
                    return std::stod(cell.empty() ? "0" : cell);
                } catch (const std::exception&) {
                    return 1e9;
                }
            };
            const auto line = static_cast<std::size_t>(row.line);
            // The two commands order their cells differently: _scene has the room first and then x
            // and y, _position has x and y first and the room fourth. A _scene is checked whatever
            // it names, so a target without a plan is a fault, while a _position that names no
            // room is skipped.
            if (row.command == "_scene") {
                CheckPoint(set, row.file, line, row.args[0], {number(row.args[1]), number(row.args[2])},
                           "the _scene point", faults);
            } else if (row.command == "_position" && IsRoom(row.args[3])) {
                CheckPoint(set, row.file, line, row.args[3], {number(row.args[0]), number(row.args[1])},
                           "the _position point", faults);
            }
        }
    }
    // Every room the schedule names for someone has a spot for them there.
    for (const auto& [who, entries] : set.positions) {
        // Collected into a set first, so a person who is in one room at many hours gets one fault
        // for it, not one per entry.
        std::set<SceneName> rooms;
        for (const auto& entry : entries) {
            rooms.insert(entry.Sunny);
            rooms.insert(entry.Rainy);
        }
        for (const auto room : rooms) {
            const RoomPlan* plan = set.Plan(EnumName(room));
            // A scheduled place without a plan is passed over here; the fault is for a plan that
            // exists but leaves the person out.
            if (plan && !plan->spots.contains(EnumName(who))) {
                faults.Add("rooms/" + EnumName(room) + ".plan.json", 0,
                           fmt::format("the schedule puts {} here, but the plan has no spot for them", EnumName(who)));
            }
        }
    }
    const RoomPlan* cabin = set.Plan("PlayersRoom");
    for (const char* point : {"OpeningPosition", "InitPosition"}) {
        // Without the cabin's plan both points are reported as lacking. Whether they lie on the
        // floor was settled with the plan's other points above.
        if (!cabin || !cabin->points.contains(point)) {
            faults.Add("rooms/PlayersRoom.plan.json", 0, fmt::format("the cabin needs the point {}", point));
        }
    }
}

}  // namespace vt::contentcheck
