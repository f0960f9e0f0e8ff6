/*
 * Runs the start-up fetch as a detached coroutine and leaves the rest of the run to two
 * subscriptions. StartAsync passes the first-start network check, subscribes to the data and
 * failure streams of the game data repository, and only then fetches. Published data goes through
 * SetData to the table repositories; a failure goes to ScheduleRetry, whose timer starts a fetch
 * that reports through the same streams. _isRetryPending holds overlapping failures down to one
 * timer.
 */
#include "usecases/system/TransactUseCase.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"
#include "rx/OperatorsTime.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/controllers/IDownloadCheckController.hpp"
#include "usecases/ports/controllers/INetworkErrorController.hpp"
#include "usecases/ports/repositories/ICharacterInfoRepository.hpp"
#include "usecases/ports/repositories/ICloudLoginRepository.hpp"
#include "usecases/ports/repositories/IEndingInfoRepository.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/ports/repositories/IGameDataRepository.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"
#include "usecases/ports/system/INetworkReachability.hpp"

namespace vt {

TransactUseCase::TransactUseCase(
    std::shared_ptr<INetworkErrorController> networkErrorController,
    std::shared_ptr<IDownloadCheckController> downloadCheckController,
    std::shared_ptr<ICharacterInfoRepository> characterInfoRepository,
    std::shared_ptr<ICloudLoginRepository> cloudLoginRepository,
    std::shared_ptr<IEndingInfoRepository> endingInfoRepository,
    std::shared_ptr<IEventConditionRepository> eventConditionRepository,
    std::shared_ptr<IEventContentRepository> eventContentRepository,
    std::shared_ptr<IGameDataRepository> gameDataRepository,
    std::shared_ptr<IPositionRepository> positionRepository,
    std::shared_ptr<INetworkReachability> networkReachability, tasks::FrameScheduler& scheduler)
    : _networkErrorController(std::move(networkErrorController)),
      _downloadCheckController(std::move(downloadCheckController)),
      _characterInfoRepository(std::move(characterInfoRepository)),
      _cloudLoginRepository(std::move(cloudLoginRepository)),
      _endingInfoRepository(std::move(endingInfoRepository)),
      _eventConditionRepository(std::move(eventConditionRepository)),
      _eventContentRepository(std::move(eventContentRepository)),
      _gameDataRepository(std::move(gameDataRepository)),
      _positionRepository(std::move(positionRepository)),
      _networkReachability(std::move(networkReachability)),
      _scheduler(scheduler) {}

void TransactUseCase::Initialize() {
    // The coroutine takes the pointer by value, so its frame owns the use case across each
    // suspension; shared_from_this throws std::bad_weak_ptr if no shared_ptr owns it.
    StartAsync(shared_from_this()).Forget();
}

// The streams go first: once _disposable is disposed, ScheduleRetry refuses to arm a new timer.
// The flag is reset by hand because the dropped timer can no longer clear it.
void TransactUseCase::Dispose() {
    _disposable.Dispose();
    _retry.Dispose();
    _isRetryPending = false;
    _lifetime.Dispose();
}

tasks::Task<> TransactUseCase::StartAsync(std::shared_ptr<TransactUseCase> self) {
    const tasks::CancellationToken token = self->_lifetime.Token();
    try {
        // Only a first start checks the network: a later one has the tables
        // cached and plays on with them while the fetch is retried.
        while (co_await self->_cloudLoginRepository->IsFirstTimeAsync()) {
            const NetworkReachability reachability = self->_networkReachability->Reachability();
            if (reachability == NetworkReachability::NotReachable) {
                // Asked again after the tap: once a login of this run has stored
                // the device id, this is no first start any more.
                co_await self->_networkErrorController->WaitClickAsync();
                // Lets the frame end before the check runs again, and passes the token, which the
                // popup's own wait does not take.
                co_await tasks::EndOfFrame(self->_scheduler, token);
                continue;
            }
            if (reachability == NetworkReachability::CarrierDataNetwork) {
                co_await self->_downloadCheckController->WaitClickAsync();
                co_await tasks::EndOfFrame(self->_scheduler, token);
            } else if (reachability != NetworkReachability::LocalAreaNetwork) {
                // A value outside the three known ones ends in the handler below: it is logged,
                // and neither the subscriptions nor a fetch follow.
                throw std::out_of_range("network reachability " +
                                        std::to_string(ToInt(reachability)));
            }
            break;
        }
        // The first-start query and the popup waits take no token, so a disposal during them is
        // noticed here, before the streams are subscribed and the fetch begins.
        token.ThrowIfCancellationRequested();

        const std::weak_ptr<TransactUseCase> weak = self;
        // Both subscriptions come before the fetch, so that what it publishes or signals finds a
        // listener. They hold the use case weakly, since it owns the repository whose streams call
        // them.
        self->_gameDataRepository->DataObservable()
            .Subscribe([weak](const MasterData& data) {
                if (const auto owner = weak.lock()) {
                    owner->SetData(data);
                }
            })
            .AddTo(self->_disposable);
        self->_gameDataRepository->FailedObservable()
            .Subscribe([weak] {
                if (const auto owner = weak.lock()) {
                    owner->ScheduleRetry();
                }
            })
            .AddTo(self->_disposable);

        co_await self->_gameDataRepository->FetchDataAsync();
    } catch (const tasks::OperationCanceledException&) {
        log::Info("Master-data fetch ended before it started");
    } catch (const std::exception& error) {
        log::Error("Master-data fetch stopped: {}", error.what());
    }
}

// Static and given only the repository, so a retry under way does not prolong the life of the use
// case.
tasks::Task<> TransactUseCase::FetchAsync(std::shared_ptr<IGameDataRepository> repository) {
    co_await repository->FetchDataAsync();
}

// Nothing is caught between the calls: if the third one throws, the first two repositories have
// already been given the new tables and the last two are not called.
void TransactUseCase::SetData(const MasterData& data) {
    _characterInfoRepository->SetData(data);
    _endingInfoRepository->SetData(data);
    _eventContentRepository->SetData(data);
    _eventConditionRepository->SetData(data);
    _positionRepository->SetData(data);
}

// Failures at 0 s and 1 s give one fetch at 5 s: the second finds the flag set and returns without
// moving the timer.
void TransactUseCase::ScheduleRetry() {
    if (_isRetryPending || _disposable.IsDisposed()) {
        return;
    }
    _isRetryPending = true;
    // The flag clears before the fetch starts, so a failure of the retried
    // fetch schedules the next retry.
    _retry = rx::Timer(RetryDelay, _scheduler).Subscribe([weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            self->_isRetryPending = false;
            FetchAsync(self->_gameDataRepository).Forget();
        }
    });
}

}  // namespace vt
