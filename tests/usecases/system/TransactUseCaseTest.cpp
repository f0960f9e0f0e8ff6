/*
 * Runs the use case against in-memory fakes and a hand-driven scheduler, to check when it starts a
 * data fetch, where the fetched tables go and how a failed fetch is retried. A test first sets
 * what the fakes will answer, then starts the use case, then drives it by completing waiting
 * calls, publishing on the data or failure subject, or moving the scheduler on. Outcomes are read
 * from the call counts that the fakes keep. Time passes only when a test steps the scheduler, so a
 * count taken before a step shows what happened at once, and one taken after it shows what had to
 * wait.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "../PendingCalls.hpp"
#include "support/controllers/FakeDownloadCheckController.hpp"
#include "support/controllers/FakeNetworkErrorController.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeCloudLoginRepository.hpp"
#include "support/repositories/FakeEndingInfoRepository.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/repositories/FakeGameDataRepository.hpp"
#include "support/repositories/FakePositionRepository.hpp"
#include "support/system/FakeNetworkReachability.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/system/TransactUseCase.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;

// The use case is built in Start and not in the constructor, so that a test can choose the network
// state and the login answer before Initialize acts on them.
class TransactUseCaseTest : public ::testing::Test {
protected:
    void Start() {
        _useCase = std::make_shared<TransactUseCase>(_networkError, _downloadCheck, _characters,
                                                     _login, _endings, _conditions, _contents,
                                                     _gameData, _positions, _network, _scheduler);
        // The start-up check runs inside this call as far as the prepared answers allow, which is
        // why tests can read call counts right after Start without stepping a frame.
        _useCase->Initialize();
    }
    void TearDown() override {
        // Still null if a test ended before Start.
        if (_useCase) {
            _useCase->Dispose();
        }
        // Many tests end with a call unanswered, such as the fetch begun by StartLater. Those
        // calls are ended here, after Dispose, so that the use case is already shut down when they
        // finish.
        testing::CancelWaiting(_login->IsFirstTimeAsyncCalls, _networkError->WaitClickAsyncCalls,
                               _downloadCheck->WaitClickAsyncCalls, _gameData->FetchDataAsyncCalls);
    }

    // A later start: no network check, the fetch starts at once.
    void StartLater() {
        // Has to come before Start: the first-time question is asked during Initialize, and with
        // the answer ready the fetch is already counted when StartLater returns.
        _login->IsFirstTimeAsyncCalls.CompleteAtOnce(false);
        Start();
    }

    // Declared before _useCase, which is handed it. Members are destroyed in reverse order, so the
    // fixture lets go of the use case first.
    tasks::ManualFrameScheduler _scheduler;
    std::shared_ptr<fakes::FakeNetworkErrorController> _networkError =
        std::make_shared<fakes::FakeNetworkErrorController>();
    std::shared_ptr<fakes::FakeDownloadCheckController> _downloadCheck =
        std::make_shared<fakes::FakeDownloadCheckController>();
    std::shared_ptr<fakes::FakeCharacterInfoRepository> _characters =
        std::make_shared<fakes::FakeCharacterInfoRepository>();
    std::shared_ptr<fakes::FakeCloudLoginRepository> _login =
        std::make_shared<fakes::FakeCloudLoginRepository>();
    std::shared_ptr<fakes::FakeEndingInfoRepository> _endings =
        std::make_shared<fakes::FakeEndingInfoRepository>();
    std::shared_ptr<fakes::FakeEventConditionRepository> _conditions =
        std::make_shared<fakes::FakeEventConditionRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> _contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakeGameDataRepository> _gameData =
        std::make_shared<fakes::FakeGameDataRepository>();
    std::shared_ptr<fakes::FakePositionRepository> _positions =
        std::make_shared<fakes::FakePositionRepository>();
    std::shared_ptr<fakes::FakeNetworkReachability> _network =
        std::make_shared<fakes::FakeNetworkReachability>();
    // Null until Start.
    std::shared_ptr<TransactUseCase> _useCase;
};

TEST_F(TransactUseCaseTest, LaterStartSkipsTheNetworkCheckEvenOffline) {
    // On a first start this value would bring up the network error; here it must make no
    // difference.
    _network->Value = NetworkReachability::NotReachable;
    StartLater();
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 1U);
    EXPECT_EQ(_networkError->WaitClickAsyncCalls.Count(), 0U);
}

TEST_F(TransactUseCaseTest, FirstStartOfflineFetchesOnlyOnceTheNetworkIsBack) {
    _network->Value = NetworkReachability::NotReachable;
    _login->IsFirstTimeAsyncCalls.CompleteAtOnce(true);
    Start();
    EXPECT_EQ(_networkError->WaitClickAsyncCalls.Count(), 1U);

    // Retry tapped while still offline: the check runs again after the frame.
    _networkError->Tap();
    // Still 1: the tap alone does not repeat the check.
    EXPECT_EQ(_networkError->WaitClickAsyncCalls.Count(), 1U);
    _scheduler.StepFrame();
    EXPECT_EQ(_networkError->WaitClickAsyncCalls.Count(), 2U);
    // Two prompts shown and no fetch yet, so a tap by itself does not get past the check.
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 0U);

    // Back online; the question is asked again after each tap.
    _network->Value = NetworkReachability::LocalAreaNetwork;
    _networkError->Tap();
    _scheduler.StepFrame();
    // Three askings: one in Start, one after the offline tap and one after the online tap. The
    // single CompleteAtOnce(true) above answers them all.
    EXPECT_EQ(_login->IsFirstTimeAsyncCalls.Count(), 3U);
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 1U);
}

TEST_F(TransactUseCaseTest, FirstStartOnMobileDataWaitsForTheDownloadPrompt) {
    _network->Value = NetworkReachability::CarrierDataNetwork;
    _login->IsFirstTimeAsyncCalls.CompleteAtOnce(true);
    Start();
    EXPECT_EQ(_downloadCheck->WaitClickAsyncCalls.Count(), 1U);
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 0U);

    // Stands for the player accepting the download. The fetch is expected once this call has
    // completed and a frame has passed.
    _downloadCheck->WaitClickAsyncCalls.Complete();
    _scheduler.StepFrame();
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 1U);
}

TEST_F(TransactUseCaseTest, FirstStartOnALocalNetworkFetchesAtOnce) {
    // _network is left as built, so this test rests on the fake's initial value being a local
    // network.
    _login->IsFirstTimeAsyncCalls.CompleteAtOnce(true);
    Start();
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 1U);
    EXPECT_EQ(_networkError->WaitClickAsyncCalls.Count(), 0U);
    EXPECT_EQ(_downloadCheck->WaitClickAsyncCalls.Count(), 0U);
}

TEST_F(TransactUseCaseTest, TablesReachTheFiveRepositoriesInOrderUntilOneFails) {
    StartLater();
    const MasterData tables{{"EventContentV1", "[]"}};
    _gameData->DataSubject.OnNext(tables);
    // The casts give the list one element type, the base that the five fakes share. This loop
    // shows that every table arrived once; how far the order holds is shown by the failure below.
    for (const fakes::FakeDesignerTable* table :
         {static_cast<fakes::FakeDesignerTable*>(_characters.get()),
          static_cast<fakes::FakeDesignerTable*>(_endings.get()),
          static_cast<fakes::FakeDesignerTable*>(_contents.get()),
          static_cast<fakes::FakeDesignerTable*>(_conditions.get()),
          static_cast<fakes::FakeDesignerTable*>(_positions.get())}) {
        ASSERT_EQ(table->SetDataCalls.Count(), 1U);
        EXPECT_EQ(table->SetDataCalls.Last(), tables);
    }

    // The event contents fail: the hand-over stops there and the failure
    // reaches the fetch that published the tables.
    _contents->SetDataError = std::make_exception_ptr(std::runtime_error("bad table"));
    // OnNext runs the hand-over in place, so the exception comes out of the publishing call
    // itself.
    EXPECT_THROW(_gameData->DataSubject.OnNext(tables), std::runtime_error);
    // The second publish still reached the endings and the contents, 1 + 1 = 2, as the fake counts
    // the call that throws too. The conditions and positions come later in the order and keep the
    // 1 from the first publish.
    EXPECT_EQ(_endings->SetDataCalls.Count(), 2U);
    EXPECT_EQ(_contents->SetDataCalls.Count(), 2U);
    EXPECT_EQ(_conditions->SetDataCalls.Count(), 1U);
    EXPECT_EQ(_positions->SetDataCalls.Count(), 1U);
}

TEST_F(TransactUseCaseTest, FailedFetchIsRetriedFiveSecondsLater) {
    StartLater();
    // The call itself ends without an error; the failure is reported separately, through
    // FailedSubject.
    _gameData->FetchDataAsyncCalls.Complete();
    _gameData->FailedSubject.OnNext();
    EXPECT_TRUE(_useCase->IsRetryPending());

    // 4.9 of the 5 seconds: no retry yet. The further 100 ms land exactly on the delay, which must
    // already be enough.
    _scheduler.Advance(TransactUseCase::RetryDelay - 100ms);
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 1U);
    _scheduler.Advance(100ms);
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 2U);
    EXPECT_FALSE(_useCase->IsRetryPending());
}

TEST_F(TransactUseCaseTest, RetriesNeverMultiply) {
    // Every fetch fails twice (the login, then a table from the cache), for
    // as long as the game runs: still one fetch every 5 seconds.
    _gameData->FetchDataAsyncCalls.CompleteAtOnce();
    StartLater();
    // Start makes fetch 1 and the Advance closing each round makes one more, so round n opens with
    // n fetches and the six rounds end with 7.
    for (int round = 1; round <= 6; ++round) {
        EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), static_cast<std::size_t>(round));
        _gameData->FailedSubject.OnNext();
        _gameData->DataSubject.OnNext(MasterData{});
        // The second failure of the round, while a retry is already pending. If it booked a retry
        // of its own, round 2 would open with 3 fetches and not 2.
        _gameData->FailedSubject.OnNext();
        _scheduler.Advance(TransactUseCase::RetryDelay);
    }
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 7U);
    // The cached tables were handed over on every round meanwhile.
    EXPECT_EQ(_positions->SetDataCalls.Count(), 6U);
}

TEST_F(TransactUseCaseTest, DisposeDropsThePendingRetry) {
    StartLater();
    _gameData->FetchDataAsyncCalls.Complete();
    _gameData->FailedSubject.OnNext();
    // TearDown disposes again, so Dispose has to bear a second call.
    _useCase->Dispose();
    // Twice the delay, so a retry that outlived Dispose would have fired by now.
    _scheduler.Advance(2 * TransactUseCase::RetryDelay);
    EXPECT_EQ(_gameData->FetchDataAsyncCalls.Count(), 1U);
    // A failure published after Dispose must not book a new retry either.
    _gameData->FailedSubject.OnNext();
    EXPECT_FALSE(_useCase->IsRetryPending());
}

}  // namespace
}  // namespace vt
