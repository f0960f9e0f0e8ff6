#pragma once
// The figures' animations on the event stage: the scenario's "_animation"
// command for the player and the seven characters, a one-shot animation or a
// lasting one switched on or off. The lasting animation of each person is kept
// in the event snapshot, so a save in the middle of the event restores it, and
// it is put back at once whenever a stage is drawn. A one-shot animation ends
// any lasting one in the snapshot.
//
// Two scenario flags switch the look of two characters: "daikoku_shiva" for
// Daikoku and "fukurokuju_off" for Fukurokuju. Each is read when the stage is
// drawn and then once per frame; the first value and every change play
// `Changed` (flag on) or `UnChanged` (flag off) at once. These looks follow the
// scenario's own saved parameters and are not put into the snapshot.
//
// Animations are started and not awaited: a figure that fails to animate does
// not reach the rules. Built with the `Event` base scene and rebuilt at every
// transit. Main thread only.

#include <memory>
#include <string>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

namespace tasks {
class FrameScheduler;
}

class SaveDataEntity;
class IAdvDataController;
class ICommandChangeAnimation;
class ICharacterAnimationPresenter;

class EventAnimationUseCase final : public di::IInitializable, public di::IDisposable {
public:
    // The flags that switch Daikoku's and Fukurokuju's looks.
    static constexpr std::string_view DaikokuFlag = "daikoku_shiva";
    static constexpr std::string_view FukurokujuFlag = "fukurokuju_off";

    // The collaborators in the order the game binds them, then the frame loop
    // the flags are read on (it must outlive the use case's subscriptions).
    EventAnimationUseCase(std::shared_ptr<SaveDataEntity> saveDataEntity,
                          std::shared_ptr<IAdvDataController> advDataController,
                          std::shared_ptr<const ICommandChangeAnimation> commandChangeAnimation,
                          std::shared_ptr<ICharacterAnimationPresenter> characterAnimationPresenter,
                          tasks::FrameScheduler& scheduler);
    EventAnimationUseCase(const EventAnimationUseCase&) = delete;
    EventAnimationUseCase& operator=(const EventAnimationUseCase&) = delete;

    void Initialize() override;
    // Ends the subscriptions and the flag reads.
    void Dispose() override;

    // Puts back every lasting animation the snapshot holds, at once.
    void SetAnimations();

private:
    void WatchFlag(std::string_view flag, CharacterEnum character);

    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<IAdvDataController> _advDataController;
    std::shared_ptr<const ICommandChangeAnimation> _commandChangeAnimation;
    std::shared_ptr<ICharacterAnimationPresenter> _characterAnimationPresenter;
    tasks::FrameScheduler& _scheduler;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
