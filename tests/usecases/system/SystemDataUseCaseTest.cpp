/*
 * Tests the boot that SystemDataUseCase runs and its traffic with the stored record. Initialize,
 * called in SetUp, starts the boot: it asks whether this is the first start, waits for the loading
 * view, checks for maintenance, on a first start asks before the download, downloads, and shows
 * the title once a record has been loaded. The steps stay open in the fakes until a test completes
 * them, so the call counts tell how far the boot has come. Beside the boot, records from
 * SystemDataSubject go into the entity and saves of the entity go to the save repository.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../PendingCalls.hpp"
#include "domain/SystemData.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "support/presenters/FakeLoadingPresenter.hpp"
#include "support/repositories/FakeCloudLoginRepository.hpp"
#include "support/repositories/FakeSaveRepository.hpp"
#include "support/repositories/FakeUserDataRepository.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/system/SystemDataUseCase.hpp"

namespace vt {
namespace {

class SystemDataUseCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Built anew for each test; the boot's first question is already open when the test body
        // begins.
        _useCase = std::make_shared<SystemDataUseCase>(_entity, _loading, _login, _save, _userData,
                                                       _scheduler);
        _useCase->Initialize();
    }
    void TearDown() override {
        _useCase->Dispose();
        // A test may leave the boot at different steps, so whichever of these calls is still open
        // gets cancelled here.
        testing::CancelWaiting(_login->IsFirstTimeAsyncCalls, _login->CheckMaintenanceAsyncCalls,
                               _loading->LoadingViewInitializeCalls,
                               _loading->AskForDownloadingAsyncCalls,
                               _loading->DownloadDataAsyncCalls, _loading->ShowTitleViewAsyncCalls,
                               _save->SaveSystemDataAsyncCalls);
    }

    // The boot up to the content download, as on a normal start.
    void BootToDownload(bool first) {
        // The order is binding: each answer here is what makes the boot open the call that the
        // next line completes.
        _login->IsFirstTimeAsyncCalls.Complete(first);
        _loading->LoadingViewInitializeCalls.Complete(LoadingStatus::Loading);
        _login->CheckMaintenanceAsyncCalls.Complete("");
        // A later start does not open this question, so there would be no call to complete.
        if (first) {
            _loading->AskForDownloadingAsyncCalls.Complete();
        }
    }

    // A default record marked by one volume, which lets a test recognise it in the entity.
    static SystemData Record(float bgmVolume) {
        SystemData record;
        record.BgmVolume = bgmVolume;
        return record;
    }

    tasks::ManualFrameScheduler _scheduler;
    std::shared_ptr<SystemDataEntity> _entity = std::make_shared<SystemDataEntity>();
    std::shared_ptr<fakes::FakeLoadingPresenter> _loading =
        std::make_shared<fakes::FakeLoadingPresenter>();
    std::shared_ptr<fakes::FakeCloudLoginRepository> _login =
        std::make_shared<fakes::FakeCloudLoginRepository>();
    std::shared_ptr<fakes::FakeSaveRepository> _save =
        std::make_shared<fakes::FakeSaveRepository>();
    std::shared_ptr<fakes::FakeUserDataRepository> _userData =
        std::make_shared<fakes::FakeUserDataRepository>();
    std::shared_ptr<SystemDataUseCase> _useCase;
};

TEST_F(SystemDataUseCaseTest, FirstStartRunsEveryStepInOrder) {
    // The first-start question comes before anything that may log in.
    EXPECT_EQ(_login->IsFirstTimeAsyncCalls.Count(), 1U);
    EXPECT_EQ(_loading->InitializeAsyncCalls.Count(), 0U);
    EXPECT_EQ(_login->CheckMaintenanceAsyncCalls.Count(), 0U);

    _login->IsFirstTimeAsyncCalls.Complete(true);
    EXPECT_EQ(_loading->InitializeAsyncCalls.Count(), 1U);
    EXPECT_EQ(_login->CheckMaintenanceAsyncCalls.Count(), 0U);

    _loading->LoadingViewInitializeCalls.Complete(LoadingStatus::Loading);
    EXPECT_EQ(_login->CheckMaintenanceAsyncCalls.Count(), 1U);
    EXPECT_EQ(_loading->AskForDownloadingAsyncCalls.Count(), 0U);

    _login->CheckMaintenanceAsyncCalls.Complete("");
    EXPECT_EQ(_loading->AskForDownloadingAsyncCalls.Count(), 1U);
    EXPECT_EQ(_loading->DownloadDataAsyncCalls.Count(), 0U);

    _loading->AskForDownloadingAsyncCalls.Complete();
    EXPECT_EQ(_loading->DownloadDataAsyncCalls.Count(), 1U);

    _loading->DownloadDataAsyncCalls.Complete();
    _scheduler.StepFrame();
    EXPECT_EQ(_loading->ShowTitleViewAsyncCalls.Count(), 0U) << "the title waits for the record";

    _userData->SystemDataSubject.OnNext(Record(0.25f));
    // The record reaches the entity as it is published, without a frame; the waiting boot notices
    // it on the next step.
    EXPECT_EQ(_entity->BgmVolume(), 0.25f);
    _scheduler.StepFrame();
    EXPECT_EQ(_loading->ShowTitleViewAsyncCalls.Count(), 1U);
    _loading->ShowTitleViewAsyncCalls.Complete();
    EXPECT_TRUE(_loading->ShowMaintenanceDialogCalls.Empty());
}

TEST_F(SystemDataUseCaseTest, LaterStartDownloadsWithoutThePrompt) {
    BootToDownload(false);
    EXPECT_EQ(_loading->AskForDownloadingAsyncCalls.Count(), 0U);
    EXPECT_EQ(_loading->DownloadDataAsyncCalls.Count(), 1U);
}

TEST_F(SystemDataUseCaseTest, OfflineFirstStartChecksMaintenanceOnlyOnceOnline) {
    _login->IsFirstTimeAsyncCalls.Complete(true);
    // Offline: the view shows its network-error popup and answers after each
    // tap of retry; the boot stays at the gate.
    _loading->LoadingViewInitializeCalls.Complete(LoadingStatus::Retry);
    _loading->LoadingViewInitializeCalls.Complete(LoadingStatus::Retry);
    // One call at the start plus one after each of the two retries makes 3; the third is still
    // open.
    EXPECT_EQ(_loading->LoadingViewInitializeCalls.Count(), 3U);
    EXPECT_EQ(_login->CheckMaintenanceAsyncCalls.Count(), 0U);
    EXPECT_EQ(_login->IsFirstTimeAsyncCalls.Count(), 1U);

    _loading->LoadingViewInitializeCalls.Complete(LoadingStatus::Loading);
    _login->CheckMaintenanceAsyncCalls.Complete("");
    // The first-start answer was taken before the gate and still holds.
    EXPECT_EQ(_loading->AskForDownloadingAsyncCalls.Count(), 1U);
}

TEST_F(SystemDataUseCaseTest, ShellAlreadyUpStillGoesOn) {
    _login->IsFirstTimeAsyncCalls.Complete(false);
    // Done is taken like Loading here: the boot moves on to the maintenance check.
    _loading->LoadingViewInitializeCalls.Complete(LoadingStatus::Done);
    EXPECT_EQ(_login->CheckMaintenanceAsyncCalls.Count(), 1U);
}

TEST_F(SystemDataUseCaseTest, MaintenanceNoticeStopsTheStartOnAFirstStartToo) {
    _login->IsFirstTimeAsyncCalls.Complete(true);
    _loading->LoadingViewInitializeCalls.Complete(LoadingStatus::Loading);
    _login->CheckMaintenanceAsyncCalls.Complete("Back at noon");
    // Even a record that has arrived, with a frame to notice it, must not bring up the title
    // during maintenance.
    _userData->SystemDataSubject.OnNext(Record(0.5f));
    _scheduler.StepFrame();

    ASSERT_EQ(_loading->ShowMaintenanceDialogCalls.Count(), 1U);
    EXPECT_EQ(_loading->ShowMaintenanceDialogCalls.Last(), "Back at noon");
    EXPECT_EQ(_loading->AskForDownloadingAsyncCalls.Count(), 0U);
    EXPECT_EQ(_loading->DownloadDataAsyncCalls.Count(), 0U);
    EXPECT_EQ(_loading->ShowTitleViewAsyncCalls.Count(), 0U);
}

TEST_F(SystemDataUseCaseTest, FailedDownloadLeavesTheErrorPopupWithoutATitle) {
    BootToDownload(true);
    // The loading screen reports the failure with its error popup and
    // completes; the scene that fetches the record never loaded.
    _loading->DownloadDataAsyncCalls.Complete();
    // Many frames rather than one, so a wait that gives up within them would show itself as a
    // title.
    for (int frame = 0; frame < 600; ++frame) {
        _scheduler.StepFrame();
    }
    EXPECT_EQ(_loading->ShowTitleViewAsyncCalls.Count(), 0U);
    // The download call completes on failure too, so its end proves nothing about the record;
    // IsLoaded does.
    EXPECT_FALSE(_useCase->IsLoaded());

    // A retry of the download that brings the scene up after all: its slot
    // fetch publishes the record and the title follows.
    _userData->SystemDataSubject.OnNext(Record(0.5f));
    _scheduler.StepFrame();
    EXPECT_EQ(_loading->ShowTitleViewAsyncCalls.Count(), 1U);
    _loading->ShowTitleViewAsyncCalls.Complete();
}

TEST_F(SystemDataUseCaseTest, DisposeEndsABootWaitingForTheRecord) {
    BootToDownload(false);
    _loading->DownloadDataAsyncCalls.Complete();
    // Dispose has to end both the waiting boot and the loading of records: the title count shows
    // the first, the default volume the second.
    _useCase->Dispose();
    _userData->SystemDataSubject.OnNext(Record(0.75f));
    _scheduler.StepFrame();
    EXPECT_EQ(_loading->ShowTitleViewAsyncCalls.Count(), 0U);
    EXPECT_EQ(_entity->BgmVolume(), SystemData::DefaultVolume);
}

TEST_F(SystemDataUseCaseTest, RecordThatArrivedEarlyEndsTheWaitAtOnce) {
    // The record comes while the first question is still open; it has to be remembered until the
    // boot gets to its wait.
    _userData->SystemDataSubject.OnNext(Record(0.5f));
    BootToDownload(true);
    _loading->DownloadDataAsyncCalls.Complete();
    // No frame was stepped: the boot checks for the record before it waits for one.
    EXPECT_EQ(_loading->ShowTitleViewAsyncCalls.Count(), 1U);
    _loading->ShowTitleViewAsyncCalls.Complete();
}

TEST_F(SystemDataUseCaseTest, EverySaveOfTheRecordIsWrittenOnItsOwn) {
    // The boot is still at its first question here, so saves are passed on without waiting for it.
    _entity->UpdateBgmVolume(0.1f);
    _entity->UpdateSeVolume(0.2f);
    // The second write does not wait for the first.
    ASSERT_EQ(_save->SaveSystemDataAsyncCalls.Count(), 2U);
    EXPECT_EQ(_save->SaveSystemDataAsyncCalls.At(0).BgmVolume, 0.1f);
    EXPECT_EQ(_save->SaveSystemDataAsyncCalls.At(1).SeVolume, 0.2f);
    _save->SaveSystemDataAsyncCalls.CompleteAll();

    // A later fetch publishes the record again; it is loaded again.
    _userData->SystemDataSubject.OnNext(Record(0.75f));
    // The published record replaces the 0.1 set above.
    EXPECT_EQ(_entity->BgmVolume(), 0.75f);
}

}  // namespace
}  // namespace vt
