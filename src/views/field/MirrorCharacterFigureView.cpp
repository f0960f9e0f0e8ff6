/*
 * Places and turns the reflected picture along two paths that share the last handled position, the
 * current facing and the object's own rotation. While a body stays in the trigger area, Follow
 * checks whether the figure has moved and then repositions, animates and flips the picture.
 * SetDirectionAsync turns it on request and stores the facing that Follow uses from then on.
 * Whether the picture is flipped is not stored anywhere; it is read back from the rotation each
 * time.
 */
#include "views/field/MirrorCharacterFigureView.hpp"

#include <chrono>
#include <cmath>
#include <string>

#include "domain/EnumTraits.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {

namespace {

constexpr engine::Vector3 Up{0, 1, 0};
// The reflection's picture turns about a line this far right of its position.
constexpr float PivotOffset = 0.375F;
constexpr float DegreesToRadians = 3.14159265358979F / 180;

// The clip of a facing: its name ("Front"), or nothing for one without a name.
std::string ClipOf(Direction direction) {
    // A direction without a type and the type Empty both end as an empty string, which Follow and
    // TurnAsync take as a sign to leave the picture alone.
    const auto type = direction.FindType();
    return type && *type != Direction::Type::Empty ? std::string(EnumName(*type)) : std::string();
}

bool IsFlipped(Direction direction) {
    return direction == Direction::Right || direction == Direction::Left;
}

// The y part of the rotation quaternion of a turn about the vertical axis.
float QuaternionY(const engine::Transform& transform) {
    // A quaternion holds the sine of half the angle: 0 degrees gives 0 and 180 gives sin(90) = 1.
    // This holds for a turn about the y axis alone.
    return std::sin(transform.LocalEulerAngles().y * DegreesToRadians / 2);
}

}  // namespace

// Only x and y of the figure count. Points along a line of slope one half share one reflection:
// (0, 0) and (2, 1) both give a = 0 and so (2.6, 1.3, 10), while (2, 2) gives a = 1 and (1.6, 1.8,
// 10).
engine::Vector3 MirrorCharacterFigureView::ReflectionOf(engine::Vector3 figure) {
    const float a = figure.y - 0.5F * figure.x;
    return {2.6F - a, (a + 2.6F) * 0.5F, 10};
}

// The result is a turn to add, not an angle to set. With `origin` at 0 the picture is unflipped,
// so asking for a flip gives 180; with `origin` at 1 it is flipped already and the same request
// gives 0. The tolerance absorbs the tiny remainder the sine leaves at 360 degrees.
float MirrorCharacterFigureView::FlipAngle(bool flip, float origin) {
    if (std::fabs(origin) < 0.01F) {
        return flip ? 180.0F : 0.0F;
    }
    return flip ? 0.0F : 180.0F;
}

void MirrorCharacterFigureView::OnCreate() {
    engine::GameObject* mirror = _triggerMirror.Get();
    engine::Collider2D* collider = mirror != nullptr ? mirror->Get<engine::Collider2D>() : nullptr;
    if (collider == nullptr) {
        log::Warning("{}: MirrorCharacterFigureView: the mirror has no trigger area; no reflection shows",
                     Owner().Path());
        return;
    }
    _collider = engine::ComponentHandle<engine::Collider2D>(collider->Self<engine::Collider2D>());
    // Off until OnStart has hidden the sprite, so that a body already inside is met by an area
    // that starts afresh.
    collider->SetEnabled(false);
}

void MirrorCharacterFigureView::OnStart() {
    engine::Collider2D* collider = _collider.Get();
    if (collider == nullptr) {
        return;
    }
    // Nothing is inside before the area starts watching.
    if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
        renderer->SetEnabled(false);
    }
    collider->SetEnabled(true);
    collider->EnterObservable()
        .Subscribe([this](engine::Collider2D* other) {
            if (engine::SpriteRenderer* renderer = _spriteRenderer.Get(); renderer != nullptr && !other->IsTrigger()) {
                renderer->SetEnabled(true);
            }
        })
        .AddTo(Disposables());
    collider->ExitObservable()
        .Subscribe([this](engine::Collider2D* other) {
            if (engine::SpriteRenderer* renderer = _spriteRenderer.Get(); renderer != nullptr && !other->IsTrigger()) {
                renderer->SetEnabled(false);
            }
        })
        .AddTo(Disposables());
    collider->StayObservable()
        .Subscribe([this](engine::Collider2D* other) {
            if (Owner().ActiveInHierarchy() && !other->IsTrigger()) {
                Follow();
            }
        })
        .AddTo(Disposables());
}

engine::Vector3 MirrorCharacterFigureView::FigurePosition() const {
    const engine::GameObject* figure = _characterFigureView.Get();
    // Without a figure the last handled position is returned, which Follow reads as standing
    // still.
    return figure != nullptr ? figure->GetTransform().Position() : _targetPosition;
}

void MirrorCharacterFigureView::Flip(engine::Vector3 pivot, Direction facing) {
    engine::Transform& reflection = Owner().GetTransform();
    const float angle = FlipAngle(IsFlipped(facing), QuaternionY(reflection));
    if (angle != 0) {
        reflection.RotateAround(pivot, Up, angle);
    }
}

void MirrorCharacterFigureView::Follow() {
    engine::ClipPlayer* clips = _clipAnimation.Get();
    const engine::Vector3 figure = FigurePosition();
    // The stored value is an unchanged copy of the last handled position, so exact comparison is
    // enough to notice a move.
    if (_targetPosition == figure) {
        // The figure stands still, and so does its reflection.
        if (clips != nullptr) {
            clips->SetEnabled(false);
        }
        return;
    }
    const std::string clip = ClipOf(_direction);
    if (clip.empty()) {
        return;
    }
    if (clips != nullptr) {
        clips->SetEnabled(true);
        clips->CrossFade(clip, 0.01F);
    }
    // Stored only once the facing is known to have a clip; until then the move stays unhandled and
    // the next stay event tries again.
    _targetPosition = figure;
    engine::Transform& reflection = Owner().GetTransform();
    reflection.SetPosition(ReflectionOf(figure));
    const engine::Vector3 at = reflection.Position();
    Flip({at.x + PivotOffset, at.y, at.z}, _direction);
}

tasks::Task<> MirrorCharacterFigureView::SetDirectionAsync(Direction direction) {
    return TurnAsync(Self<MirrorCharacterFigureView>(), direction);
}

tasks::Task<> MirrorCharacterFigureView::TurnAsync(std::shared_ptr<MirrorCharacterFigureView> self,
                                                   Direction direction) {
    // A facing without a clip of its own (no facing, or straight along one
    // axis) leaves the reflection as it is.
    const std::string clip = ClipOf(direction);
    if (clip.empty()) {
        co_return;
    }
    tasks::FrameScheduler& scheduler = self->Services().Scheduler();
    // The lambda may hold a raw pointer because `self` lives in the coroutine frame throughout the
    // wait. A turn requested while the object is inactive changes nothing before it is shown.
    co_await tasks::WaitUntil(
        scheduler, [raw = self.get()] { return raw->Owner().ActiveInHierarchy(); }, self->DestroyToken());

    self->_direction = direction;
    if (engine::ClipPlayer* clips = self->_clipAnimation.Get()) {
        // Must be read before the player is enabled below, which would alter the answer. A running
        // clip is blended from; otherwise the new one starts outright.
        const bool playing = clips->IsActiveAndEnabled() && !clips->Current().empty();
        clips->SetEnabled(true);
        if (playing) {
            clips->CrossFade(clip, 0.001F);
        } else {
            clips->Play(clip);
        }
    }
    // Lets the clip run for a moment before the picture is flipped and the player is stopped.
    co_await tasks::Delay(scheduler, std::chrono::milliseconds(100), self->DestroyToken());

    engine::Vector3 pivot = self->Owner().GetTransform().Position();
    // A figure that has moved since Follow last ran is turned about the same offset line Follow
    // uses; one standing still is turned about the picture's own position, so it does not shift
    // sideways.
    if (!(self->FigurePosition() == self->_targetPosition)) {
        pivot.x += PivotOffset;
    }
    self->Flip(pivot, direction);
    if (engine::ClipPlayer* clips = self->_clipAnimation.Get()) {
        clips->SetEnabled(false);  // holds the new facing's pose
    }
}

void MirrorCharacterFigureView::Describe(engine::ComponentType<MirrorCharacterFigureView>& type) {
    type.Exposes<IMirrorFigureView>()
        .Field("characterFigureView", &MirrorCharacterFigureView::_characterFigureView)
        .Field("triggerMirror", &MirrorCharacterFigureView::_triggerMirror)
        .Field("spriteRenderer", &MirrorCharacterFigureView::_spriteRenderer)
        .Field("clipAnimation", &MirrorCharacterFigureView::_clipAnimation);
}

}  // namespace vt
