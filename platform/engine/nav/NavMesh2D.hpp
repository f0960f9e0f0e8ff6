#pragma once
// The walkable area of a room scene, read from its nav file ("nav/Deck", the file
// nav/Deck.nav.json) when the object is created, or set in code. Agents of the
// same scene walk on it.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/nav/WalkableArea.hpp"

namespace vt::engine {

class NavMesh2D : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("mesh", &NavMesh2D::_meshKey);
    }

    const WalkableArea& Area() const { return _area; }
    void SetArea(WalkableArea area) { _area = std::move(area); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _meshKey;
    WalkableArea _area;
};

}  // namespace vt::engine
