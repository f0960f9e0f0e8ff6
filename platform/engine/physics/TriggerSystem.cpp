/*
 * Compares the registered colliders pair by pair and turns changes between steps into enter, stay
 * and exit deliveries. Step first computes the new pair map, then stores it, and only then calls
 * handlers, exits before enters and stays. Handlers may enable or disable colliders, which comes
 * back through Add and Remove, so the delivery loops look colliders up by id again instead of
 * keeping earlier results. A pair that overlaps in two steps and then parts gets enter, stay and
 * exit in turn.
 */
#include "engine/physics/TriggerSystem.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "log/Log.hpp"

namespace vt::engine {
namespace {

struct Interval {
    float low;
    float high;
};

// The interval starts inverted, so the first point sets both ends. The axis need not have unit
// length, because both polygons are projected on the same one.
Interval Project(const std::vector<Vector2>& points, Vector2 axis) {
    Interval interval{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (Vector2 point : points) {
        const float d = Vector2::Dot(point, axis);
        interval.low = std::min(interval.low, d);
        interval.high = std::max(interval.high, d);
    }
    return interval;
}

// Separating axes: the edge normals of both polygons.
bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    for (const auto* polygon : {&a, &b}) {
        for (std::size_t i = 0; i < polygon->size(); ++i) {
            const Vector2 edge = (*polygon)[(i + 1) % polygon->size()] - (*polygon)[i];
            const Vector2 axis{-edge.y, edge.x};
            // A repeated corner gives a zero axis on which both intervals are 0 to 0, and the test
            // below would take that for a gap.
            if (axis.SquaredLength() == 0) {
                continue;
            }
            const Interval pa = Project(a, axis);
            const Interval pb = Project(b, axis);
            // Equal ends count as apart: boxes spanning x from 0 to 1 and from 1 to 2 do not
            // overlap.
            if (pa.high <= pb.low || pb.high <= pa.low) {
                return false;
            }
        }
    }
    return true;
}

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.SquaredLength();
    const float t = length > 0 ? std::clamp(Vector2::Dot(p - a, ab) / length, 0.0F, 1.0F) : 0.0F;
    return a + ab * t;
}

// Depends on counter-clockwise corners; a point exactly on an edge counts as inside.
bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (Vector2::Cross(polygon[(i + 1) % polygon.size()] - polygon[i], p - polygon[i]) < 0) {
            return false;
        }
    }
    return true;
}

bool CircleOverlapsPolygon(Vector2 center, float radius, const std::vector<Vector2>& polygon) {
    // Needed for a small circle well within the polygon: with radius 0.1 in the middle of a unit
    // box, the nearest edge is 0.5 away and the edge test alone would miss it.
    if (Inside(polygon, center)) {
        return true;
    }
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 closest = ClosestOnSegment(center, polygon[i], polygon[(i + 1) % polygon.size()]);
        if ((closest - center).SquaredLength() < radius * radius) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool TriggerSystem::Overlaps(const Collider2D& a, const Collider2D& b) {
    const bool circleA = a.Shape() == ColliderShape::Circle;
    const bool circleB = b.Shape() == ColliderShape::Circle;
    if (circleA && circleB) {
        const float reach = a.WorldRadius() + b.WorldRadius();
        return (a.WorldCenter() - b.WorldCenter()).SquaredLength() < reach * reach;
    }
    if (circleA) {
        return CircleOverlapsPolygon(a.WorldCenter(), a.WorldRadius(), b.WorldPolygon());
    }
    if (circleB) {
        return CircleOverlapsPolygon(b.WorldCenter(), b.WorldRadius(), a.WorldPolygon());
    }
    return PolygonsOverlap(a.WorldPolygon(), b.WorldPolygon());
}

// An id of 0 marks an unregistered collider, so adding twice has no effect. Ids are not reused: a
// collider enabled again gets a new one and cannot match pairs from its earlier registration.
void TriggerSystem::Add(Collider2D& collider) {
    if (collider._id != 0) {
        return;
    }
    collider._id = _nextId++;
    _colliders.push_back(&collider);
}

Collider2D* TriggerSystem::Find(std::uint64_t id) const {
    for (Collider2D* collider : _colliders) {
        if (collider->_id == id) {
            return collider;
        }
    }
    return nullptr;
}

// Clears the id and erases the collider and its pairs before any exit is delivered, because a
// handler may call Add or Remove and change the same containers. A nested call for this collider
// returns at the id check.
void TriggerSystem::Remove(Collider2D& collider) {
    if (collider._id == 0) {
        return;
    }
    const std::uint64_t id = collider._id;
    collider._id = 0;
    std::erase(_colliders, &collider);
    std::vector<Collider2D*> partners;
    for (auto pair = _pairs.begin(); pair != _pairs.end();) {
        if (pair->first.first == id || pair->first.second == id) {
            const std::uint64_t other = pair->first.first == id ? pair->first.second : pair->first.first;
            // A pair whose enter was never delivered ends silently.
            Collider2D* partner = pair->second ? Find(other) : nullptr;
            if (partner != nullptr) {
                partners.push_back(partner);
            }
            pair = _pairs.erase(pair);
        } else {
            ++pair;
        }
    }
    for (Collider2D* partner : partners) {
        // The partner may have left during an earlier delivery of this loop; a
        // destroyed side hears nothing more.
        if (partner->_id == 0) {
            continue;
        }
        if (partner->IsAlive()) {
            partner->_exit.OnNext(&collider);
        }
        if (collider.IsAlive()) {
            collider._exit.OnNext(partner);
        }
    }
}

// Overlap is tested for living colliders where at least one is a trigger, so a pair whose last
// trigger flag is switched off ends at the next step like one that moved apart.
void TriggerSystem::Step() {
    struct Event {
        PairKey key;
        bool entered;
    };
    std::vector<Event> events;
    std::map<PairKey, bool> overlapping;
    // A pair with a destroyed side waits for the destroy step, whose removal
    // tells the survivor.
    for (const auto& [key, announced] : _pairs) {
        const Collider2D* a = Find(key.first);
        const Collider2D* b = Find(key.second);
        if (a != nullptr && b != nullptr && (!a->IsAlive() || !b->IsAlive())) {
            overlapping[key] = announced;
        }
    }
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D* a = _colliders[i];
        if (!a->IsAlive()) {
            continue;
        }
        for (std::size_t j = i + 1; j < _colliders.size(); ++j) {
            Collider2D* b = _colliders[j];
            if (!b->IsAlive() || (!a->IsTrigger() && !b->IsTrigger())) {
                continue;
            }
            if (!Overlaps(*a, *b)) {
                continue;
            }
            // With the lower id first, the pair has one key whichever collider comes first: ids 7
            // and 3 give (3, 7).
            const PairKey key{std::min(a->_id, b->_id), std::max(a->_id, b->_id)};
            const auto known = _pairs.find(key);
            const bool announced = known != _pairs.end() && known->second;
            overlapping[key] = announced;
            // A known pair whose enter was not yet delivered is queued as an enter again, not as a
            // stay.
            events.push_back({key, !announced});
        }
    }
    std::vector<PairKey> ended;
    for (const auto& [key, announced] : _pairs) {
        if (announced && overlapping.find(key) == overlapping.end()) {
            ended.push_back(key);
        }
    }
    // Replaced before the deliveries, so a collider disabled by a handler is removed from the
    // current pairs. Ended pairs are already gone from the map, so Remove cannot send their exit a
    // second time.
    _pairs = std::move(overlapping);

    for (const PairKey& key : ended) {
        Collider2D* a = Find(key.first);
        Collider2D* b = Find(key.second);
        if (a != nullptr && b != nullptr && a->IsAlive() && b->IsAlive()) {
            a->_exit.OnNext(b);
            // The first handler may have disabled or destroyed either collider, so both are
            // checked again before the second exit.
            if (b->_id != 0 && a->_id != 0 && a->IsAlive() && b->IsAlive()) {
                b->_exit.OnNext(a);
            }
        }
    }
    for (const Event& event : events) {
        // Skipped once either side left during an earlier delivery.
        const auto pair = _pairs.find(event.key);
        if (pair == _pairs.end()) {
            continue;
        }
        Collider2D* a = Find(event.key.first);
        Collider2D* b = Find(event.key.second);
        // A collider destroyed by an earlier delivery gets no more events.
        if (a == nullptr || b == nullptr || !a->IsAlive() || !b->IsAlive()) {
            continue;
        }
        // Set before the handler runs: if it disables one of the two, Remove finds the pair
        // announced and sends the exit.
        pair->second = true;
        auto& subjectA = event.entered ? a->_enter : a->_stay;
        subjectA.OnNext(b);
        // The handler may have erased the pair, which would leave the iterator invalid, so the key
        // is looked up afresh.
        if (_pairs.find(event.key) == _pairs.end() || Find(event.key.second) == nullptr || !a->IsAlive() ||
            !b->IsAlive()) {
            continue;
        }
        auto& subjectB = event.entered ? b->_enter : b->_stay;
        subjectB.OnNext(a);
    }
}

}  // namespace vt::engine
