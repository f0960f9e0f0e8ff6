#pragma once
// A room's walkable area: convex polygons, counter-clockwise, in world units,
// joined where two share an edge. A route is found by A* over the polygons
// (through the middles of the shared edges), then pulled tight through the
// shared edges by the funnel, so it runs straight where it can and bends only
// at corners. A target off the area is clamped to the nearest point on it (the
// route is then partial); a start off the area has no route (invalid).

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.hpp"

namespace vt::engine {

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector2> corners;  // from the start to the (clamped) target
};

class WalkableArea {
public:
    WalkableArea() = default;
    // Polygons with fewer than three corners, or not convex and counter-clockwise,
    // are dropped with a warning naming `source`.
    WalkableArea(std::vector<std::vector<Vector2>> polygons, const std::string& source = "nav");
    // {"polygons": [[[x, y], ...], ...]}; false (and a warning) when unreadable.
    static std::optional<WalkableArea> FromJson(const std::string& text, const std::string& source);

    bool Empty() const { return _polygons.empty(); }
    const std::vector<std::vector<Vector2>>& Polygons() const { return _polygons; }
    // The polygon holding the point (edges count as inside), or -1.
    int Locate(Vector2 point) const;
    // The nearest point of the area (the point itself when it is inside).
    Vector2 NearestPoint(Vector2 point, int* polygon = nullptr) const;
    NavPath FindPath(Vector2 start, Vector2 target) const;

private:
    struct Portal {
        int to;
        Vector2 left;
        Vector2 right;
    };
    std::vector<int> AStar(int from, int to, Vector2 start, Vector2 target) const;
    std::vector<Vector2> Funnel(Vector2 start, Vector2 target, const std::vector<int>& polygons) const;
    const Portal* PortalBetween(int from, int to) const;

    std::vector<std::vector<Vector2>> _polygons;
    std::vector<std::vector<Portal>> _portals;
};

}  // namespace vt::engine
