#include "usecases/daily/SleepUseCase.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/Enumerations.hpp"
#include "domain/Hp.hpp"
#include "domain/IRandomSource.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/commands/ICommandSleep.hpp"
#include "usecases/ports/presenters/IChatPresenter.hpp"
#include "usecases/ports/presenters/IInformationUiPresenter.hpp"
#include "usecases/ports/presenters/IScenarioCameraPresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"
#include "usecases/ports/presenters/ISleepInterstitialAdsPresenter.hpp"
#include "usecases/RunLoggedAsync.hpp"

namespace vt {

namespace {

// The chat texts of the two ways of falling asleep without the bed.
constexpr const char* CollapseTexts = "Collapse";
constexpr const char* FallAsleepTexts = "FallAsleep";
// Sleep without a given length: until the morning.
constexpr GameTime NoLength{0, 0};

}  // namespace

// What a sleep has changed so far, for the way back when it fails.
struct SleepUseCase::SleepProgress {
    bool screenDark = false;
    bool hudHidden = false;
    // An event or the ending has taken the screen over: nothing to undo here.
    bool handedOver = false;
};

SleepUseCase::SleepUseCase(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<EventEntity> eventEntity,
    std::shared_ptr<HpEntity> hpEntity, std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<SceneEntity> sceneEntity, std::shared_ptr<TimeEntity> timeEntity,
    std::shared_ptr<TransitEntity> transitEntity, std::shared_ptr<const ICommandSleep> commandSleep,
    std::shared_ptr<IChatPresenter> chatPresenter,
    std::shared_ptr<IInformationUiPresenter> informationUiPresenter,
    std::shared_ptr<ISleepInterstitialAdsPresenter> sleepInterstitialAdsPresenter,
    std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
    std::shared_ptr<IScenarioCameraPresenter> scenarioCameraPresenter,
    std::shared_ptr<IRandomSource> random, tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _eventEntity(std::move(eventEntity)),
      _hpEntity(std::move(hpEntity)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _timeEntity(std::move(timeEntity)),
      _transitEntity(std::move(transitEntity)),
      _commandSleep(std::move(commandSleep)),
      _chatPresenter(std::move(chatPresenter)),
      _informationUiPresenter(std::move(informationUiPresenter)),
      _sleepInterstitialAdsPresenter(std::move(sleepInterstitialAdsPresenter)),
      _sceneTransitionPresenter(std::move(sceneTransitionPresenter)),
      _scenarioCameraPresenter(std::move(scenarioCameraPresenter)),
      _random(std::move(random)),
      _scheduler(scheduler) {
    if (!_signalBus || !_eventEntity || !_hpEntity || !_playerPositionEntity || !_sceneEntity ||
        !_timeEntity || !_transitEntity || !_commandSleep || !_chatPresenter ||
        !_informationUiPresenter || !_sleepInterstitialAdsPresenter || !_sceneTransitionPresenter ||
        !_scenarioCameraPresenter || !_random) {
        throw std::invalid_argument("SleepUseCase needs every collaborator");
    }
}

SleepUseCase::~SleepUseCase() = default;

void SleepUseCase::Initialize() {
    const std::weak_ptr<SleepUseCase> weak = weak_from_this();

    // Any collapse, even one the collapse trigger below ignores, ends the
    // chance of falling asleep for this daily scene.
    _hpEntity->CollapseObservable()
        .Subscribe([this] { _hasCollapsed = true; })
        .AddTo(_disposables);

    _hpEntity->CollapseObservable()
        .Where([this](const rx::Unit&) {
            return _sceneEntity->BaseScene() == SceneName::Daily && !IsPaused();
        })
        .First()
        .Subscribe([weak] {
            if (const auto self = weak.lock()) {
                self->RunDetached(self->CollapseAsync(), "The collapse");
            }
        })
        .AddTo(_disposables);

    // The clock as it stands is no change: only a later time can be past midnight.
    _timeEntity->TimeReactiveProperty()
        .AsObservable()
        .Skip(1)
        .Where([this](const GameTime& time) {
            return time < GameTime::InitialTime && _sceneEntity->BaseScene() == SceneName::Daily &&
                   !IsPaused() && !_hasCollapsed;
        })
        .First()
        .Subscribe([weak] {
            if (const auto self = weak.lock()) {
                self->RunDetached(self->FallAsleepAsync(), "Falling asleep");
            }
        })
        .AddTo(_disposables);

    _commandSleep->SleepObservable()
        .Subscribe([weak](const GameTime& length) {
            if (const auto self = weak.lock()) {
                self->RunDetached(self->SleepAsync(length, false), "The sleep command");
            }
        })
        .AddTo(_disposables);
}

bool SleepUseCase::IsPaused() const {
    return _timeEntity->IsPaused();
}

void SleepUseCase::Dispose() {
    _lifetime.Cancel();
    _disposables.Dispose();
}

void SleepUseCase::RunDetached(tasks::Task<> flow, const char* what) {
    RunLoggedAsync(shared_from_this(), std::move(flow), what).Forget();
}

bool SleepUseCase::IsYearEnd(GameDate date, GameTime time) {
    return (date == GameDate::Shiwasu && time >= GameTime::InitialTime) ||
           (date == GameDate::Mutsuki && time < GameTime::InitialTime);
}

GameTime SleepUseCase::SleepLength(GameTime gameTime, bool isCollapse, GameTime now,
                                   GameTime requiredForFullHp) {
    // The subtraction wraps: from 23:10 it is 6:50, from 02:00 it is 4:00.
    GameTime length = gameTime == NoLength ? GameTime::InitialTime - now : gameTime;
    if (isCollapse && length < requiredForFullHp) {
        length = requiredForFullHp;
    }
    return length;
}

tasks::Task<> SleepUseCase::CollapseAsync() {
    const auto self = shared_from_this();
    // The world stops at once; the collapse runs to its end even if the daily
    // scene goes meanwhile, because only the sleep resumes play again.
    _signalBus->Fire<PauseSignal>();
    co_await tasks::Delay(_scheduler, CollapseTextDelay);
    co_await ShowChatTextsAsync(CollapseTexts);
    co_await SleepAsync(NoLength, true);
}

tasks::Task<> SleepUseCase::FallAsleepAsync() {
    const auto self = shared_from_this();
    // Nothing has changed during the wait, so leaving the daily scene (or a
    // collapse) in it simply ends the falling asleep.
    co_await tasks::Delay(_scheduler, FallAsleepDelay, _lifetime.Token());
    if (_hasCollapsed) {
        co_return;
    }
    _signalBus->Fire<PauseSignal>();
    co_await ShowChatTextsAsync(FallAsleepTexts);
    co_await SleepAsync(NoLength, false);
}

tasks::Task<> SleepUseCase::ShowChatTextsAsync(const char* key) {
    // The texts only tell the player what happens; play is paused already, so
    // the sleep must follow even when they cannot be shown.
    try {
        co_await _chatPresenter->DisplayTextsAsync(key);
    } catch (const std::exception& error) {
        log::Warning("The chat texts \"{}\" could not be shown; the player sleeps anyway: {}", key,
                     error.what());
    }
}

bool SleepUseCase::DrawsSleepAd() {
    return _random->Range(0, SleepAdDraws) < SleepAdChances;
}

tasks::Task<> SleepUseCase::SleepAsync(GameTime gameTime, bool isCollapse) {
    const auto self = shared_from_this();
    SleepProgress progress;
    std::exception_ptr failure;
    try {
        co_await SleepStepsAsync(gameTime, isCollapse, progress);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await RecoverFailedSleepAsync(progress);
        std::rethrow_exception(failure);
    }
}

tasks::Task<> SleepUseCase::SleepStepsAsync(GameTime gameTime, bool isCollapse,
                                            SleepProgress& progress) {
    log::Info("The player {} on day {} at {} with {} HP",
              isCollapse ? "collapses" : gameTime == NoLength ? "goes to sleep" : "naps",
              _timeEntity->DateReactiveProperty().Value().MonthValue() + 1,
              _timeEntity->TimeReactiveProperty().Value().ToString(), _hpEntity->Value().GetIntValue());
    // Going to bed at 06:00 sharp sleeps until the next morning, not no time.
    if (_timeEntity->TimeReactiveProperty().Value() == GameTime::InitialTime) {
        _timeEntity->TimeIncrement(1);
    }

    progress.screenDark = true;
    co_await _sceneTransitionPresenter->TransitionAsync(Fade::In);
    progress.hudHidden = true;
    _informationUiPresenter->Hide();
    co_await _scenarioCameraPresenter->TransitionSpriteCameraAsync(Fade::Out, CameraFadeSeconds);
    _signalBus->Fire<PauseSignal>();

    if (DrawsSleepAd()) {
        // The advert is a bonus of the night: one that fails does not wake the player.
        try {
            co_await _sleepInterstitialAdsPresenter->ShowAdAsync();
        } catch (const std::exception& error) {
            log::Warning("The advert after sleeping failed; the night goes on: {}", error.what());
        }
    }

    const GameTime now = _timeEntity->TimeReactiveProperty().Value();
    const GameTime length =
        SleepLength(gameTime, isCollapse, now, _hpEntity->GetRequiredSleepTimeForRecoverMax());
    _sceneEntity->ChangeFieldScene(SceneName::PlayersRoom);
    _playerPositionEntity->EnterRoom(SceneName::PlayersRoom);

    // The last night of the year: the ending takes the dark screen over.
    if (IsYearEnd(_timeEntity->DateReactiveProperty().Value(), now)) {
        const bool selects = _eventEntity->EndingCharacter().size() > 1;
        ExecuteEnding(GameTime::InitialTime - now);
        if (selects || _sceneEntity->BaseScene() == SceneName::Event) {
            progress.handedOver = true;
            co_return;
        }
        // No ending event could start at the new time (the tables offer none):
        // play has resumed, and the player must not be left in the dark.
        log::Warning("No ending started at the end of the year; play goes on");
        _informationUiPresenter->Show();
        progress.hudHidden = false;
        co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
        progress.screenDark = false;
        _chatPresenter->EndScenario();
        co_return;
    }

    _timeEntity->TimeIncrement(length);
    co_await tasks::EndOfFrame(_scheduler);

    // The new time started a story event: the event runner has the screen now.
    if (_sceneEntity->BaseScene() == SceneName::Event) {
        progress.handedOver = true;
        _hpEntity->Recover(length);
        co_return;
    }

    // A night's sleep wakes in a freshly loaded bedroom; a nap stays where it is.
    if (gameTime == NoLength) {
        co_await _transitEntity->TransitModeAsync(SceneName::PlayersRoom,
                                                  _sceneEntity->BaseScene());
    }
    _playerPositionEntity->GetUp();

    // The clock's advance has drained its whole tens of minutes already; the
    // recovery comes after it.
    if (isCollapse) {
        _hpEntity->Recover(Hp::MaxHp);
    } else if (gameTime != NoLength) {
        _hpEntity->Recover(Hp(gameTime.HourValue() * RecoveryPerGivenHour));
    } else {
        _hpEntity->Recover(length);
    }

    log::Info("The player wakes on day {} at {} with {} HP",
              _timeEntity->DateReactiveProperty().Value().MonthValue() + 1,
              _timeEntity->TimeReactiveProperty().Value().ToString(), _hpEntity->Value().GetIntValue());
    _informationUiPresenter->Show();
    progress.hudHidden = false;
    co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
    progress.screenDark = false;
    _chatPresenter->EndScenario();
    _signalBus->Fire<ResumeSignal>();
}

tasks::Task<> SleepUseCase::RecoverFailedSleepAsync(const SleepProgress& progress) {
    const auto self = shared_from_this();
    if (progress.handedOver) {
        co_return;
    }
    log::Warning("A sleep did not finish; the screen is revealed and play goes on");
    if (progress.hudHidden) {
        _informationUiPresenter->Show();
    }
    if (progress.screenDark) {
        try {
            co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
        } catch (const std::exception& error) {
            log::Warning("Revealing the screen after a failed sleep failed: {}", error.what());
        }
    }
    _chatPresenter->EndScenario();
    ResumeUnlessEventStarted();
}

void SleepUseCase::ExecuteEnding(GameTime sleepTime) {
    if (_eventEntity->EndingCharacter().size() > 1) {
        // The ending selection moves the clock and resumes play itself.
        _eventEntity->SelectEnding(sleepTime);
        return;
    }
    // The time change is a trigger of the judge, which starts the ending event
    // of the one candidate (or the one for none) inside this call.
    _timeEntity->TimeIncrement(sleepTime);
    ResumeUnlessEventStarted();
}

void SleepUseCase::ResumeUnlessEventStarted() {
    if (_sceneEntity->BaseScene() == SceneName::Event) {
        return;
    }
    _signalBus->Fire<ResumeSignal>();
}

}  // namespace vt
