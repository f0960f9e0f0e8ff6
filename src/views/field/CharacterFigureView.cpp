/*
 * Drives two animators: one plays the room animation, picked by Construct and paused by bodies in
 * the trigger area, the other turns the sprite and starts its actions. Clip handlers reach the
 * second by text: the Named methods parse an enumerator's name and call the typed setters.
 */
#include "views/field/CharacterFigureView.hpp"

#include "domain/EnumTraits.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "log/Log.hpp"
#include "views/GameEnumFieldCodec.hpp"

namespace vt {

void CharacterFigureView::OnCreate() {
    engine::Collider2D* area = TriggerArea();
    if (area == nullptr) {
        // With no area nothing is subscribed, so bodies do not pause the room animation.
        return;
    }
    // Which body comes or goes does not matter: the first to leave plays the
    // room animation on, even while another still stands inside. Other
    // trigger areas overlapping this one are nobody standing there.
    area->EnterObservable()
        .Subscribe([this](engine::Collider2D* other) {
            if (engine::Animator* animator = _animator.Get(); animator != nullptr && !other->IsTrigger()) {
                animator->SetSpeed(0);
            }
        })
        .AddTo(Disposables());
    area->ExitObservable()
        .Subscribe([this](engine::Collider2D* other) {
            if (engine::Animator* animator = _animator.Get(); animator != nullptr && !other->IsTrigger()) {
                animator->SetSpeed(1);
            }
        })
        .AddTo(Disposables());
}

// The area set in the scene wins; otherwise the collider on the figure's own object is taken. That
// one may be missing too, so the result has to be checked for null.
engine::Collider2D* CharacterFigureView::TriggerArea() const {
    if (engine::Collider2D* area = _triggerArea.Get()) {
        return area;
    }
    return Owner().Get<engine::Collider2D>();
}

void CharacterFigureView::Construct(bool isShow, SceneName sceneName) {
    Owner().SetActive(isShow);
    // Also while hidden: the room decides what the figure does once shown.
    if (engine::Animator* animator = _animator.Get()) {
        // The enumerator's number is what the animator receives, so reordering SceneName would
        // make figures pick other room animations.
        animator->SetInteger("field", static_cast<int>(sceneName));
    }
}

void CharacterFigureView::SetDirectionType(Direction::Type dirType) {
    const Direction direction(dirType);
    if (engine::Animator* animator = _spriteAnimator.Get()) {
        animator->SetFloat("x", static_cast<float>(direction.X()));
        animator->SetFloat("y", static_cast<float>(direction.Y()));
    }
}

void CharacterFigureView::SetAnimationType(AnimationType animationType) {
    if (engine::Animator* animator = _spriteAnimator.Get()) {
        // The trigger carries the enumerator's own name: AnimationType::Changed fires "Changed".
        // Renaming an enumerator therefore needs the same change in the animator's data.
        animator->SetTrigger(EnumName(animationType));
    }
}

void CharacterFigureView::SetDirectionTypeNamed(std::string name) {
    if (const auto type = EnumFromName<Direction::Type>(name)) {
        SetDirectionType(*type);
    } else {
        // An unknown name leaves the facing as it was; the object's path in the log tells which
        // figure's clip holds it.
        log::Warning("{}: CharacterFigureView: '{}' is no facing", Owner().Path(), name);
    }
}

void CharacterFigureView::SetAnimationTypeNamed(std::string name) {
    if (const auto type = EnumFromName<AnimationType>(name)) {
        SetAnimationType(*type);
    } else {
        log::Warning("{}: CharacterFigureView: '{}' is no animation", Owner().Path(), name);
    }
}

void CharacterFigureView::Describe(engine::ComponentType<CharacterFigureView>& type) {
    type.Exposes<ICharacterFigureView>()
        .Field("characterType", &CharacterFigureView::_characterType)
        .Field("animator", &CharacterFigureView::_animator)
        .Field("spriteAnimator", &CharacterFigureView::_spriteAnimator)
        .Field("triggerArea", &CharacterFigureView::_triggerArea)
        .Handler<&CharacterFigureView::SetDirectionTypeNamed>("SetDirectionType")
        .Handler<&CharacterFigureView::SetAnimationTypeNamed>("SetAnimationType");
}

}  // namespace vt
