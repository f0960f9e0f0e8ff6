#pragma once
// A 2D area of an object: a box, a circle or a convex polygon (local units,
// before the object's transform), optionally a trigger. Each overlapping pair of
// which at least one is a trigger reports enter once, stay at every step, and exit
// when the overlap ends or either collider is disabled or destroyed. Pairs are
// independent: two colliders in one area give two enters and two exits. The
// other collider is handed over for the length of the delivery only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt::engine {

enum class ColliderShape { Box, Circle, Polygon };

class Collider2D : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("isTrigger", &Collider2D::_isTrigger)
            .Field("size", &Collider2D::_size)
            .Field("offset", &Collider2D::_offset)
            .Field("radius", &Collider2D::_radius)
            .Field("points", &Collider2D::_points)
            .Field("circle", &Collider2D::_circle);
    }

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }
    ColliderShape Shape() const;
    void SetBox(Vector2 size, Vector2 offset = {});
    void SetCircle(float radius, Vector2 offset = {});
    void SetPolygon(std::vector<Vector2> points);

    // The shape in world units: the polygon's corners (a box has four), or the
    // circle's centre and radius.
    std::vector<Vector2> WorldPolygon() const;
    Vector2 WorldCenter() const;
    float WorldRadius() const;

    rx::Observable<Collider2D*> EnterObservable() const { return _enter.AsObservable(); }
    rx::Observable<Collider2D*> StayObservable() const { return _stay.AsObservable(); }
    rx::Observable<Collider2D*> ExitObservable() const { return _exit.AsObservable(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TriggerSystem;

    bool _isTrigger = false;
    bool _circle = false;
    Vector2 _size{1, 1};
    Vector2 _offset{};
    float _radius = 0.5F;
    std::vector<Vector2> _points;
    std::uint64_t _id = 0;  // set by the trigger system while registered
    rx::Subject<Collider2D*> _enter;
    rx::Subject<Collider2D*> _stay;
    rx::Subject<Collider2D*> _exit;
};

}  // namespace vt::engine
