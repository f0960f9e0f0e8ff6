#include "usecases/event/EventAnimationUseCase.hpp"

#include <stdexcept>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "rx/OperatorsTime.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/commands/ICommandChangeAnimation.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"
#include "usecases/ports/presenters/ICharacterAnimationPresenter.hpp"

namespace vt {

EventAnimationUseCase::EventAnimationUseCase(
    std::shared_ptr<SaveDataEntity> saveDataEntity,
    std::shared_ptr<IAdvDataController> advDataController,
    std::shared_ptr<const ICommandChangeAnimation> commandChangeAnimation,
    std::shared_ptr<ICharacterAnimationPresenter> characterAnimationPresenter,
    tasks::FrameScheduler& scheduler)
    : _saveDataEntity(std::move(saveDataEntity)),
      _advDataController(std::move(advDataController)),
      _commandChangeAnimation(std::move(commandChangeAnimation)),
      _characterAnimationPresenter(std::move(characterAnimationPresenter)),
      _scheduler(scheduler) {
    if (!_saveDataEntity || !_advDataController || !_commandChangeAnimation ||
        !_characterAnimationPresenter) {
        throw std::invalid_argument("EventAnimationUseCase needs every collaborator");
    }
}

void EventAnimationUseCase::Initialize() {
    SetAnimations();

    for (const auto& member : EnumMembers<CharacterEnum>()) {
        const CharacterEnum person = member.value;
        const auto trigger = _commandChangeAnimation->TriggerAnimationSubjects().find(person);
        if (trigger != _commandChangeAnimation->TriggerAnimationSubjects().end()) {
            trigger->second
                .Subscribe([this, person](AnimationType animation) {
                    // A one-shot animation ends whatever lasting one was on.
                    _saveDataEntity->EventSaveData.Animations[person] = AnimationType::Walking;
                    _characterAnimationPresenter
                        ->TrigAnimationAsync(person, animation, _commandChangeAnimation->Duration())
                        .Forget();
                })
                .AddTo(_disposables);
        }
        const auto change = _commandChangeAnimation->ChangeAnimationSubjects().find(person);
        if (change != _commandChangeAnimation->ChangeAnimationSubjects().end()) {
            change->second
                .Subscribe([this, person](AnimationType animation) {
                    const bool isOn = _commandChangeAnimation->IsOn();
                    _saveDataEntity->EventSaveData.Animations[person] =
                        isOn ? animation : AnimationType::Walking;
                    _characterAnimationPresenter
                        ->ChangeAnimationAsync(person, animation,
                                               _commandChangeAnimation->Duration(), isOn)
                        .Forget();
                })
                .AddTo(_disposables);
        }
    }

    WatchFlag(DaikokuFlag, CharacterEnum::Daikoku);
    WatchFlag(FukurokujuFlag, CharacterEnum::Fukurokuju);
}

void EventAnimationUseCase::Dispose() {
    _disposables.Dispose();
}

void EventAnimationUseCase::SetAnimations() {
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        const auto found = _saveDataEntity->EventSaveData.Animations.find(member.value);
        if (found == _saveDataEntity->EventSaveData.Animations.end() ||
            found->second == AnimationType::Walking) {
            continue;
        }
        _characterAnimationPresenter->ChangeAnimationAsync(member.value, found->second, 0.0f, true)
            .Forget();
    }
}

void EventAnimationUseCase::WatchFlag(std::string_view flag, CharacterEnum character) {
    rx::EveryValueChanged([controller = _advDataController,
                           name = std::string(flag)] { return controller->GetFlagCond(name); },
                          _scheduler, rx::FirstValue::Deliver)
        .Subscribe([this, character](bool isOn) {
            _characterAnimationPresenter
                ->TrigAnimationAsync(character,
                                     isOn ? AnimationType::Changed : AnimationType::UnChanged, 0.0f)
                .Forget();
        })
        .AddTo(_disposables);
}

}  // namespace vt
