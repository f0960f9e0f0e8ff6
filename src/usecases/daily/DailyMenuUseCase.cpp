/*
 * Connects the menu presenters to each other and to the game's pause. The open states of the side
 * menu, the calendar and the tutorial are folded into one flag; a per-frame poll of that flag
 * fires the pause and resume signals, and the side menu learns of a pause from the signal bus, not
 * from the flag. Buttons either open another presenter directly or start a detached coroutine
 * through RunLoggedAsync. The calendar's content is gathered once, during Initialize.
 */
#include "usecases/daily/DailyMenuUseCase.hpp"

#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "di/SignalBus.hpp"
#include "domain/EventKey.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/GameDate.hpp"
#include "domain/Interest.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/PropKey.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "log/Log.hpp"
#include "rx/OperatorsTime.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/presenters/ICalendarPresenter.hpp"
#include "usecases/ports/presenters/ICharacterListPresenter.hpp"
#include "usecases/ports/presenters/ILoadPresenter.hpp"
#include "usecases/ports/presenters/ISavePresenter.hpp"
#include "usecases/ports/presenters/ISettingPresenter.hpp"
#include "usecases/ports/presenters/ISideMenuPresenter.hpp"
#include "usecases/ports/presenters/ITriggerPresenter.hpp"
#include "usecases/ports/presenters/ITutorialPresenter.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/RunLoggedAsync.hpp"

namespace vt {

DailyMenuUseCase::DailyMenuUseCase(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<EventEntity> eventEntity,
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<RelationshipEntity> relationshipEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<TimeEntity> timeEntity,
    std::shared_ptr<TransitEntity> transitEntity,
    std::shared_ptr<ICalendarPresenter> calendarPresenter,
    std::shared_ptr<ICharacterListPresenter> characterListPresenter,
    std::shared_ptr<IEventContentRepository> eventContentRepository,
    std::shared_ptr<ILoadPresenter> loadPresenter, std::shared_ptr<ISavePresenter> savePresenter,
    std::shared_ptr<ISettingPresenter> settingPresenter,
    std::shared_ptr<ISideMenuPresenter> sideMenuPresenter,
    std::shared_ptr<ITriggerPresenter> triggerPresenter,
    std::shared_ptr<ITutorialPresenter> tutorialPresenter, tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _eventEntity(std::move(eventEntity)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _relationshipEntity(std::move(relationshipEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _timeEntity(std::move(timeEntity)),
      _transitEntity(std::move(transitEntity)),
      _calendarPresenter(std::move(calendarPresenter)),
      _characterListPresenter(std::move(characterListPresenter)),
      _eventContentRepository(std::move(eventContentRepository)),
      _loadPresenter(std::move(loadPresenter)),
      _savePresenter(std::move(savePresenter)),
      _settingPresenter(std::move(settingPresenter)),
      _sideMenuPresenter(std::move(sideMenuPresenter)),
      _triggerPresenter(std::move(triggerPresenter)),
      _tutorialPresenter(std::move(tutorialPresenter)),
      _scheduler(scheduler) {
    // Checked once here, so the handlers below can use every collaborator without a null test.
    if (!_signalBus || !_eventEntity || !_playerPositionEntity || !_relationshipEntity ||
        !_saveDataEntity || !_timeEntity || !_transitEntity || !_calendarPresenter ||
        !_characterListPresenter || !_eventContentRepository || !_loadPresenter ||
        !_savePresenter || !_settingPresenter || !_sideMenuPresenter || !_triggerPresenter ||
        !_tutorialPresenter) {
        throw std::invalid_argument("DailyMenuUseCase needs every collaborator");
    }
}

void DailyMenuUseCase::Initialize() {
    _sideMenuPresenter->Construct(_saveDataEntity->PlayersNameString, "");

    _sideMenuPresenter->IsOpenObservable()
        .Subscribe([this](const bool& open) {
            // Each of these two menus keeps its own flag, so closing one does not hide that the
            // other is open. With both open, closing the side menu gives true || false: the
            // combined flag stays true and play stays paused.
            _isSideMenuOpen = open;
            _isOpenMenus = _isCalendarOpen || open;
        })
        .AddTo(_disposables);
    _calendarPresenter->IsOpenObservable()
        .Subscribe([this](const bool& open) {
            // Mirrors the side menu's handler: its own flag is stored, then combined with the
            // other's last known state.
            _isCalendarOpen = open;
            _isOpenMenus = _isSideMenuOpen || open;
        })
        .AddTo(_disposables);
    // The tutorial's state replaces whatever the other two set.
    _tutorialPresenter->IsOpenObservable()
        .Subscribe([this](const bool& open) { _isOpenMenus = open; })
        .AddTo(_disposables);

    // Polling compares the flag between frames, so one menu closing and another opening within a
    // frame fires neither signal. The initial value is skipped because its false would fire a
    // resume at start-up and could end a pause that someone else holds. The weak pointer keeps the
    // poll from owning the instance.
    rx::EveryValueChanged(
        weak_from_this(), [](DailyMenuUseCase& self) { return self._isOpenMenus; }, _scheduler,
        rx::FirstValue::Skip)
        .Subscribe([this](const bool& open) {
            if (open) {
                _signalBus->Fire<PauseSignal>();
            } else {
                _signalBus->Fire<ResumeSignal>();
            }
        })
        .AddTo(_disposables);

    // Listens to the bus and not to the flag, so a pause fired elsewhere, such as by a chat, shows
    // in the side menu too.
    _signalBus
        ->Subscribe<PauseSignal>([this](const PauseSignal&) { _sideMenuPresenter->SetPause(true); })
        .AddTo(_signalDisposables);
    _signalBus
        ->Subscribe<ResumeSignal>(
            [this](const ResumeSignal&) { _sideMenuPresenter->SetPause(false); })
        .AddTo(_signalDisposables);

    _sideMenuPresenter->SaveObservable()
        .Subscribe([this](const rx::Unit&) { _savePresenter->Open(); })
        .AddTo(_disposables);
    _sideMenuPresenter->LoadObservable()
        .Subscribe([this](const rx::Unit&) { _loadPresenter->Open(); })
        .AddTo(_disposables);
    _sideMenuPresenter->SettingObservable()
        .Subscribe([this](const rx::Unit&) { _settingPresenter->Open(); })
        .AddTo(_disposables);
    // The two handlers that start coroutines need shared ownership to hand on. Capturing a
    // shared_ptr instead would make a cycle, since the instance owns these subscriptions through
    // `_disposables`.
    const std::weak_ptr<DailyMenuUseCase> weak = weak_from_this();
    _sideMenuPresenter->EventObservable()
        .Subscribe([weak](const rx::Unit&) {
            if (const auto self = weak.lock()) {
                // ShowCharacterListAsync itself holds only `this`. Passing `self` as the owner
                // keeps the instance alive after this handler has returned and its local pointer
                // is gone.
                RunLoggedAsync(self, self->ShowCharacterListAsync(), "The character list").Forget();
            }
        })
        .AddTo(_disposables);
    _sideMenuPresenter->TitleObservable()
        .Subscribe([weak](const rx::Unit&) {
            if (const auto self = weak.lock()) {
                // The reset unloads the base scene these rules were built with, so the owner
                // reference matters most here: the flow must survive the loss of its other owners.
                RunLoggedAsync(self, self->ReturnToTitleAsync(), "The return to the title")
                    .Forget();
            }
        })
        .AddTo(_disposables);

    // The same tap also reaches the inspection rules, paused or not.
    _triggerPresenter->TouchedPropObservable()
        .Subscribe([this](const PropKey& prop) {
            // Only these two props open a menu; a tap on another prop does nothing here.
            if (prop == PropKey::PlayersRoomBookShelf) {
                _tutorialPresenter->ShowTutorial();
            } else if (prop == PropKey::Calendar) {
                _calendarPresenter->ShowCalendar();
            }
        })
        .AddTo(_disposables);

    // The single call: later changes to the event map or the month reach the calendar when the
    // rules are next built.
    ConstructCalendar();

    _timeEntity->TimeReactiveProperty()
        .AsObservable()
        .Subscribe([this](const GameTime& time) {
            // The date is read afresh at each change of the clock. The lower bound is excluded and
            // the upper one included: on Mutsuki 15:45 does not hide the button, 15:46 and 17:15
            // do, and 17:16 no longer matches.
            if (_timeEntity->DateReactiveProperty().Value() == GameDate::Mutsuki &&
                time > SkipHiddenAfter && time <= SkipHiddenUntil) {
                _sideMenuPresenter->HideSkipButton(true);
            }
        })
        .AddTo(_disposables);
}

void DailyMenuUseCase::Dispose() {
    // The bus handlers go first, so a pause or resume fired during the rest of the teardown no
    // longer reaches the side menu.
    _signalDisposables.Dispose();
    _disposables.Dispose();
}

void DailyMenuUseCase::ConstructCalendar() {
    std::map<GameDate, std::vector<std::pair<EventKey, std::string>>> days;
    for (const auto& [day, keys] : _eventEntity->EventMap()) {
        // Creates the day's entry before any title is read, so a day whose events are all left out
        // is still passed on, with an empty list.
        auto& entries = days[day];
        for (const EventKey key : keys) {
            std::string title;
            try {
                // Caught per event, so one unreadable title costs one entry and not the whole
                // calendar. A day with three keys, where one lookup throws and one title is empty,
                // ends up with one entry.
                title = _eventContentRepository->Title(key);
            } catch (const std::exception& error) {
                log::Warning("The calendar leaves out {}: {}", EnumName(key), error.what());
                continue;
            }
            // An event with an empty title is left out without a warning, unlike a failed lookup.
            if (!title.empty()) {
                entries.emplace_back(key, std::move(title));
            }
        }
    }
    _calendarPresenter->Construct(days, _saveDataEntity->Month);
}

tasks::Task<> DailyMenuUseCase::ShowCharacterListAsync() {
    // The judge refills the reachable set before this returns.
    _eventEntity->RefreshReachable();
    // A set, because several reachable events can belong to the same character, who is to be
    // listed once.
    std::set<CharacterEnum> owners;
    for (const EventKey key : _eventEntity->ReachableEvents()) {
        owners.insert(EventKeyExtend::GetCharacter(key));
    }
    std::map<CharacterEnum, engine::Color> colors;
    for (const auto& [character, interest] : _relationshipEntity->Map()) {
        // The list is the overlap of both sources. If the reachable events belong to characters 1,
        // 1 and 2, and the relationships cover 1 and 3, only 1 is shown, coloured by relationship
        // rank.
        if (owners.count(character) != 0) {
            colors.emplace(character,
                           Interest::GetColorFromRelationship(interest.GetRelationshipRank()));
        }
    }
    co_await _characterListPresenter->OpenAsync(std::move(colors));
}

tasks::Task<> DailyMenuUseCase::ReturnToTitleAsync() {
    // Comes before the reset, which announces itself once the rooms are unloaded. `Common` is
    // never unloaded, so the player's position is moved off the room before that room goes.
    _playerPositionEntity->EnterRoom(SceneName::Common);
    co_await _transitEntity->ResetAsync();
}

}  // namespace vt
