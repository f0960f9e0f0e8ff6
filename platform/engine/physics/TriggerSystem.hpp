#pragma once
// Steps the trigger pairs once per frame, from the positions the last frame left:
// separating-axis tests of boxes, circles and convex polygons over the few dozen
// colliders a room has. Enter and stay are delivered after the whole step is
// known, exit at once when a collider leaves (disabled or destroyed). A collider
// disabled inside a delivery gets no more events of that step.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace vt::engine {

class Collider2D;

class TriggerSystem {
public:
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Step();
    std::size_t ColliderCount() const { return _colliders.size(); }
    std::size_t PairCount() const { return _pairs.size(); }

    // Whether two colliders overlap now (touching edges do not).
    static bool Overlaps(const Collider2D& a, const Collider2D& b);

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    Collider2D* Find(std::uint64_t id) const;

    std::vector<Collider2D*> _colliders;
    // Overlapping pairs by their colliders' ids (lower first), and whether their
    // enter has been delivered.
    std::map<PairKey, bool> _pairs;
    std::uint64_t _nextId = 1;
};

}  // namespace vt::engine
