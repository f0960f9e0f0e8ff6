#pragma once
// A character's figure on the event stage, one per character in every room
// beside the room's free-play figures. The event rules move it in straight
// lines (shown walking), turn, show and hide it, and play its animations.
// `parentAnimator` is the animator of the figure's parent object, whose
// clips carry the figure about the room; it runs while the figure is shown.
//
// Scene component of every room, bound as IEventCharacterFigureView and
// IAnimationFigureView.

#include "adapters/presenters/event/IAnimationFigureView.hpp"
#include "adapters/presenters/event/IEventCharacterFigureView.hpp"
#include "views/GameEnumFieldCodec.hpp"
#include "views/event/EventFigureView.hpp"

namespace vt {

class EventCharacterFigureView : public EventFigureView,
                                 public IEventCharacterFigureView,
                                 public IAnimationFigureView {
public:
    CharacterEnum Type() const override { return _characterType; }
    engine::Transform& GetTransform() override;
    tasks::Task<> MoveAsync(Coordinate position, float duration) override;
    void Show() override;
    void Hide() override;
    void SetDirection(Direction direction) override;
    void ShotAnimation(AnimationType animationType, float duration) override;
    void ChangeAnimation(AnimationType animationType, float duration, bool isOn) override;

    static void Describe(engine::ComponentType<EventCharacterFigureView>& type);

protected:
    template <class T>
    static void DescribeCharacter(engine::ComponentType<T>& type) {
        DescribeFigure(type);
        type.template Exposes<IEventCharacterFigureView>()
            .template Exposes<IAnimationFigureView>()
            .Field("characterType", static_cast<CharacterEnum T::*>(&T::_characterType))
            .Field("parentAnimator",
                   static_cast<engine::ComponentHandle<engine::Animator> T::*>(&T::_parentAnimator));
    }

    CharacterEnum _characterType = CharacterEnum::Daikoku;
    engine::ComponentHandle<engine::Animator> _parentAnimator;
};

}  // namespace vt
