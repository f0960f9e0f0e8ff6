#include "usecases/system/SystemDataUseCase.hpp"

#include <exception>
#include <string>
#include <utility>

#include "domain/SystemData.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/presenters/ILoadingPresenter.hpp"
#include "usecases/ports/repositories/ICloudLoginRepository.hpp"
#include "usecases/ports/repositories/ISaveRepository.hpp"
#include "usecases/ports/repositories/IUserDataRepository.hpp"

namespace vt {

SystemDataUseCase::SystemDataUseCase(std::shared_ptr<SystemDataEntity> systemDataEntity,
                                     std::shared_ptr<ILoadingPresenter> loadingPresenter,
                                     std::shared_ptr<ICloudLoginRepository> cloudLoginRepository,
                                     std::shared_ptr<ISaveRepository> saveRepository,
                                     std::shared_ptr<IUserDataRepository> userDataRepository,
                                     tasks::FrameScheduler& scheduler)
    : _systemDataEntity(std::move(systemDataEntity)),
      _loadingPresenter(std::move(loadingPresenter)),
      _cloudLoginRepository(std::move(cloudLoginRepository)),
      _saveRepository(std::move(saveRepository)),
      _userDataRepository(std::move(userDataRepository)),
      _scheduler(scheduler) {}

void SystemDataUseCase::Initialize() {
    // Each record is written on its own: a later save never waits for an
    // earlier one, and the entity hands out copies, so none changes under us.
    _systemDataEntity->SaveObservable()
        .Subscribe([repository = _saveRepository](const SystemData& record) {
            repository->SaveSystemDataAsync(record).Forget();
        })
        .AddTo(_disposable);

    _isLoaded = false;
    // A later slot fetch publishes the record again; it is loaded again.
    _userDataRepository->SystemDataObservable()
        .Subscribe([weak = weak_from_this()](const SystemData& record) {
            if (const auto self = weak.lock()) {
                self->_systemDataEntity->LoadAll(record);
                self->_isLoaded = true;
            }
        })
        .AddTo(_disposable);

    BootAsync(shared_from_this()).Forget();
}

void SystemDataUseCase::Dispose() {
    _disposable.Dispose();
    _lifetime.Dispose();
}

tasks::Task<> SystemDataUseCase::BootAsync(std::shared_ptr<SystemDataUseCase> self) {
    const tasks::CancellationToken token = self->_lifetime.Token();
    try {
        // Before anything logs in: the first login attempt stores the device id.
        self->_isFirst = co_await self->_cloudLoginRepository->IsFirstTimeAsync();

        // Loops on the network-error popup while offline. It answers false when
        // the shell was already up; the boot goes on either way.
        static_cast<void>(co_await self->_loadingPresenter->InitializeAsync());

        const std::string message = co_await self->_cloudLoginRepository->CheckMaintenanceAsync();
        if (!message.empty()) {
            self->_loadingPresenter->ShowMaintenanceDialog(message);
            log::Info("Start-up stopped by the maintenance notice");
            co_return;
        }

        if (self->_isFirst) {
            co_await self->_loadingPresenter->AskForDownloadingAsync();
        }
        // Completes also when the download failed: the loading screen shows its
        // error popup, and the record below then only comes if a retry of the
        // download loads the scene that fetches it.
        co_await self->_loadingPresenter->DownloadDataAsync();

        co_await tasks::WaitUntil(
            self->_scheduler, [raw = self.get()] { return raw->_isLoaded; }, token);

        co_await self->_loadingPresenter->ShowTitleViewAsync();
    } catch (const tasks::OperationCanceledException&) {
        log::Info("Start-up ended before the title was shown");
    } catch (const std::exception& error) {
        log::Error("Start-up stopped: {}", error.what());
    }
}

}  // namespace vt
