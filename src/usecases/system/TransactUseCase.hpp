#pragma once
// Gets the designer tables into the game at the start of every run and keeps
// trying until they come.
//
// On a first start the network is checked first: offline, the player taps
// retry on the network-error popup and the check runs again; on mobile data
// the player acknowledges the download prompt; on a local network the fetch
// starts at once. Every dictionary of tables that a fetch publishes (from the
// cloud, or the device cache after a failed login) is handed to the five table
// repositories, which the other rules wait for.
//
// A failed fetch is tried again 5 seconds later, without limit, for the whole
// run. At most one retry is pending at a time: a single fetch may signal two
// failures (a failed login, then a table that does not parse), and answering
// each with a retry of its own would double the fetches every 5 seconds.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subscription.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class INetworkErrorController;
class IDownloadCheckController;
class ICharacterInfoRepository;
class ICloudLoginRepository;
class IEndingInfoRepository;
class IEventConditionRepository;
class IEventContentRepository;
class IGameDataRepository;
class IPositionRepository;
class INetworkReachability;

class TransactUseCase final : public di::IInitializable,
                              public di::IDisposable,
                              public std::enable_shared_from_this<TransactUseCase> {
public:
    // The wait between a failed fetch and the next one.
    static constexpr tasks::Duration RetryDelay = std::chrono::seconds(5);

    // The scheduler runs the retry timer and must outlive the use case.
    TransactUseCase(std::shared_ptr<INetworkErrorController> networkErrorController,
                    std::shared_ptr<IDownloadCheckController> downloadCheckController,
                    std::shared_ptr<ICharacterInfoRepository> characterInfoRepository,
                    std::shared_ptr<ICloudLoginRepository> cloudLoginRepository,
                    std::shared_ptr<IEndingInfoRepository> endingInfoRepository,
                    std::shared_ptr<IEventConditionRepository> eventConditionRepository,
                    std::shared_ptr<IEventContentRepository> eventContentRepository,
                    std::shared_ptr<IGameDataRepository> gameDataRepository,
                    std::shared_ptr<IPositionRepository> positionRepository,
                    std::shared_ptr<INetworkReachability> networkReachability,
                    tasks::FrameScheduler& scheduler);
    TransactUseCase(const TransactUseCase&) = delete;
    TransactUseCase& operator=(const TransactUseCase&) = delete;

    // Starts the network check and the first fetch without waiting for them.
    // The use case must be owned by a shared_ptr.
    void Initialize() override;
    // Releases the subscriptions and drops a pending retry.
    void Dispose() override;

    bool IsRetryPending() const { return _isRetryPending; }

private:
    static tasks::Task<> StartAsync(std::shared_ptr<TransactUseCase> self);
    // Keeps the repository alive for the fetch, which nobody awaits.
    static tasks::Task<> FetchAsync(std::shared_ptr<IGameDataRepository> repository);

    // Hands the tables to the five repositories; a failure reaches the fetch
    // that published them, which signals it.
    void SetData(const MasterData& data);
    void ScheduleRetry();

    std::shared_ptr<INetworkErrorController> _networkErrorController;
    std::shared_ptr<IDownloadCheckController> _downloadCheckController;
    std::shared_ptr<ICharacterInfoRepository> _characterInfoRepository;
    std::shared_ptr<ICloudLoginRepository> _cloudLoginRepository;
    std::shared_ptr<IEndingInfoRepository> _endingInfoRepository;
    std::shared_ptr<IEventConditionRepository> _eventConditionRepository;
    std::shared_ptr<IEventContentRepository> _eventContentRepository;
    std::shared_ptr<IGameDataRepository> _gameDataRepository;
    std::shared_ptr<IPositionRepository> _positionRepository;
    std::shared_ptr<INetworkReachability> _networkReachability;
    tasks::FrameScheduler& _scheduler;
    rx::CompositeDisposable _disposable;
    rx::Subscription _retry;
    bool _isRetryPending = false;
    tasks::CancelOnDispose _lifetime;
};

}  // namespace vt
