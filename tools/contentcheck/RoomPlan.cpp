/*
 * Reads a room plan from JSON and answers the geometry questions asked of it. Parse fills the plan
 * and collects what it could not read, but does not judge shapes: OnFloor and TriggerAt go through
 * Contains, which gives right answers only for polygons that IsConvexCounterClockwise accepts, so
 * a caller has to test them itself. Both polygon tests rest on the sign of Cross. The drawing side
 * is separate: FloorBounds gives the floor's extent, WallBottom sets the wall's foot from it, and
 * DoorInPicture places a door from the two and the picture's width.
 */
#include "contentcheck/RoomPlan.hpp"

#include "contentcheck/ContentFiles.hpp"

#include <algorithm>

namespace vt::contentcheck {

namespace {

// Slack for rounding, so a point on an edge is not lost to the last digits. It is compared with
// cross products and areas, not with distances.
constexpr double Epsilon = 1e-9;

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when on it. For o (0, 0), a (1, 0), b (0, 1) it is 1 * 1 - 0 * 0 = 1.
double Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::optional<Point> ReadPoint(const nlohmann::ordered_json& json) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) {
        return std::nullopt;
    }
    return Point{json[0].get<double>(), json[1].get<double>()};
}

// One unreadable corner rejects the whole polygon, because leaving the corner out would give a
// different shape without a word. The number of corners is not checked here.
std::optional<Polygon> ReadPolygon(const nlohmann::ordered_json& json) {
    if (!json.is_array()) {
        return std::nullopt;
    }
    Polygon polygon;
    for (const auto& corner : json) {
        const auto p = ReadPoint(corner);
        if (!p) {
            return std::nullopt;
        }
        polygon.push_back(*p);
    }
    return polygon;
}

// A trigger of two corners is the box between them, corners counter-clockwise.
Polygon BoxOrPolygon(Polygon polygon) {
    if (polygon.size() != 2) {
        return polygon;
    }
    // The two corners may be any opposite pair in either order: (3, 1) and (1, 2) become (1, 1),
    // (3, 1), (3, 2), (1, 2).
    const double x0 = std::min(polygon[0].x, polygon[1].x);
    const double x1 = std::max(polygon[0].x, polygon[1].x);
    const double y0 = std::min(polygon[0].y, polygon[1].y);
    const double y1 = std::max(polygon[0].y, polygon[1].y);
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A missing member and one that is not a string both read as empty, so the caller has to decide
// whether empty is a problem; Parse does so for the room's name.
std::string Text(const nlohmann::ordered_json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// No corner may turn right, and the summed area must be positive. A unit square gives 1 at each
// corner and a sum of 2; listed clockwise, its first corner gives -1 and it is refused.
bool IsConvexCounterClockwise(const Polygon& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) {
        return false;
    }
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % n];
        const Point c = polygon[(i + 2) % n];
        if (Cross(a, b, c) < -Epsilon) {
            return false;
        }
        area += a.x * b.y - b.x * a.y;
    }
    // Corners all on one line pass the turn test, since each cross product is zero; their zero
    // area refuses them here.
    return area > Epsilon;
}

// A point is inside when it lies to the right of no edge. For the box from (0, 0) to (2, 2), the
// point (3, 1) gives -2 against the edge from (2, 0) to (2, 2) and is outside.
bool Contains(const Polygon& polygon, Point p) {
    const std::size_t n = polygon.size();
    // Without this, a polygon with no corners would run no test below and hold every point.
    if (n < 3) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (Cross(polygon[i], polygon[(i + 1) % n], p) < -Epsilon) {
            return false;
        }
    }
    return true;
}

// Each polygon has to be convex, but the floor they make together need not be: an L-shaped floor
// is two boxes that touch.
bool RoomPlan::OnFloor(Point p) const {
    for (const auto& polygon : walkable) {
        if (Contains(polygon, p)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> RoomPlan::TriggerAt(Point p) const {
    for (const auto& prop : props) {
        if (Contains(prop.trigger, p)) {
            return prop.key;
        }
    }
    return std::nullopt;
}

// Only a document that is no object ends the reading early. Otherwise a bad item costs just
// itself, and the sections after it are still read.
RoomPlan RoomPlan::Parse(const nlohmann::ordered_json& json) {
    RoomPlan plan;
    if (!json.is_object()) {
        plan.problems.push_back("a plan must be a JSON object");
        return plan;
    }
    plan.room = Text(json, "room");
    if (plan.room.empty()) {
        plan.problems.push_back("the plan names no room");
    }
    if (const auto size = ReadPoint(Member(json, "size"))) {
        plan.size = *size;
    } else {
        plan.problems.push_back("size must be [width, height]");
    }
    for (const auto& polygon : Member(json, "walkable")) {
        if (auto read = ReadPolygon(polygon)) {
            plan.walkable.push_back(std::move(*read));
        } else {
            plan.problems.push_back("a walkable polygon is not a list of [x, y] points");
        }
    }
    for (const auto& door : Member(json, "doors")) {
        if (!door.is_object()) {
            plan.problems.push_back("a door must be an object");
            continue;
        }
        const auto at = ReadPoint(Member(door, "at"));
        const auto arrive = ReadPoint(Member(door, "arrive"));
        if (!at || !arrive) {
            plan.problems.push_back("a door needs \"to\", \"at\" and \"arrive\"");
            continue;
        }
        plan.doors.push_back({Text(door, "to"), *at, *arrive, Text(door, "facing"), Text(door, "stairs")});
    }
    for (const auto& prop : Member(json, "props")) {
        if (!prop.is_object()) {
            plan.problems.push_back("a prop must be an object");
            continue;
        }
        const auto at = ReadPoint(Member(prop, "at"));
        const auto size = ReadPoint(Member(prop, "size"));
        const auto trigger = ReadPolygon(Member(prop, "trigger"));
        if (!at || !size || !trigger) {
            plan.problems.push_back("prop " + Text(prop, "key") + " needs \"at\", \"size\" and \"trigger\"");
            continue;
        }
        // From here on a trigger is a polygon however it was written, so later code needs no case
        // for boxes.
        plan.props.push_back({Text(prop, "key"), *at, *size, BoxOrPolygon(*trigger)});
    }
    for (const auto& [who, spot] : Member(json, "spots").items()) {
        const auto at = spot.is_object() ? ReadPoint(Member(spot, "at"))
                                         : std::nullopt;
        if (!at) {
            plan.problems.push_back("spot " + who + " needs \"at\"");
            continue;
        }
        plan.spots[who] = {*at, Text(spot, "facing"), Text(spot, "action")};
    }
    for (const auto& [name, point] : Member(json, "points").items()) {
        if (const auto p = ReadPoint(point)) {
            plan.points[name] = *p;
        } else {
            plan.problems.push_back("point " + name + " is not [x, y]");
        }
    }
    // Taken over unread: RoomScene looks up the flags it needs, and no problem is reported here
    // for an odd value.
    plan.extras = Member(json, "extras");
    return plan;
}

FloorBox FloorBounds(const RoomPlan& plan) {
    // Starts inside out, so the first corner sets all four sides. A plan without floor corners
    // gets the box back as it is, with left greater than right.
    FloorBox box{1e9, -1e9, 1e9, -1e9};
    for (const auto& polygon : plan.walkable) {
        for (const auto& point : polygon) {
            box.left = std::min(box.left, point.x);
            box.right = std::max(box.right, point.x);
            box.bottom = std::min(box.bottom, point.y);
            box.top = std::max(box.top, point.y);
        }
    }
    return box;
}

double WallBottom(const RoomPlan& plan) {
    return FloorBounds(plan).top + 0.6;
}

DrawnDoor DoorInPicture(const RoomPlan& plan, const Door& door) {
    const FloorBox floor = FloorBounds(plan);
    const double floorLeft = floor.left;
    const double floorRight = floor.right;
    const double halfWidth = plan.size.x / 2;
    DrawnDoor drawn;
    // A door exactly on the floor's end belongs to the back wall; it must stand beyond the end to
    // go into the side wall.
    if (door.at.x < floorLeft || door.at.x > floorRight) {
        // In the side wall: 0.9 wide, reaching 0.1 over the floor's end and
        // kept inside the picture; 2 high, its middle at the door's depth.
        constexpr double Width = 0.9;
        constexpr double Overlap = 0.1;
        drawn.bottom = door.at.y - 1.0;
        drawn.top = door.at.y + 1.0;
        if (door.at.x < floorLeft) {
            drawn.wall = DoorWall::Left;
            // With the floor's left end at -4 and a picture 10 wide, this is max(-4.8, -4.95) =
            // -4.8, and the door ends at -3.9. With the floor's end at -4.5 the picture's edge
            // wins: max(-5.3, -4.95) = -4.95.
            drawn.left = std::max(floorLeft + Overlap - Width, -halfWidth + 0.05);
            drawn.right = drawn.left + Width;
        } else {
            drawn.wall = DoorWall::Right;
            // The mirror of the left wall: the right edge is limited first and the left one
            // follows from it, so the door keeps its width when it is pushed inwards.
            drawn.right = std::min(floorRight - Overlap + Width, halfWidth - 0.05);
            drawn.left = drawn.right - Width;
        }
        return drawn;
    }
    // In the back wall, 1 wide, kept 0.1 inside the picture; a stairway reaches
    // 0.4 below the wall's foot, onto the floor.
    const double x = std::clamp(door.at.x, -halfWidth + 0.6, halfWidth - 0.6);
    const double wallBottom = WallBottom(plan);
    drawn.left = x - 0.5;
    drawn.right = x + 0.5;
    // Both kinds are 1.8 high; a stairway is the same door moved down by 0.4. With the wall's foot
    // at 1.6, a plain door spans 1.6 to 3.4 and a stairway 1.2 to 3.0.
    drawn.bottom = door.stairs.empty() ? wallBottom : wallBottom - 0.4;
    drawn.top = door.stairs.empty() ? wallBottom + 1.8 : wallBottom + 1.4;
    return drawn;
}

}  // namespace vt::contentcheck
