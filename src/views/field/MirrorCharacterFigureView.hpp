#pragma once
// The player's reflection in the store room's mirror. It is drawn only while
// a body (a collider that is no trigger: the player's figure) stands inside
// the mirror's trigger area, follows the reflected
// figure by itself while it moves there (playing the clip of its facing), and
// is turned with the player by the store room's position presenters. A figure
// at p is reflected at (2.6 - a, (a + 2.6) / 2, 10) with a = p.y - p.x / 2;
// facing right or left, the reflection is flipped (turned half round about
// the vertical axis), facing front or back it is not. A facing without a
// name (straight along one axis) has no clip and leaves the pose as it is.
//
// The view sits on the reflection's object, beside its sprite renderer and
// clip player ("Front", "Right", "Back" and "Left").
//
// Scene component of the StoreRoom, bound as IMirrorFigureView.

#include <memory>

#include "adapters/presenters/daily/IMirrorFigureView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {
class ClipPlayer;
class Collider2D;
class SpriteRenderer;
}  // namespace vt::engine

namespace vt {

class MirrorCharacterFigureView final : public engine::Component, public IMirrorFigureView {
public:
    tasks::Task<> SetDirectionAsync(Direction direction) override;

    // Where the reflection of a figure at `figure` stands.
    static engine::Vector3 ReflectionOf(engine::Vector3 figure);
    // The turn about the vertical axis that leaves the reflection flipped
    // exactly when `flip`; `origin` is the y part of its rotation quaternion.
    static float FlipAngle(bool flip, float origin);

    static void Describe(engine::ComponentType<MirrorCharacterFigureView>& type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static tasks::Task<> TurnAsync(std::shared_ptr<MirrorCharacterFigureView> self, Direction direction);
    void Follow();
    void Flip(engine::Vector3 pivot, Direction facing);
    engine::Vector3 FigurePosition() const;

    engine::ObjectHandle _characterFigureView;
    engine::ObjectHandle _triggerMirror;
    engine::ComponentHandle<engine::SpriteRenderer> _spriteRenderer;
    engine::ComponentHandle<engine::ClipPlayer> _clipAnimation;
    engine::ComponentHandle<engine::Collider2D> _collider;
    engine::Vector3 _targetPosition{};
    Direction _direction = Direction::Empty;
};

}  // namespace vt
