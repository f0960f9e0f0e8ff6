/*
 * Builds a graph of convex polygons and answers point and route queries on it. The constructor
 * drops unusable polygons, then links the rest through portals, one in each direction for each
 * shared edge. FindPath locates the start, clamps the target, lets AStar choose a chain of
 * neighbouring polygons and hands that chain to Funnel, which turns it into corner points. Polygon
 * numbers are indices into the kept polygons, with -1 for none. The queries are const and change
 * no stored state.
 */
#include "engine/nav/WalkableArea.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "log/Log.hpp"

namespace vt::engine {
namespace {

// Serves as a distance in Near and Locate, but as a bound on a cross product in the convexity
// test.
constexpr float Epsilon = 1e-5F;

bool Near(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) <= Epsilon && std::fabs(a.y - b.y) <= Epsilon;
}

// Checks the turn at each corner: (0,0), (1,0), (1,1) gives a cross product of 1, a left turn,
// while the same square listed clockwise gives -1 and fails. Corners on a straight line give 0 and
// pass.
bool ConvexCounterClockwise(const std::vector<Vector2>& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        const Vector2 c = polygon[(i + 2) % polygon.size()];
        if (Vector2::Cross(b - a, c - b) < -Epsilon) {
            return false;
        }
    }
    return true;
}

// The clamp on t keeps the result between a and b, and a segment of zero length yields a instead
// of dividing by zero.
Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.SquaredLength();
    const float t = length > 0 ? std::clamp(Vector2::Dot(p - a, ab) / length, 0.0F, 1.0F) : 0.0F;
    return a + ab * t;
}

}  // namespace

WalkableArea::WalkableArea(std::vector<std::vector<Vector2>> polygons, const std::string& source) {
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (polygons[i].size() < 3 || !ConvexCounterClockwise(polygons[i])) {
            log::Warning("{}: polygon {} is not convex and counter-clockwise; dropped", source, i + 1);
            continue;
        }
        _polygons.push_back(std::move(polygons[i]));
    }
    // Sized after the dropping, so _portals[p] belongs to _polygons[p] and a portal's target is an
    // index among the kept polygons, not a position in the source.
    _portals.resize(_polygons.size());
    // Shared edges: an edge a->b of one polygon is b->a of its neighbour.
    for (std::size_t p = 0; p < _polygons.size(); ++p) {
        const auto& polygon = _polygons[p];
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 a = polygon[i];
            const Vector2 b = polygon[(i + 1) % polygon.size()];
            for (std::size_t q = 0; q < _polygons.size(); ++q) {
                if (q == p) {
                    continue;
                }
                const auto& other = _polygons[q];
                for (std::size_t j = 0; j < other.size(); ++j) {
                    // Both ends must match, so polygons that touch along only part of an edge are
                    // not joined. With unit squares side by side, the left one's edge (1,0)->(1,1)
                    // matches the right one's (1,1)->(1,0), which gives a portal with left (1,1)
                    // and right (1,0).
                    if (Near(other[j], b) && Near(other[(j + 1) % other.size()], a)) {
                        // Walking from p into q, the edge's end b is on the left.
                        _portals[p].push_back({static_cast<int>(q), b, a});
                    }
                }
            }
        }
    }
}

std::optional<WalkableArea> WalkableArea::FromJson(const std::string& text, const std::string& source) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("polygons") ||
        !document["polygons"].is_array()) {
        log::Warning("{}: expected {{\"polygons\": [[[x, y], ...], ...]}}; no walkable area", source);
        return std::nullopt;
    }
    std::vector<std::vector<Vector2>> polygons;
    for (const auto& polygon : document["polygons"]) {
        std::vector<Vector2> corners;
        bool good = polygon.is_array();
        if (good) {
            for (const auto& corner : polygon) {
                if (!corner.is_array() || corner.size() != 2 || !corner[0].is_number() ||
                    !corner[1].is_number()) {
                    good = false;
                    break;
                }
                corners.push_back({corner[0].get<float>(), corner[1].get<float>()});
            }
        }
        if (!good) {
            log::Warning("{}: polygon {} is not a list of [x, y]; dropped", source, polygons.size() + 1);
            corners.clear();
        }
        // A bad polygon stays in the list as an empty entry, so the numbers in later warnings
        // still match the positions in the file. The constructor then drops it for having fewer
        // than three corners.
        polygons.push_back(std::move(corners));
    }
    return WalkableArea(std::move(polygons), source);
}

// A point is inside when it lies on or left of every edge, which relies on the counter-clockwise
// order the constructor enforces. Dividing by the edge length makes the tolerance a distance that
// is the same for long and short edges. On a shared edge the polygon with the lower index wins.
int WalkableArea::Locate(Vector2 point) const {
    for (std::size_t p = 0; p < _polygons.size(); ++p) {
        const auto& polygon = _polygons[p];
        bool inside = true;
        for (std::size_t i = 0; i < polygon.size() && inside; ++i) {
            const Vector2 a = polygon[i];
            const Vector2 b = polygon[(i + 1) % polygon.size()];
            const Vector2 edge = b - a;
            const float length = edge.Length();
            // Signed distance from the edge; a hair outside still counts.
            inside = length == 0 || Vector2::Cross(edge, point - a) / length >= -Epsilon;
        }
        if (inside) {
            return static_cast<int>(p);
        }
    }
    return -1;
}

// For a point outside, compares the closest point on every edge by squared distance, which gives
// the same order without a root. On an empty area the point comes back unchanged and the polygon
// is -1.
Vector2 WalkableArea::NearestPoint(Vector2 point, int* polygon) const {
    const int inside = Locate(point);
    if (inside >= 0) {
        if (polygon != nullptr) {
            *polygon = inside;
        }
        return point;
    }
    float best = std::numeric_limits<float>::max();
    Vector2 nearest = point;
    int bestPolygon = -1;
    for (std::size_t p = 0; p < _polygons.size(); ++p) {
        const auto& corners = _polygons[p];
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector2 candidate = ClosestOnSegment(point, corners[i], corners[(i + 1) % corners.size()]);
            const float distance = (candidate - point).SquaredLength();
            if (distance < best) {
                best = distance;
                nearest = candidate;
                bestPolygon = static_cast<int>(p);
            }
        }
    }
    if (polygon != nullptr) {
        *polygon = bestPolygon;
    }
    return nearest;
}

const WalkableArea::Portal* WalkableArea::PortalBetween(int from, int to) const {
    for (const Portal& portal : _portals[static_cast<std::size_t>(from)]) {
        if (portal.to == to) {
            return &portal;
        }
    }
    return nullptr;
}

// Searches from polygon to polygon, measuring cost through the middles of the portals and adding
// the straight distance to the target as the estimate. Returns the chain from `from` to `to`, or
// to the reached polygon whose entry point was nearest the target when `to` cannot be reached. The
// chain always holds at least `from`.
std::vector<int> WalkableArea::AStar(int from, int to, Vector2 start, Vector2 target) const {
    const std::size_t count = _polygons.size();
    std::vector<float> cost(count, std::numeric_limits<float>::max());
    std::vector<int> previous(count, -1);
    std::vector<Vector2> entry(count, start);
    std::vector<bool> closed(count, false);
    using Item = std::pair<float, int>;
    // std::greater puts the smallest estimate on top. A polygon may be queued again when a cheaper
    // way in is found; the older entry is skipped later because the polygon is closed by then.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    cost[static_cast<std::size_t>(from)] = 0;
    open.push({Vector2::Distance(start, target), from});
    int reached = from;
    float nearestToTarget = std::numeric_limits<float>::max();
    while (!open.empty()) {
        const int current = open.top().second;
        open.pop();
        const auto c = static_cast<std::size_t>(current);
        if (closed[c]) {
            continue;
        }
        closed[c] = true;
        const float remaining = Vector2::Distance(entry[c], target);
        if (remaining < nearestToTarget) {
            nearestToTarget = remaining;
            reached = current;
        }
        if (current == to) {
            reached = to;
            break;
        }
        for (const Portal& portal : _portals[c]) {
            const auto n = static_cast<std::size_t>(portal.to);
            if (closed[n]) {
                continue;
            }
            const Vector2 middle = Vector2::Lerp(portal.left, portal.right, 0.5F);
            // Two unit squares side by side, start (0.5,0.5) and target (1.5,0.5): the middle is
            // (1,0.5), the cost 0.5 and the queued estimate 0.5 + 0.5 = 1.
            const float next = cost[c] + Vector2::Distance(entry[c], middle);
            if (next < cost[n]) {
                cost[n] = next;
                previous[n] = current;
                entry[n] = middle;
                open.push({next + Vector2::Distance(middle, target), portal.to});
            }
        }
    }
    std::vector<int> chain;
    // Walks back to `from`, whose previous stays -1 because it is closed before any neighbour is
    // looked at.
    for (int at = reached; at != -1; at = previous[static_cast<std::size_t>(at)]) {
        chain.push_back(at);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Keeps a wedge from the apex through the portals seen so far and narrows it portal by portal.
// When one side would cross the other, the corner on the crossed side joins the route and becomes
// the new apex. The start and target are added as portals of zero width, so the target is handled
// like any other portal.
std::vector<Vector2> WalkableArea::Funnel(Vector2 start, Vector2 target,
                                          const std::vector<int>& polygons) const {
    std::vector<std::pair<Vector2, Vector2>> portals;  // left, right
    portals.push_back({start, start});
    for (std::size_t i = 0; i + 1 < polygons.size(); ++i) {
        const Portal* portal = PortalBetween(polygons[i], polygons[i + 1]);
        if (portal != nullptr) {
            portals.push_back({portal->left, portal->right});
        }
    }
    portals.push_back({target, target});

    std::vector<Vector2> corners{start};
    Vector2 apex = start;
    Vector2 left = start;
    Vector2 right = start;
    std::size_t apexIndex = 0;
    std::size_t leftIndex = 0;
    std::size_t rightIndex = 0;
    for (std::size_t i = 1; i < portals.size(); ++i) {
        const Vector2 newLeft = portals[i].first;
        const Vector2 newRight = portals[i].second;
        // Tighten the right side.
        if (Vector2::Cross(right - apex, newRight - apex) >= 0) {
            // Right after a restart the side lies on the apex and has no direction, so the next
            // portal's end is taken as it is.
            if (Near(apex, right) || Vector2::Cross(left - apex, newRight - apex) < 0) {
                right = newRight;
                rightIndex = i;
            } else {
                // The right crossed the left: the left corner is on the route.
                if (!Near(corners.back(), left)) {
                    corners.push_back(left);
                }
                apex = left;
                apexIndex = leftIndex;
                left = right = apex;
                leftIndex = rightIndex = apexIndex;
                // Scanning resumes just after the portal that gave the new apex, since the loop
                // adds one. Example: start (0.2,0.5), portals (1,1)/(1,0) and (1,1)/(2,1), target
                // (1.1,1.9). The target falls left of the left side, so (1,1) is added, the scan
                // restarts from portal 2, and the route is start, (1,1), target.
                i = apexIndex;
                continue;
            }
        }
        // Tighten the left side.
        if (Vector2::Cross(left - apex, newLeft - apex) <= 0) {
            if (Near(apex, left) || Vector2::Cross(right - apex, newLeft - apex) > 0) {
                left = newLeft;
                leftIndex = i;
            } else {
                if (!Near(corners.back(), right)) {
                    corners.push_back(right);
                }
                apex = right;
                apexIndex = rightIndex;
                left = right = apex;
                leftIndex = rightIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
    }
    // The size test adds the target even when it coincides with the start, so a route has at least
    // two corners.
    if (!Near(corners.back(), target) || corners.size() == 1) {
        corners.push_back(target);
    }
    return corners;
}

NavPath WalkableArea::FindPath(Vector2 start, Vector2 target) const {
    NavPath path;
    const int from = Locate(start);
    if (from < 0) {
        return path;  // invalid: no area under the start
    }
    int to = -1;
    Vector2 goal = NearestPoint(target, &to);
    path.status = Near(goal, target) ? NavPathStatus::Complete : NavPathStatus::Partial;
    // `to` is a real index here: a located start means the area has at least one polygon.
    const std::vector<int> chain = AStar(from, to, start, goal);
    if (chain.back() != to) {
        // Not connected: as near as the start's region reaches.
        path.status = NavPathStatus::Partial;
        // Clamps the goal again, this time to the edges of the last polygon reached, so that
        // Funnel does not lead the route across a gap.
        const auto& last = _polygons[static_cast<std::size_t>(chain.back())];
        const Vector2 aim = goal;
        float best = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < last.size(); ++i) {
            const Vector2 candidate = ClosestOnSegment(aim, last[i], last[(i + 1) % last.size()]);
            if ((candidate - aim).SquaredLength() < best) {
                best = (candidate - aim).SquaredLength();
                goal = candidate;
            }
        }
    }
    if (path.status == NavPathStatus::Complete) {
        goal = target;  // exact, not the polygon's rounding
    }
    path.corners = Funnel(start, goal, chain);
    return path;
}

}  // namespace vt::engine
