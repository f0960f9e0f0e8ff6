#pragma once
// One room's plan (`rooms/<Room>.plan.json`), the single source of the room's
// art, walking and triggers: the floor as convex polygons, the doors with the
// points where the player arrives through them, the props with their trigger
// areas, the crew's spots and a few named points.
//
// Coordinates are world units, origin at the room's centre, y up. A trigger is
// written as a box (two corners) or as a convex polygon; both read here as a
// polygon. Reading never throws on a bad plan: what cannot be read is reported
// in `problems` and left out, so the check lists every fault at once.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vt::contentcheck {

struct Point {
    double x = 0;
    double y = 0;
};

using Polygon = std::vector<Point>;

struct Door {
    std::string to;
    Point at;
    Point arrive;
    std::string facing;
    std::string stairs;  // "up", "down" or empty for a plain door
};

struct Prop {
    std::string key;
    Point at;
    Point size;
    Polygon trigger;
};

struct Spot {
    Point at;
    std::string facing;
    std::string action;
};

struct RoomPlan {
    std::string room;
    Point size;
    std::vector<Polygon> walkable;
    std::vector<Door> doors;
    std::vector<Prop> props;
    std::map<std::string, Spot> spots;
    std::map<std::string, Point> points;
    nlohmann::ordered_json extras;
    std::vector<std::string> problems;

    static RoomPlan Parse(const nlohmann::ordered_json& json);

    // On the floor: inside (or on the edge of) one of the walkable polygons.
    bool OnFloor(Point p) const;
    // The key of a prop whose trigger holds the point, if any.
    std::optional<std::string> TriggerAt(Point p) const;
};

// Where the room's picture shows a door, in world units, so the art and the
// checks of what a tap on it does agree. A door beside the floor's left or
// right end stands in that side wall, at the depth of the floor where its
// trigger area is, so a tap on it leads to the floor's end inside the area;
// any other door stands in the back wall, its foot on the wall's bottom edge.
enum class DoorWall { Back, Left, Right };

struct DrawnDoor {
    DoorWall wall = DoorWall::Back;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    Point Middle() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// The box around every walkable polygon.
struct FloorBox {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};
FloorBox FloorBounds(const RoomPlan& plan);
// The back wall's bottom edge: a little behind the floor's back edge.
double WallBottom(const RoomPlan& plan);
DrawnDoor DoorInPicture(const RoomPlan& plan, const Door& door);

// Convex with its corners counter-clockwise (collinear corners allowed).
bool IsConvexCounterClockwise(const Polygon& polygon);
// Inside or on the edge of a convex counter-clockwise polygon.
bool Contains(const Polygon& polygon, Point p);

}  // namespace vt::contentcheck
