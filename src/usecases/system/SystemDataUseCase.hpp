#pragma once
// The start of every run, from the loading screen to the title, and the
// carrying of the system record between its entity and the stores.
//
// The boot asks first whether this is the first start on the device, because
// the first login attempt of a run stores the device id and the master-data
// fetch beside us logs in at once: asked later, every start would look like a
// later one. It then waits for the network, checks the maintenance notice,
// asks before the first download, downloads the content, waits for the system
// record (fetched by the save rules of the scene the download loads) and shows
// the title. A failed download is reported by the loading screen itself; the
// record then never arrives and the title never shows, unless a retry of the
// download brings the scene up after all.
//
// For the whole run every system record the slot fetch publishes is loaded
// into the entity, and every record the entity asks to save is written.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace tasks {
class FrameScheduler;
}
class SystemDataEntity;
class ILoadingPresenter;
class ICloudLoginRepository;
class ISaveRepository;
class IUserDataRepository;

class SystemDataUseCase final : public di::IInitializable,
                                public di::IDisposable,
                                public std::enable_shared_from_this<SystemDataUseCase> {
public:
    // The scheduler runs the per-frame wait for the record and must outlive
    // the use case.
    SystemDataUseCase(std::shared_ptr<SystemDataEntity> systemDataEntity,
                      std::shared_ptr<ILoadingPresenter> loadingPresenter,
                      std::shared_ptr<ICloudLoginRepository> cloudLoginRepository,
                      std::shared_ptr<ISaveRepository> saveRepository,
                      std::shared_ptr<IUserDataRepository> userDataRepository,
                      tasks::FrameScheduler& scheduler);
    SystemDataUseCase(const SystemDataUseCase&) = delete;
    SystemDataUseCase& operator=(const SystemDataUseCase&) = delete;

    // Subscribes, then starts the boot without waiting for it. The use case
    // must be owned by a shared_ptr: the boot keeps it alive while it runs.
    void Initialize() override;
    // Releases the subscriptions and ends a boot still waiting for the record.
    void Dispose() override;

    // Whether a system record has arrived.
    bool IsLoaded() const { return _isLoaded; }

private:
    static tasks::Task<> BootAsync(std::shared_ptr<SystemDataUseCase> self);

    std::shared_ptr<SystemDataEntity> _systemDataEntity;
    std::shared_ptr<ILoadingPresenter> _loadingPresenter;
    std::shared_ptr<ICloudLoginRepository> _cloudLoginRepository;
    std::shared_ptr<ISaveRepository> _saveRepository;
    std::shared_ptr<IUserDataRepository> _userDataRepository;
    tasks::FrameScheduler& _scheduler;
    rx::CompositeDisposable _disposable;
    tasks::CancelOnDispose _lifetime;
    bool _isLoaded = false;
    bool _isFirst = false;
};

}  // namespace vt
