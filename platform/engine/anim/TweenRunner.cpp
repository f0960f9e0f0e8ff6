/*
 * Builds tweens for common targets and advances everything it holds once per Step. New entries
 * wait in _added and move to _active when the next Step begins; finished or killed ones are
 * dropped at its end. The factories capture handles, not raw object pointers, and look the target
 * up again each time they apply a value. Sequences call back into Adopt and Resume to leave or
 * rejoin these lists.
 */
#include "engine/anim/TweenRunner.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::engine {
namespace {

float Seconds(tasks::Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

}  // namespace

// A tween with no length and no delay completes inside this call. It still sits in _added until
// the next Step, where Advance ignores it and the final sweep removes it.
std::shared_ptr<Tween> TweenRunner::Add(std::shared_ptr<Tween> tween) {
    _added.push_back(tween);
    tween->StartIfInstant();
    return tween;
}

std::shared_ptr<Tween> TweenRunner::Float(std::function<float()> get, std::function<void(float)> set,
                                          float to, float seconds) {
    return Add(std::make_shared<Tween>(
        [get = std::move(get), set = std::move(set), to]() -> std::function<void(float)> {
            // Read when the tween starts, so a delayed tween picks up changes made during its
            // delay. From 2 to 10 with the default OutQuad, half the time gives t = 0.75 and sets
            // 8.
            const float from = get();
            return [set, from, to](float t) { set(from + (to - from) * t); };
        },
        seconds));
}

std::shared_ptr<Tween> TweenRunner::Move(GameObject& object, Vector3 to, float seconds) {
    const ObjectHandle handle = object.Handle();
    auto tween = std::make_shared<Tween>(
        [handle, to]() -> std::function<void(float)> {
            GameObject* target = handle.Get();
            if (target == nullptr) {
                // Tween replaces an empty function with one that does nothing, so a target lost
                // before the start is harmless to the steps that follow.
                return {};
            }
            const Vector3 from = target->GetTransform().Position();
            return [handle, from, to](float t) {
                if (GameObject* moving = handle.Get()) {
                    moving->GetTransform().SetPosition(Vector3::Lerp(from, to, t));
                }
            };
        },
        seconds);
    // The link lets Step and KillLinkedTo cancel the tween, and its waiters, once the object is
    // gone; the check inside the applier only skips the write.
    tween->SetLink(handle);
    return Add(std::move(tween));
}

std::shared_ptr<Tween> TweenRunner::ColorTo(SpriteRenderer& renderer, Color to, float seconds) {
    // A component handle, because the renderer may go away while its object lives on. The link set
    // below covers only the object.
    const ComponentHandle<SpriteRenderer> handle(renderer.Self<SpriteRenderer>());
    auto tween = std::make_shared<Tween>(
        [handle, to]() -> std::function<void(float)> {
            SpriteRenderer* target = handle.Get();
            if (target == nullptr) {
                return {};
            }
            const Color from = target->GetColor();
            return [handle, from, to](float t) {
                if (SpriteRenderer* tinted = handle.Get()) {
                    tinted->SetColor(Color::Lerp(from, to, t));
                }
            };
        },
        seconds);
    tween->SetLink(renderer.Owner().Handle());
    return Add(std::move(tween));
}

std::shared_ptr<Tween> TweenRunner::AlphaTo(SpriteRenderer& renderer, float to, float seconds) {
    const ComponentHandle<SpriteRenderer> handle(renderer.Self<SpriteRenderer>());
    auto tween = std::make_shared<Tween>(
        [handle, to]() -> std::function<void(float)> {
            SpriteRenderer* target = handle.Get();
            if (target == nullptr) {
                return {};
            }
            const float from = target->GetColor().a;
            return [handle, from, to](float t) {
                if (SpriteRenderer* tinted = handle.Get()) {
                    // The colour is read afresh on each step and only its alpha replaced, so a
                    // tint changed by other code meanwhile is kept. ColorTo, in contrast, writes
                    // the whole colour, alpha included.
                    Color color = tinted->GetColor();
                    color.a = from + (to - from) * t;
                    tinted->SetColor(color);
                }
            };
        },
        seconds);
    tween->SetLink(renderer.Owner().Handle());
    return Add(std::move(tween));
}

std::shared_ptr<Sequence> TweenRunner::CreateSequence() {
    auto sequence = std::make_shared<Sequence>(*this);
    // Queued while still empty. If nothing has been appended by the next Step, the sequence
    // completes there, and a later Append reopens it.
    _added.push_back(sequence);
    return sequence;
}

void TweenRunner::Resume(std::shared_ptr<TweenBase> tween) {
    const auto has = [&](const std::vector<std::shared_ptr<TweenBase>>& list) {
        return std::find(list.begin(), list.end(), tween) != list.end();
    };
    // A sequence reopened from its own completion callback is still in _active. Without this check
    // it would be listed twice and advance twice per frame.
    if (!has(_active) && !has(_added)) {
        _added.push_back(std::move(tween));
    }
}

// Removes the tween from both lists without killing it, so its waiters stay pending. Left here, it
// would be advanced by the runner and by its sequence in the same frame. A tween in neither list
// is simply ignored.
void TweenRunner::Adopt(const TweenBase& tween) {
    const auto same = [&](const std::shared_ptr<TweenBase>& entry) { return entry.get() == &tween; };
    std::erase_if(_active, same);
    std::erase_if(_added, same);
}

void TweenRunner::Step() {
    // Done before the copy below, so tweens made since the last Step move in this one, while those
    // made by callbacks during the loop wait in _added for the next.
    for (auto& tween : _added) {
        _active.push_back(std::move(tween));
    }
    _added.clear();
    const float scaled = Seconds(_scheduler.DeltaTime());
    const float unscaled = Seconds(_scheduler.UnscaledDeltaTime());
    // A copy: completions may make or kill tweens.
    const std::vector<std::shared_ptr<TweenBase>> running = _active;
    for (const auto& tween : running) {
        // Tested before advancing, so a tween whose object has gone writes no further value.
        // Tweens that never had a link skip the test and run on.
        if (tween->HasLink() && !tween->Link()) {
            tween->Kill(false);  // its object is gone
            continue;
        }
        tween->Advance(tween->IsUnscaled() ? unscaled : scaled);
    }
    // Judged by state after the loop, so a sequence that completed and was reopened within this
    // step stays in the list.
    std::erase_if(_active, [](const std::shared_ptr<TweenBase>& tween) { return !tween->IsActive(); });
}

void TweenRunner::KillLinkedTo(const GameObject& object) {
    const auto linked = [&](const std::shared_ptr<TweenBase>& tween) {
        if (!tween->HasLink()) {
            return false;
        }
        const GameObject* target = tween->Link().Get();
        // An empty handle counts as a match too, so tweens of objects that are already gone are
        // killed along with this object's.
        return target == nullptr || target == &object;
    };
    // A joined copy, because cancelling waiters may run code that changes the lists. Killed tweens
    // remain in the lists, and in ActiveCount, until the next Step sweeps them out.
    const auto all = [&] {
        std::vector<std::shared_ptr<TweenBase>> both = _active;
        both.insert(both.end(), _added.begin(), _added.end());
        return both;
    }();
    for (const auto& tween : all) {
        if (linked(tween)) {
            tween->Kill(false);
        }
    }
}

// Kills without completing, so no end values are applied and no completion callbacks run; waiters
// are cancelled. Unlike KillLinkedTo it empties both lists at once.
void TweenRunner::KillAll() {
    const auto active = _active;
    const auto added = _added;
    for (const auto& tween : active) {
        tween->Kill(false);
    }
    for (const auto& tween : added) {
        tween->Kill(false);
    }
    _active.clear();
    _added.clear();
}

}  // namespace vt::engine
