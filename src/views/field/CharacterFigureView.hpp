#pragma once
// A character's figure in a room in free play, one for each of the seven in
// every room. The daily rules show or hide it and tell it the room the
// character is in now; what the character does there (fishing, sleeping,
// standing on its hands) is the figure's own room animation, picked by that
// room ("field", the room's number). While a body (the player come to talk)
// stands inside the figure's trigger area the room animation holds still, and
// it plays on when one leaves.
//
// `SetDirectionType` and `SetAnimationType` are the hooks the room
// animation's clips call to turn the sprite and to start its actions.
//
// Scene component of every room, bound as ICharacterFigureView.

#include <string>

#include "adapters/presenters/daily/ICharacterFigureView.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::engine {
class Animator;
class Collider2D;
}  // namespace vt::engine

namespace vt {

class CharacterFigureView final : public engine::Component, public ICharacterFigureView {
public:
    CharacterEnum Type() const override { return _characterType; }
    void Construct(bool isShow, SceneName sceneName) override;

    void SetDirectionType(Direction::Type dirType);
    void SetAnimationType(AnimationType animationType);

    static void Describe(engine::ComponentType<CharacterFigureView>& type);

protected:
    void OnCreate() override;

private:
    // The clips' handlers name the facing and the action by member name.
    void SetDirectionTypeNamed(std::string name);
    void SetAnimationTypeNamed(std::string name);
    engine::Collider2D* TriggerArea() const;

    CharacterEnum _characterType = CharacterEnum::Daikoku;
    engine::ComponentHandle<engine::Animator> _animator;
    engine::ComponentHandle<engine::Animator> _spriteAnimator;
    engine::ComponentHandle<engine::Collider2D> _triggerArea;
};

}  // namespace vt
