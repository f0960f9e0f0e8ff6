/*
 * Each view is an engine component that implements a presenter's port and acts on its own object,
 * with what it needs looked up there. The room figures' and the camera's asynchronous work runs
 * frame by frame on the engine's scheduler or tweens, with waits that end on a token. Some figures
 * also note their calls, facing or room in public fields for the tests to read. The triggers work
 * by events: their area's entries and exits show and hide a notice icon, and a tap on that icon
 * emits the trigger's item. They have to be initialised first, since that is what connects the
 * icon.
 */
#pragma once
// Headless views of a room for the room presenters' tests, built on the
// engine as the game's own views are: a walking player figure over the room's
// walking agent, standing and stage figures, the store-room mirror, the
// following camera, the scene fade over an animated UI view, and the doors,
// props and characters with their notice icons over 2D trigger areas and UI
// buttons. `RegisterRoomViews` names them for scene files.
//
// Scene files carry enumerations as numbers (`character`, `scene`, `prop`).

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/camera/IFollowingCameraView.hpp"
#include "adapters/presenters/camera/ISceneFadeView.hpp"
#include "adapters/presenters/daily/ICharacterFigureView.hpp"
#include "adapters/presenters/daily/IMirrorFigureView.hpp"
#include "adapters/presenters/daily/IPlayerFigureView.hpp"
#include "adapters/presenters/event/IEventCharacterFigureView.hpp"
#include "adapters/presenters/event/IEventPlayerFigureView.hpp"
#include "adapters/presenters/trigger/INoticeIconView.hpp"
#include "adapters/presenters/trigger/ITriggerCharacterView.hpp"
#include "adapters/presenters/trigger/ITriggerDoorView.hpp"
#include "adapters/presenters/trigger/ITriggerPropView.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavAgent2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/FollowCamera2D.hpp"
#include "rx/Subject.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"

namespace vt::test::room {

// Turns a room coordinate into an engine position. Callers that give no z put the object at depth
// 0, whatever depth it had before.
inline engine::Vector3 OnFloor(Coordinate point, float z = 0) {
    return {point.X(), point.Y(), z};
}

// The player's figure in free play. A walk ends on arrival, after 0.1 s
// without movement (blocked, or at the edge of the floor), or, stopping the
// agent, with a cancellation.
class WalkingFigure final : public engine::Component, public IPlayerFigureView {
public:
    // The time without movement is summed frame by frame, so the limit takes effect on the first
    // frame that reaches it: at 16 ms a frame, 6 still frames make 96 ms and the 7th, at 112 ms,
    // ends the walk.
    static constexpr tasks::Duration StillLimit = std::chrono::milliseconds(100);

    tasks::Task<Coordinate> MoveAsync(Coordinate position,
                                      tasks::CancellationToken cancellationToken) override {
        Calls.push_back("MoveAsync");
        // The coroutine gets a shared pointer to the figure, so the component stays alive while
        // the walk is suspended.
        return WalkAsync(Self<WalkingFigure>(), position, std::move(cancellationToken));
    }
    void Teleport(Coordinate position) override {
        Calls.push_back("Teleport");
        // The path goes first, or the agent would walk on to its old target from the new place. A
        // walk still in progress then finds no path on its next frame and answers the new
        // position.
        Agent().ResetPath();
        Owner().GetTransform().SetPosition(OnFloor(position));
        // Teleporting also brings a hidden player back into view.
        Owner().SetActive(true);
    }
    void SetDirection(Direction direction) override {
        Calls.push_back("SetDirection");
        Facing = direction;
    }
    void SetEnable() override {
        Calls.push_back("SetEnable");
        // Nothing else in this class switches the agent on, so the presenters make this call as
        // they are built, before any walk.
        Agent().SetEnabled(true);
    }
    Coordinate Position() const override {
        const engine::Vector3 where = Owner().GetTransform().Position();
        return {where.x, where.y};
    }

    Direction Facing;
    std::vector<std::string> Calls;

private:
    // The figure's object must carry a NavAgent2D, as the result is dereferenced without a check.
    engine::NavAgent2D& Agent() const { return *Owner().Get<engine::NavAgent2D>(); }

    // The agent does the moving; this coroutine only watches it once a frame. Arrival and standing
    // still both end the loop and answer the current position, so a caller that needs to know
    // whether the target was reached has to compare the two. Cancellation ends it with an
    // exception instead.
    static tasks::Task<Coordinate> WalkAsync(std::shared_ptr<WalkingFigure> self, Coordinate target,
                                             tasks::CancellationToken token) {
        engine::NavAgent2D& agent = self->Agent();
        tasks::FrameScheduler& scheduler = self->Services().Scheduler();
        agent.SetDestination(OnFloor(target));
        engine::Vector3 last = self->Owner().GetTransform().Position();
        tasks::Duration still{0};
        // If the agent has no path right after the destination is set, the loop is skipped and the
        // figure answers where it stands.
        while (agent.HasPath()) {
            bool cancelled = false;
            try {
                co_await tasks::NextFrame(scheduler, token);
            } catch (const tasks::OperationCanceledException&) {
                cancelled = true;
            }
            if (cancelled) {
                // The exception is caught just to get here: without dropping the path, the agent
                // would go on walking after its task had ended. It is then thrown anew for the
                // presenter to handle.
                agent.ResetPath();
                throw tasks::OperationCanceledException();
            }
            const engine::Vector3 now = self->Owner().GetTransform().Position();
            // The comparison is exact, so the slightest movement counts as progress and starts the
            // still time again from zero.
            if (now == last) {
                still += scheduler.DeltaTime();
                if (still >= StillLimit) {
                    // With the path gone the loop condition fails, and a blocked walk leaves by
                    // the same way as an arrival.
                    agent.ResetPath();
                }
            } else {
                still = tasks::Duration{0};
                last = now;
            }
        }
        co_return self->Position();
    }
};

// A character's figure in a room in free play: shown or hidden.
class StandingFigure final : public engine::Component, public ICharacterFigureView {
public:
    static void Describe(engine::ComponentType<StandingFigure>& type) {
        // Lets a scene file set the number that Type() turns into a character. The cast does not
        // check its range.
        type.Field("character", &StandingFigure::character);
    }
    CharacterEnum Type() const override { return static_cast<CharacterEnum>(character); }
    void Construct(bool isShow, SceneName sceneName) override {
        // The room is noted whether or not the figure is shown, so a hidden character still knows
        // where it is.
        Room = sceneName;
        Owner().SetActive(isShow);
    }

    int character = 0;
    SceneName Room = SceneName::Common;
};

// A figure of the event stage, the player's or a character's: moves in a
// straight line over its duration.
class StageFigure final : public engine::Component,
                          public IEventCharacterFigureView,
                          public IEventPlayerFigureView {
public:
    static void Describe(engine::ComponentType<StageFigure>& type) {
        type.Field("character", &StageFigure::character);
    }
    CharacterEnum Type() const override { return static_cast<CharacterEnum>(character); }
    engine::Transform& GetTransform() override { return Owner().GetTransform(); }
    tasks::Task<> MoveAsync(Coordinate position, float duration) override {
        Calls.push_back("MoveAsync");
        // The tween is created in the call itself and the returned task only waits for it. The
        // wait carries the destroy token, so it does not outlast the figure.
        std::shared_ptr<engine::Tween> tween =
            Services().Tweens().Move(Owner(), OnFloor(position), duration);
        return tween->AwaitAsync(DestroyToken());
    }
    void Show() override { Owner().SetActive(true); }
    void Hide() override { Owner().SetActive(false); }
    void Teleport(Coordinate position) override {
        Calls.push_back("Teleport");
        Owner().GetTransform().SetPosition(OnFloor(position));
        Owner().SetActive(true);
    }
    void SetDirection(Direction direction) override {
        Calls.push_back("SetDirection");
        Facing = direction;
    }
    // A stage figure has no agent to switch on, so the call is only noted, for tests that check it
    // came first.
    void SetEnable() override { Calls.push_back("SetEnable"); }

    int character = 0;
    Direction Facing;
    std::vector<std::string> Calls;
};

// The player's image in the store room's mirror: it turns only once its
// object is active, and 0.1 s after that.
class MirrorFigure final : public engine::Component, public IMirrorFigureView {
public:
    tasks::Task<> SetDirectionAsync(Direction direction) override {
        return TurnAsync(Self<MirrorFigure>(), direction);
    }
    Direction Facing;

private:
    static tasks::Task<> TurnAsync(std::shared_ptr<MirrorFigure> self, Direction direction) {
        // Empty means no direction to turn to, so the task ends at once and leaves the facing
        // alone, even while the mirror is inactive.
        if (direction == Direction::Empty) {
            co_return;
        }
        tasks::FrameScheduler& scheduler = self->Services().Scheduler();
        // The condition can hold a raw pointer because `self`, in the coroutine's frame, keeps the
        // figure alive for as long as the wait lasts. The destroy token ends the wait for a mirror
        // that is destroyed before it is ever active.
        co_await tasks::WaitUntil(
            scheduler, [raw = self.get()] { return raw->Owner().ActiveInHierarchy(); },
            self->DestroyToken());
        // The delay begins only when the wait above is over, so time spent inactive does not
        // shorten it.
        co_await tasks::Delay(scheduler, std::chrono::milliseconds(100), self->DestroyToken());
        self->Facing = direction;
    }
};

// The room camera: a camera whose follow component keeps the player in view,
// switched off for a fixed shot.
class FollowingCamera final : public engine::Component, public IFollowingCameraView {
public:
    tasks::Task<> SetFollowTargetAsync(engine::Vector2 position, float time) override {
        // The empty handle means there is nothing to follow afterwards, so the camera stays fixed
        // where the glide ends.
        return GlideAsync(Self<FollowingCamera>(), position, time, {});
    }
    tasks::Task<> ReSetFollowTargetAsync(engine::Transform& player, float time) override {
        // The goal is the player's position at the time of the call; a player who walks on during
        // the glide is caught up with only when following begins. The handle is what carries the
        // player over to that moment.
        const engine::Vector3 where = player.Position();
        return GlideAsync(Self<FollowingCamera>(), {where.x, where.y}, time,
                          player.Owner().Handle());
    }

private:
    // Both kinds of camera move share this path and differ only in `follow`: empty for a fixed
    // shot, set for a glide that ends in following.
    static tasks::Task<> GlideAsync(std::shared_ptr<FollowingCamera> self, engine::Vector2 to,
                                    float time, engine::ObjectHandle follow) {
        engine::FollowCamera2D& follower = *self->Owner().Get<engine::FollowCamera2D>();
        follower.SetTargets({});
        const float z = self->Owner().GetTransform().Position().z;
        // The follower is switched off before the tween starts, since otherwise both would set the
        // camera's position and pull against each other.
        follower.SetEnabled(false);
        // The camera's own z goes into the goal, so the glide changes x and y only. In the tests z
        // is -10 before and after.
        std::shared_ptr<engine::Tween> tween =
            self->Services().Tweens().Move(self->Owner(), {to.x, to.y, z}, time);
        tasks::Task<> gliding = tween->AwaitAsync(self->DestroyToken());
        co_await gliding;
        if (follow) {
            // Target, offset and damping are all set before the follower is enabled, so its first
            // update already uses them. No offset and no damping put the camera right on the
            // player.
            follower.SetTargets({engine::FollowTarget{follow, 1, 1}});
            follower.SetOffset({});
            follower.SetDamping(0);
            follower.SetEnabled(true);
        }
    }
};

// The full-screen cover: showing its animated view covers the screen.
class SceneFade final : public engine::Component, public ISceneFadeView {
public:
    // The task is the view's own, so it ends when the showing animation does, and the destroy
    // token ends the wait if the cover goes away earlier.
    tasks::Task<> FadeInAsync() override { return View().ShowAsync(DestroyToken()); }
    tasks::Task<> FadeOutAsync() override { return View().HideAsync(DestroyToken()); }

private:
    ui::UiView& View() const { return *Owner().Get<ui::UiView>(); }
};

// A notice icon: its button's taps, shown and hidden with its object.
class NoticeIcon final : public engine::Component, public INoticeIconView {
public:
    rx::Observable<rx::Unit> ClickedObservable() const override { return _clicked.AsObservable(); }
    void Show() override { Owner().SetActive(true); }
    void Hide() override { Owner().SetActive(false); }

protected:
    void OnCreate() override {
        // Taps are passed on through the icon's own subject, so others can subscribe without
        // knowing about the button. The object must carry a Button, and the subscription captures
        // `this`, so it is tied to the component's disposables.
        Owner()
            .Get<ui::Button>()
            ->OnClickObservable()
            .Subscribe([this](rx::Unit) { _clicked.OnNext(); })
            .AddTo(Disposables());
    }

private:
    rx::Subject<rx::Unit> _clicked;
};

// What the three triggers share: the area on their object (a trigger
// collider) and the notice icon among their children, shown while anything
// stands in the area once the trigger is initialised.
class TriggerArea : public engine::Component {
protected:
    void OnCreate() override {
        // The area is watched from creation on, but both handlers act only when `_notice` yields
        // an icon. Until AttachIcon has run, entries and exits pass without effect and are not
        // made up for later.
        auto* area = Owner().Get<engine::Collider2D>();
        area->EnterObservable()
            .Subscribe([this](engine::Collider2D*) {
                if (NoticeIcon* icon = _notice.Get()) {
                    icon->Show();
                    // The icon is already showing when the hook runs, so whoever hears of the
                    // entry finds it visible.
                    Entered();
                }
            })
            .AddTo(Disposables());
        area->ExitObservable()
            .Subscribe([this](engine::Collider2D*) {
                if (NoticeIcon* icon = _notice.Get()) {
                    icon->Hide();
                    Left();
                }
            })
            .AddTo(Disposables());
    }
    // Attaches to the icon: each tap on it emits the trigger's own item.
    template <class F>
    void AttachIcon(F onTap) {
        // To be called once for each trigger: a second call would subscribe again, and one tap
        // would then emit two items.
        const std::vector<NoticeIcon*> icons = Owner().GetInChildren<NoticeIcon>(true);
        // Without an icon the handle stays empty, so such a trigger never emits a tap and its
        // Entered and Left hooks never run either.
        if (icons.empty()) {
            return;
        }
        // Only the first icon found among the children is used; others are neither shown, hidden
        // nor listened to.
        _notice = engine::ComponentHandle<NoticeIcon>(icons.front()->Self<NoticeIcon>());
        icons.front()
            ->ClickedObservable()
            .Subscribe([onTap](rx::Unit) { onTap(); })
            .AddTo(Disposables());
        // The icon starts hidden whatever state the scene file gave it, and the next entry into
        // the area shows it.
        icons.front()->Hide();
    }
    // The hooks do nothing here, so a trigger that only cares about taps, such as a door or a
    // prop, can leave them alone.
    virtual void Entered() {}
    virtual void Left() {}

private:
    engine::ComponentHandle<NoticeIcon> _notice;
};

class TriggerDoor final : public TriggerArea, public ITriggerDoorView {
public:
    static void Describe(engine::ComponentType<TriggerDoor>& type) {
        type.Field("scene", &TriggerDoor::scene);
    }
    rx::Observable<SceneName> NextSceneObservable() const override {
        return _nextScene.AsObservable();
    }
    void Initialize() override {
        // The lambda reads `scene` through `this` at each tap, so a value set after initialisation
        // still counts.
        AttachIcon([this] { _nextScene.OnNext(static_cast<SceneName>(scene)); });
    }
    int scene = 0;

private:
    rx::Subject<SceneName> _nextScene;
};

class TriggerProp final : public TriggerArea, public ITriggerPropView {
public:
    static void Describe(engine::ComponentType<TriggerProp>& type) {
        type.Field("prop", &TriggerProp::prop);
    }
    rx::Observable<PropKey> TouchedPropObservable() const override {
        return _touched.AsObservable();
    }
    void Initialize() override {
        // Works as the door does: the tap on the icon, not the entry into the area, reports the
        // prop.
        AttachIcon([this] { _touched.OnNext(static_cast<PropKey>(prop)); });
    }
    int prop = 0;

private:
    rx::Subject<PropKey> _touched;
};

class TriggerCharacter final : public TriggerArea, public ITriggerCharacterView {
public:
    static void Describe(engine::ComponentType<TriggerCharacter>& type) {
        type.Field("character", &TriggerCharacter::character);
    }
    rx::Observable<CharacterEnum> CharacterObservable() const override {
        return _talk.AsObservable();
    }
    rx::Observable<CharacterEnum> StartObservable() const override { return _start.AsObservable(); }
    rx::Observable<CharacterEnum> StopObservable() const override { return _stop.AsObservable(); }
    void Initialize() override {
        // A tap reports on a stream of its own, apart from coming and going. A visitor who taps
        // and leaves gives start, talk and stop, in that order.
        AttachIcon([this] { _talk.OnNext(Character()); });
    }
    int character = 0;

private:
    CharacterEnum Character() const { return static_cast<CharacterEnum>(character); }
    // Reached through the base class only once an icon is attached, so a character without one
    // reports neither start nor stop.
    void Entered() override { _start.OnNext(Character()); }
    void Left() override { _stop.OnNext(Character()); }

    rx::Subject<CharacterEnum> _talk;
    rx::Subject<CharacterEnum> _start;
    rx::Subject<CharacterEnum> _stop;
};

// Scene files refer to the views by these names, so changing one means changing the scenes too. A
// new view class has to be added here before a scene can use it; TriggerArea is absent because it
// serves only as a base.
inline void RegisterRoomViews(engine::ComponentRegistry& registry) {
    registry.Register<WalkingFigure>("WalkingFigure");
    registry.Register<StandingFigure>("StandingFigure");
    registry.Register<StageFigure>("StageFigure");
    registry.Register<MirrorFigure>("MirrorFigure");
    registry.Register<FollowingCamera>("FollowingCamera");
    registry.Register<SceneFade>("SceneFade");
    registry.Register<NoticeIcon>("NoticeIcon");
    registry.Register<TriggerDoor>("TriggerDoor");
    registry.Register<TriggerProp>("TriggerProp");
    registry.Register<TriggerCharacter>("TriggerCharacter");
}

}  // namespace vt::test::room
