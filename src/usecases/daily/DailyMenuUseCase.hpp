#pragma once
// The menus around the room in free play: the side menu (save, load,
// settings, the character list of events within reach, back to the title),
// the calendar of the year's events and the tutorial. Play pauses while any
// of them is open (checked once per frame), and the side menu shows the pause
// of the whole game, whoever caused it. During the afternoon of the first day
// the time-skip button is hidden, so the opening's evening cannot be skipped.
//
// A character list or a return to the title that fails is logged; nothing
// leaves a button's handler.
//
// Built with the `Daily` base scene and rebuilt at every transit. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "domain/GameTime.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace di {
class SignalBus;
}

class EventEntity;
class PlayerPositionEntity;
class RelationshipEntity;
class SaveDataEntity;
class TimeEntity;
class TransitEntity;
class ICalendarPresenter;
class ICharacterListPresenter;
class IEventContentRepository;
class ILoadPresenter;
class ISavePresenter;
class ISettingPresenter;
class ISideMenuPresenter;
class ITriggerPresenter;
class ITutorialPresenter;

class DailyMenuUseCase final : public di::IInitializable,
                               public di::IDisposable,
                               public std::enable_shared_from_this<DailyMenuUseCase> {
public:
    // The first day's window without the time-skip button: after the first
    // bound, up to and including the second.
    static constexpr GameTime SkipHiddenAfter{15, 45};
    static constexpr GameTime SkipHiddenUntil{17, 15};

    // The collaborators in the order the game binds them, then the frame loop
    // the open-menu test runs on (it must outlive the instance).
    DailyMenuUseCase(std::shared_ptr<di::SignalBus> signalBus,
                     std::shared_ptr<EventEntity> eventEntity,
                     std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                     std::shared_ptr<RelationshipEntity> relationshipEntity,
                     std::shared_ptr<SaveDataEntity> saveDataEntity,
                     std::shared_ptr<TimeEntity> timeEntity,
                     std::shared_ptr<TransitEntity> transitEntity,
                     std::shared_ptr<ICalendarPresenter> calendarPresenter,
                     std::shared_ptr<ICharacterListPresenter> characterListPresenter,
                     std::shared_ptr<IEventContentRepository> eventContentRepository,
                     std::shared_ptr<ILoadPresenter> loadPresenter,
                     std::shared_ptr<ISavePresenter> savePresenter,
                     std::shared_ptr<ISettingPresenter> settingPresenter,
                     std::shared_ptr<ISideMenuPresenter> sideMenuPresenter,
                     std::shared_ptr<ITriggerPresenter> triggerPresenter,
                     std::shared_ptr<ITutorialPresenter> tutorialPresenter,
                     tasks::FrameScheduler& scheduler);
    DailyMenuUseCase(const DailyMenuUseCase&) = delete;
    DailyMenuUseCase& operator=(const DailyMenuUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Whether some menu is open now.
    bool IsOpenMenus() const { return _isOpenMenus; }

private:
    tasks::Task<> ShowCharacterListAsync();
    tasks::Task<> ReturnToTitleAsync();
    void ConstructCalendar();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<RelationshipEntity> _relationshipEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<TransitEntity> _transitEntity;
    std::shared_ptr<ICalendarPresenter> _calendarPresenter;
    std::shared_ptr<ICharacterListPresenter> _characterListPresenter;
    std::shared_ptr<IEventContentRepository> _eventContentRepository;
    std::shared_ptr<ILoadPresenter> _loadPresenter;
    std::shared_ptr<ISavePresenter> _savePresenter;
    std::shared_ptr<ISettingPresenter> _settingPresenter;
    std::shared_ptr<ISideMenuPresenter> _sideMenuPresenter;
    std::shared_ptr<ITriggerPresenter> _triggerPresenter;
    std::shared_ptr<ITutorialPresenter> _tutorialPresenter;
    tasks::FrameScheduler& _scheduler;

    bool _isOpenMenus = false;
    bool _isSideMenuOpen = false;
    bool _isCalendarOpen = false;
    rx::CompositeDisposable _signalDisposables;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
