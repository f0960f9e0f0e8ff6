/*
 * Runs the end of a playthrough as three detached flows, each started by an observable: the choice
 * among the ending candidates, the ending with its credits and result screen, and the return to
 * the title. The choice narrows the candidates before the clock moves, because the new time is
 * what starts the ending event. The first two flows share one pattern: a steps coroutine notes how
 * far it got in flags owned by its caller, and if it throws, a recovery coroutine reads those
 * flags, does only what is still needed, and the error is then passed on.
 */
#include "usecases/ending/EndingUseCase.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/Hp.hpp"
#include "domain/Interest.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/commands/ICommandEndingSelect.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"
#include "usecases/ports/presenters/IEndingPresenter.hpp"
#include "usecases/ports/presenters/IEndingSelectPresenter.hpp"
#include "usecases/ports/presenters/IEventPresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"
#include "usecases/ports/repositories/ICharacterInfoRepository.hpp"
#include "usecases/ports/repositories/IEndingInfoRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/ports/system/ILocalClock.hpp"
#include "usecases/RunLoggedAsync.hpp"

namespace vt {

// How far the ending selection got, for the way back when it fails.
struct EndingUseCase::SelectionProgress {
    // Set once the transit to the event scene is done and before the scenario plays, so a transit
    // that failed does not make the recovery end an event that was never begun.
    bool scenarioStarted = false;
    // While false, the recovery makes the transit back to daily mode itself.
    bool backInDaily = false;
    // Keeps the night from passing twice. With a sleep of 7 hours begun at 23:00 the clock stands
    // at 06:00; adding the length again in the recovery would put it at 13:00.
    bool nightPassed = false;
};

EndingUseCase::EndingUseCase(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<AudioEntity> audioEntity,
    std::shared_ptr<EventEntity> eventEntity, std::shared_ptr<HpEntity> hpEntity,
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<const RelationshipEntity> relationshipEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity,
    std::shared_ptr<SystemDataEntity> systemDataEntity, std::shared_ptr<TimeEntity> timeEntity,
    std::shared_ptr<TransitEntity> transitEntity,
    std::shared_ptr<IAdvDataController> advDataController,
    std::shared_ptr<const ICommandEndingSelect> commandEndingSelect,
    std::shared_ptr<IEndingPresenter> endingPresenter,
    std::shared_ptr<const IEndingSelectPresenter> endingSelectPresenter,
    std::shared_ptr<IEventPresenter> eventPresenter,
    std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
    std::shared_ptr<const ICharacterInfoRepository> characterInfoRepository,
    std::shared_ptr<const IEndingInfoRepository> endingInfoRepository,
    std::shared_ptr<const IEventContentRepository> eventContentRepository,
    std::shared_ptr<const ILocalClock> localClock, std::shared_ptr<const LocalizeManager> localize,
    std::shared_ptr<const SceneEntity> sceneEntity, tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _audioEntity(std::move(audioEntity)),
      _eventEntity(std::move(eventEntity)),
      _hpEntity(std::move(hpEntity)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _relationshipEntity(std::move(relationshipEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _systemDataEntity(std::move(systemDataEntity)),
      _timeEntity(std::move(timeEntity)),
      _transitEntity(std::move(transitEntity)),
      _advDataController(std::move(advDataController)),
      _commandEndingSelect(std::move(commandEndingSelect)),
      _endingPresenter(std::move(endingPresenter)),
      _endingSelectPresenter(std::move(endingSelectPresenter)),
      _eventPresenter(std::move(eventPresenter)),
      _sceneTransitionPresenter(std::move(sceneTransitionPresenter)),
      _characterInfoRepository(std::move(characterInfoRepository)),
      _endingInfoRepository(std::move(endingInfoRepository)),
      _eventContentRepository(std::move(eventContentRepository)),
      _localClock(std::move(localClock)),
      _localize(std::move(localize)),
      _sceneEntity(std::move(sceneEntity)),
      _scheduler(scheduler) {
    // The parameters have been moved from by now, so the check reads the members. The scheduler is
    // a reference and needs no check.
    if (!_signalBus || !_audioEntity || !_eventEntity || !_hpEntity || !_playerPositionEntity ||
        !_relationshipEntity || !_saveDataEntity || !_systemDataEntity || !_timeEntity ||
        !_transitEntity || !_advDataController || !_commandEndingSelect || !_endingPresenter ||
        !_endingSelectPresenter || !_eventPresenter || !_sceneTransitionPresenter ||
        !_characterInfoRepository || !_endingInfoRepository || !_eventContentRepository ||
        !_localClock || !_localize || !_sceneEntity) {
        throw std::invalid_argument("EndingUseCase needs every collaborator");
    }
}

EndingUseCase::~EndingUseCase() = default;

void EndingUseCase::Initialize() {
    // The object must already be owned by a shared_ptr: otherwise this pointer is empty and the
    // three handlers that start a flow do nothing. They lock it because a flow needs shared
    // ownership across its waits, while a strong pointer inside a subscription held by this object
    // would keep the object alive through itself. The two handlers that finish at once use `this`.
    const std::weak_ptr<EndingUseCase> weak = weak_from_this();

    _commandEndingSelect->AddEndingCharacterObservable()
        .Subscribe([this](CharacterEnum character) { AddEndingCharacter(character); })
        .AddTo(_disposables);
    _endingSelectPresenter->CharacterObservable()
        .Subscribe([this](CharacterEnum character) { PassChoice(character); })
        .AddTo(_disposables);
    // The flow takes the length by value, so its own copy lasts through the waits after the
    // published reference is gone.
    _eventEntity->EndingSelectObservable()
        .Subscribe([weak](const GameTime& sleepLength) {
            if (const auto self = weak.lock()) {
                self->RunDetached(self->SelectEndingAsync(sleepLength), "The ending selection");
            }
        })
        .AddTo(_disposables);
    _eventEntity->EndingObservable()
        .Subscribe([weak](EventKey key) {
            if (const auto self = weak.lock()) {
                self->RunDetached(self->PlayEndingAsync(key),
                                  fmt::format("The ending {}", EnumName(key)));
            }
        })
        .AddTo(_disposables);
    _endingPresenter->FinishObservable()
        .Subscribe([weak] {
            if (const auto self = weak.lock()) {
                self->RunDetached(self->ReturnToTitleAsync(), "The return to the title");
            }
        })
        .AddTo(_disposables);
}

// Ends the subscriptions only, so no new flow starts. A flow under way holds its own shared
// pointer and runs on.
void EndingUseCase::Dispose() {
    _disposables.Dispose();
}

// The shared pointer goes along with the flow because the flow is a coroutine of this very object
// and reads its members after each wait. `what` is taken by value since callers pass temporaries.
void EndingUseCase::RunDetached(tasks::Task<> flow, std::string what) {
    RunLoggedAsync(shared_from_this(), std::move(flow), std::move(what)).Forget();
}

void EndingUseCase::AddEndingCharacter(CharacterEnum character) {
    // The set absorbs a repeated command; the saved list keeps every one, as
    // the slot format has always stored it.
    _eventEntity->AddEndingCharacter(character);
    _saveDataEntity->EndingCharacterList.push_back(character);
}

void EndingUseCase::PassChoice(CharacterEnum character) {
    // The scenario waits for the name: it is released with an empty one
    // rather than left waiting when the table has no row for the character.
    std::string name;
    try {
        name = _characterInfoRepository->CharacterName(character);
    } catch (const std::exception& error) {
        log::Warning("No name for the chosen ending character {}: {}", EnumName(character),
                     error.what());
    }
    // The number is passed on even when the name is missing. `TakeChoice` reads the number and not
    // the name, so a missing row costs the text but not the choice.
    _advDataController->SetEndingCharacterName(name, ToInt(character));
}

// Searches the members instead of casting, so a number without a member gives nullopt rather than
// an enum value nobody handles. The player is left out and also gives nullopt, as does a missing
// number.
std::optional<CharacterEnum> EndingUseCase::ChosenCharacter(std::optional<std::int32_t> number) {
    if (!number) {
        return std::nullopt;
    }
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        if (ToInt(member.value) == *number && member.value != CharacterEnum::Player) {
            return member.value;
        }
    }
    return std::nullopt;
}

void EndingUseCase::TakeChoice() {
    std::optional<std::int32_t> number;
    _advDataController->TryGetAdvParam(EndingCharacterParam, number);
    // Only after the read above, or the pick would be lost. Clearing it here keeps it from being
    // read again as the answer to a later selection.
    _advDataController->ResetEndingCharacterNumber();
    const std::optional<CharacterEnum> chosen = ChosenCharacter(number);
    // A missing number or 0 passes without a warning, as a selection that named nobody. Any other
    // number that fits no eligible character is logged, and nullopt goes to the entity.
    if (number && *number != 0 && !chosen) {
        log::Warning("The ending selection named character number {}, which is nobody; no "
                     "candidate remains",
                     *number);
    }
    _eventEntity->KeepOnlyEndingCharacter(chosen);
    // The saved candidates follow the choice, so a slot saved from now on and
    // loaded again cannot offer an ending that was not chosen.
    const auto& remaining = _eventEntity->EndingCharacter();
    // Filters by membership because the saved list may hold a character more than once: from A, B,
    // A with B chosen only B stays, and with A chosen both entries of A stay. It has to follow the
    // narrowing above, whose result it copies.
    std::erase_if(_saveDataEntity->EndingCharacterList,
                  [&remaining](CharacterEnum character) { return !remaining.contains(character); });
}

tasks::Task<> EndingUseCase::SelectEndingAsync(GameTime sleepLength) {
    const auto self = shared_from_this();
    SelectionProgress progress;
    // A catch block cannot contain `co_await`, so the error is kept here and the recovery is
    // awaited after the block. `progress` lives in this frame so that it can still be read once
    // the steps have ended by throwing.
    std::exception_ptr failure;
    try {
        co_await SelectionStepsAsync(sleepLength, progress);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await RecoverFailedSelectionAsync(sleepLength, progress);
        // The recovery puts play back in order but does not hide the failure: whoever runs the
        // flow still receives the first error.
        std::rethrow_exception(failure);
    }
}

tasks::Task<> EndingUseCase::SelectionStepsAsync(GameTime sleepLength,
                                                 SelectionProgress& progress) {
    // Play is paused since the player went to bed.
    co_await _transitEntity->TransitModeAsync(SceneName::PlayersRoom, SceneName::Event);
    progress.scenarioStarted = true;
    co_await _eventPresenter->PlayFromLabelAsync(EndingSelectLabel);
    // Must come before the clock moves below: the judge runs inside that change and has to find
    // the candidates already narrowed to the pick.
    TakeChoice();

    co_await _transitEntity->TransitModeAsync(SceneName::PlayersRoom, SceneName::Daily);
    progress.backInDaily = true;
    // The night passes as any other; the new time is a trigger of the judge,
    // which starts the chosen ending (or the one for nobody).
    _timeEntity->TimeIncrement(sleepLength);
    progress.nightPassed = true;
    // The amount is the maximum whatever the length of the sleep, unlike a recovery counted by the
    // hour.
    _hpEntity->Recover(Hp::MaxHp);
    // Both calls look at the base scene to learn whether an event has begun, so they are of use
    // only after the time change that may begin one.
    ResumeUnlessEventStarted();
    co_await RevealUnlessEventStartedAsync();
}

tasks::Task<> EndingUseCase::RevealUnlessEventStartedAsync() {
    const auto self = shared_from_this();
    // The scene is read afresh rather than handed over from the resume, so an event begun by a
    // handler of the resume signal counts as well. A running event has charge of the screen, and
    // revealing it here would interfere.
    if (_sceneEntity->BaseScene() == SceneName::Event) {
        co_return;
    }
    // No ending event could start at the new time (the tables offer none):
    // play has resumed, and the player must not be left in the dark.
    log::Warning("No ending started after the ending selection; play goes on");
    // `Fade::Out` is the direction that takes the darkness away, here and in the ending's steps.
    co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
}

// What is done depends on where the steps stopped. If the first transit failed, no event is ended,
// but the transit to daily mode and the night are made up for. If the scenario or the transit back
// failed, the event is ended and the pick cleared first. If the time change failed, only the night
// is made up for. After the night, just the resume and the reveal remain.
tasks::Task<> EndingUseCase::RecoverFailedSelectionAsync(GameTime sleepLength,
                                                         const SelectionProgress& progress) {
    const auto self = shared_from_this();
    log::Warning("The ending selection did not finish; the candidates stay as they were");
    if (progress.scenarioStarted && !progress.backInDaily) {
        // A selection scenario still waiting for its pick must not hold the
        // stage; nor may a pick made before the failure linger for a later read.
        _eventPresenter->EndEvent();
        _advDataController->ResetEndingCharacterNumber();
    }
    if (!progress.backInDaily) {
        try {
            co_await _transitEntity->TransitModeAsync(SceneName::PlayersRoom, SceneName::Daily);
        } catch (const std::exception& error) {
            // Without a daily scene there is nothing to resume into.
            log::Error("Going back to daily mode after a failed ending selection failed: {}",
                       error.what());
            // The clock stays where it is and play stays paused; the caller still rethrows the
            // error that led here.
            co_return;
        }
    }
    if (!progress.nightPassed) {
        _timeEntity->TimeIncrement(sleepLength);
        _hpEntity->Recover(Hp::MaxHp);
    }
    ResumeUnlessEventStarted();
    // Play has already resumed by now, so a failed reveal is only logged. Letting it out would
    // also replace the first error, which the caller has yet to rethrow.
    try {
        co_await RevealUnlessEventStartedAsync();
    } catch (const std::exception& error) {
        log::Warning("Revealing the screen after a failed ending selection failed: {}",
                     error.what());
    }
}

void EndingUseCase::ResumeUnlessEventStarted() {
    // The judge may have started the ending event inside the time change; that
    // event keeps play paused until it ends.
    if (_sceneEntity->BaseScene() == SceneName::Event) {
        return;
    }
    _signalBus->Fire<ResumeSignal>();
}

tasks::Task<> EndingUseCase::PlayEndingAsync(EventKey key) {
    const auto self = shared_from_this();
    // Read before the first wait, so the result screen shows when the ending began. If it began at
    // 21:58 and the credits ran for five minutes, the screen still says 21:58.
    const LocalDateTime began = _localClock->Now();
    // Both flags live in this frame and are set through references by the steps, so the recovery
    // can tell what was finished before the error.
    bool recorded = false;
    bool revealed = false;
    std::exception_ptr failure;
    try {
        co_await EndingStepsAsync(key, began, recorded, revealed);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await RecoverFailedEndingAsync(key, recorded, revealed);
        std::rethrow_exception(failure);
    }
}

tasks::Task<> EndingUseCase::EndingStepsAsync(EventKey key, LocalDateTime began, bool& recorded,
                                              bool& revealed) {
    // The fields go before the reveal, so the picture comes back without them.
    co_await _transitEntity->RemoveFieldsAsync();
    co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
    // Set only when the transition has ended; one that failed half-way is tried again by the
    // recovery.
    revealed = true;
    _audioEntity->PlayBgm(BgmTitle::EndCreditRoll);
    co_await _endingPresenter->PlayAsync();

    const std::string endingCharacter = CharacterNameOf(key);
    const std::string endingTitle = TitleOf(key);
    // The ending table comes with the master data, which is retried until it
    // arrives; the screen waits for it.
    const IEndingInfoRepository* endings = _endingInfoRepository.get();
    // The bare pointer stays valid through the wait: this object owns the repository, and the
    // `self` held by `PlayEndingAsync` keeps this object alive while it awaits these steps.
    auto endingsReady = [endings] { return endings->IsReady(); };
    co_await tasks::WaitUntil(_scheduler, endingsReady);

    std::string endingComment;
    // The defaults stand before the lookups so that a missing row does not stop the flow: the
    // result screen still comes up, with the human figure.
    EndingFigure endingFigure = EndingFigure::Human;
    try {
        endingComment = _endingInfoRepository->Comment(key);
        endingFigure = _endingInfoRepository->EndingFigure(key);
    } catch (const std::exception& error) {
        log::Warning("The ending table has no row for {}; the screen shows no comment: {}",
                     EnumName(key), error.what());
    }
    // Has to run before the screen is shown, because its answer becomes the mark for a new ending.
    // The flag right after it keeps the recovery from recording the same ending again, which
    // matters when `ShowAsync` is what fails.
    const bool isNew = _systemDataEntity->UpdateEndingList(key);
    recorded = true;

    // The return to the title is not part of this flow: `FinishObservable` starts it as a flow of
    // its own.
    co_await _endingPresenter->ShowAsync(endingCharacter, endingTitle, endingComment, endingFigure,
                                         FormatTimeText(began, _localize->IsJapanese()), isNew,
                                         EventTitlesByDay(), InterestRanks());
}

// An error before the reveal leads to all three steps: record, reveal, return to the title. An
// error in `ShowAsync` finds both flags set and goes straight to the title.
tasks::Task<> EndingUseCase::RecoverFailedEndingAsync(EventKey key, bool recorded,
                                                      bool revealed) {
    const auto self = shared_from_this();
    log::Warning("The ending {} could not be shown to its end; the game returns to the title",
                 EnumName(key));
    // The ending was reached: it counts as seen whatever the screens did.
    if (!recorded) {
        _systemDataEntity->UpdateEndingList(key);
    }
    if (!revealed) {
        // A failed reveal is only logged, because the return to the title below must still take
        // place.
        try {
            co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
        } catch (const std::exception& error) {
            log::Warning("Revealing the screen after a failed ending failed: {}", error.what());
        }
    }
    // Awaited directly, since a presenter that failed cannot be counted on to publish its finish.
    co_await ReturnToTitleAsync();
}

tasks::Task<> EndingUseCase::ReturnToTitleAsync() {
    // Held here as well because this coroutine is started in two ways, by the finish handler and
    // by the recovery of a failed ending.
    const auto self = shared_from_this();
    _playerPositionEntity->EnterRoom(SceneName::Common);
    co_await _transitEntity->ResetAsync();
}

std::string EndingUseCase::CharacterNameOf(EventKey key) const {
    const CharacterEnum character = EventKeyExtend::GetCharacter(key);
    // The player stands for an ending with no partner: the name is empty by intent, so there is no
    // lookup and no warning.
    if (character == CharacterEnum::Player) {
        return {};
    }
    try {
        return _characterInfoRepository->CharacterName(character);
    } catch (const std::exception& error) {
        log::Warning("No name for the ending's character {}: {}", EnumName(character),
                     error.what());
        return {};
    }
}

// Never lets a failed lookup through as a standard exception: the ending's own title becomes
// empty, and `EventTitlesByDay` drops the entry, so one missing row cannot stop the result screen.
std::string EndingUseCase::TitleOf(EventKey key) const {
    try {
        return _eventContentRepository->Title(key);
    } catch (const std::exception& error) {
        log::Warning("No title for event {}: {}", EnumName(key), error.what());
        return {};
    }
}

std::map<GameDate, std::vector<std::string>> EndingUseCase::EventTitlesByDay() const {
    std::map<GameDate, std::vector<std::string>> titles;
    for (const auto& [day, keys] : _eventEntity->EventMap()) {
        // The day is entered before its events are filtered, so a day with nothing but an ending,
        // or with untitled events only, still appears with an empty list. The reference stays
        // valid while the loop fills it.
        std::vector<std::string>& dayTitles = titles[day];
        for (const EventKey key : keys) {
            // The ending's title goes to the result screen as an argument of its own and is not
            // listed among the day's events.
            if (EventKeyExtend::IsEnding(key)) {
                continue;
            }
            std::string title = TitleOf(key);
            if (!title.empty()) {
                dayTitles.push_back(std::move(title));
            }
        }
    }
    return titles;
}

// The ranks leave without their characters, in the order the relationship map yields them, so a
// receiver can count or sort them but not tell whose they are.
std::vector<RelationshipRank> EndingUseCase::InterestRanks() const {
    std::vector<RelationshipRank> ranks;
    for (const auto& [character, interest] : _relationshipEntity->Map()) {
        if (character != CharacterEnum::Player) {
            ranks.push_back(interest.GetRelationshipRank());
        }
    }
    return ranks;
}

std::string EndingUseCase::FormatTimeText(LocalDateTime time, bool isJapanese) {
    const std::tm broken = ToTm(time);
    // `std::tm` counts years from 1900 and months from 0: tm_year 124 and tm_mon 2 on day 5 at
    // 9:07 become 2024-03-05 09:07. Padding with zeros keeps the text at one width.
    const int year = broken.tm_year + 1900;
    const int month = broken.tm_mon + 1;
    if (isJapanese) {
        return fmt::format("{:04}年{:02}月{:02}日 {:02}:{:02}", year, month, broken.tm_mday,
                           broken.tm_hour, broken.tm_min);
    }
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", year, month, broken.tm_mday,
                       broken.tm_hour, broken.tm_min);
}

}  // namespace vt
