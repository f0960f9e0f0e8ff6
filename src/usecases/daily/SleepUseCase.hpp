#pragma once
// The end of the player's day. The player goes to sleep in three ways: by the
// scenario's sleep command (the bed; with or without a length), by staying up
// past midnight (falling asleep), or by collapsing when HP reaches 0. Sleeping
// darkens the screen and hides the HUD, may show the night's advert, moves the
// player to bed in `PlayersRoom`, advances the clock, restores HP and wakes
// the player: at 06:00 after a night without a given length (the bedroom and
// the daily scene are loaded afresh), or when the given length is over. On the
// last night of the year it hands over to the ending instead (should the
// tables start no ending then, play goes on in the new year with the screen
// and the HUD back).
//
// The collapse and the falling-asleep triggers fire at most once in the life of
// the use case; the instance the next transit builds arms them again. Both are
// ignored while play is paused (a menu, a chat, a sleep under way) or outside
// daily mode. Whether play is paused is the clock's own state, which lives for
// the whole run: an instance built while play is paused (the bedroom reloaded
// in the middle of a sleep) must not take play for running, or a second sleep
// could start on top of the first. A collapse before falling asleep has begun
// cancels falling asleep.
//
// A sleep runs detached and is not tied to the use case's life: the reload of
// the bedroom disposes this instance (a new one comes with the new daily
// scene) and the sleep goes on to its end, holding what it touches. A sleep
// that fails part-way undoes what it had changed on the way (the HUD shown
// again, the screen revealed, the chat view closed, play resumed), unless an
// event or the ending has already taken the screen over.
//
// Built with the `Daily` base scene and rebuilt at every transit. Main thread only.

#include <cstdint>
#include <memory>

#include "di/Lifecycle.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace di {
class SignalBus;
}

class EventEntity;
class HpEntity;
class PlayerPositionEntity;
class SceneEntity;
class TimeEntity;
class TransitEntity;
class ICommandSleep;
class IChatPresenter;
class IInformationUiPresenter;
class ISleepInterstitialAdsPresenter;
class ISceneTransitionPresenter;
class IScenarioCameraPresenter;
class IRandomSource;

class SleepUseCase final : public di::IInitializable,
                           public di::IDisposable,
                           public std::enable_shared_from_this<SleepUseCase> {
public:
    // How long after the collapse its chat text comes, and how long after
    // midnight the player falls asleep.
    static constexpr tasks::Duration CollapseTextDelay = std::chrono::milliseconds(50);
    static constexpr tasks::Duration FallAsleepDelay = std::chrono::milliseconds(100);
    // The scenario camera's fade once the screen is dark, in seconds.
    static constexpr float CameraFadeSeconds = 1.0f;
    // Of ten draws, this many show the advert after sleeping.
    static constexpr std::int32_t SleepAdChances = 3;
    static constexpr std::int32_t SleepAdDraws = 10;
    // HP restored per whole hour of a sleep of a given length (a nap in bed
    // rests better than the night's 10 per hour).
    static constexpr std::int32_t RecoveryPerGivenHour = 16;

    // The collaborators in the order the game binds them, then the chance of
    // the advert and the frame loop the waits run on (both must outlive every
    // sleep, that is, live for the whole run).
    SleepUseCase(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<EventEntity> eventEntity,
                 std::shared_ptr<HpEntity> hpEntity,
                 std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                 std::shared_ptr<SceneEntity> sceneEntity, std::shared_ptr<TimeEntity> timeEntity,
                 std::shared_ptr<TransitEntity> transitEntity,
                 std::shared_ptr<const ICommandSleep> commandSleep,
                 std::shared_ptr<IChatPresenter> chatPresenter,
                 std::shared_ptr<IInformationUiPresenter> informationUiPresenter,
                 std::shared_ptr<ISleepInterstitialAdsPresenter> sleepInterstitialAdsPresenter,
                 std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
                 std::shared_ptr<IScenarioCameraPresenter> scenarioCameraPresenter,
                 std::shared_ptr<IRandomSource> random, tasks::FrameScheduler& scheduler);
    SleepUseCase(const SleepUseCase&) = delete;
    SleepUseCase& operator=(const SleepUseCase&) = delete;
    ~SleepUseCase() override;

    // Arms the three triggers and the paused flag. The use case must be owned
    // by a shared_ptr.
    void Initialize() override;
    // Releases every subscription and ends a falling asleep still waiting its
    // 100 ms; a sleep under way runs to its end.
    void Dispose() override;

    // Sleeps for `gameTime`, or until 06:00 when it is 00:00; a collapse sleeps
    // at least as long as full HP needs.
    tasks::Task<> SleepAsync(GameTime gameTime, bool isCollapse);
    // The year is over: the ending selection when more than one character
    // qualifies, else the clock moves on by `sleepTime` and the event judge
    // starts the ending event.
    void ExecuteEnding(GameTime sleepTime);

    // Whether going to sleep at `time` on `date` ends the year: the night of
    // Shiwasu, before or after midnight.
    static bool IsYearEnd(GameDate date, GameTime time);
    // How long a sleep lasts, begun at `now`: the given length, or until 06:00
    // without one; a collapse lasts at least `requiredForFullHp`.
    static GameTime SleepLength(GameTime gameTime, bool isCollapse, GameTime now,
                                GameTime requiredForFullHp);

    bool IsPaused() const;

private:
    struct SleepProgress;

    tasks::Task<> CollapseAsync();
    tasks::Task<> FallAsleepAsync();
    tasks::Task<> SleepStepsAsync(GameTime gameTime, bool isCollapse, SleepProgress& progress);
    tasks::Task<> RecoverFailedSleepAsync(const SleepProgress& progress);
    tasks::Task<> ShowChatTextsAsync(const char* key);
    // Resumes play unless a story event has started meanwhile: the event then
    // keeps play paused until it ends.
    void ResumeUnlessEventStarted();
    bool DrawsSleepAd();
    void RunDetached(tasks::Task<> flow, const char* what);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<SceneEntity> _sceneEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<TransitEntity> _transitEntity;
    std::shared_ptr<const ICommandSleep> _commandSleep;
    std::shared_ptr<IChatPresenter> _chatPresenter;
    std::shared_ptr<IInformationUiPresenter> _informationUiPresenter;
    std::shared_ptr<ISleepInterstitialAdsPresenter> _sleepInterstitialAdsPresenter;
    std::shared_ptr<ISceneTransitionPresenter> _sceneTransitionPresenter;
    std::shared_ptr<IScenarioCameraPresenter> _scenarioCameraPresenter;
    std::shared_ptr<IRandomSource> _random;
    tasks::FrameScheduler& _scheduler;

    // A collapse was heard: falling asleep is off for the life of the use case.
    bool _hasCollapsed = false;
    // Cancelled by Dispose: ends a falling asleep still in its first 100 ms.
    tasks::CancellationTokenSource _lifetime;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
