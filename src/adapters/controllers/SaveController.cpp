/*
 * Brings three sources of save requests together: confirmed taps, the periodic auto-save and the
 * rules' direct calls. All of them pass through one check of the loaded scenes before a slot
 * number reaches the save stream. Taps only pick a slot and open the confirmation, without that
 * check.
 */
#include "adapters/controllers/SaveController.hpp"

#include <utility>

#include "adapters/controllers/IAutoSaveDevice.hpp"
#include "adapters/controllers/ICaptureScreenDevice.hpp"
#include "adapters/controllers/ISaveConfirmDialogDevice.hpp"
#include "adapters/controllers/ISlotDevice.hpp"
#include "rx/OperatorsMerge.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt {

SaveController::SaveController(std::shared_ptr<IAutoSaveDevice> autoSaveDevice,
                               std::shared_ptr<ISaveConfirmDialogDevice> saveConfirmDialogDevice,
                               const std::vector<std::shared_ptr<ISlotDevice>>& saveSlotDevices,
                               std::shared_ptr<ICaptureScreenDevice> captureScreenDevice,
                               std::shared_ptr<const ILoadedScenes> loadedScenes)
    : _captureScreenDevice(std::move(captureScreenDevice)), _loadedScenes(std::move(loadedScenes)) {
    std::vector<rx::Observable<std::int32_t>> clicks;
    clicks.reserve(saveSlotDevices.size());
    for (const auto& device : saveSlotDevices) {
        clicks.push_back(device->ClickedSaveObservable());
    }
    rx::Merge(std::move(clicks))
        .Subscribe([this](std::int32_t slot) {
            // Set before the pop-up is announced, so a confirmation always finds the slot just
            // tapped.
            _slot = slot;
            _popUpConfirmSubject.OnNext(slot);
        })
        .AddTo(_disposable);
    saveConfirmDialogDevice->SaveConfirmedObservable()
        .Subscribe([this] { SaveToSlot(_slot); })
        .AddTo(_disposable);
    // The slot comes with the signal and leaves the picked one alone: after a tap on 5, an
    // auto-save of 1 may come in between and the confirmation still saves 5.
    autoSaveDevice->AutoSaveEvery10SecondObservable()
        .Subscribe([this](std::int32_t slot) { SaveToSlot(slot); })
        .AddTo(_disposable);
}

// The device's task is returned as it is, so its errors reach whoever awaits it.
tasks::Task<> SaveController::TakeScreenShotAsync(std::int32_t slot, SceneName baseScene) {
    // In free play the slot shows its room; elsewhere what the screen shows.
    if (baseScene == SceneName::Daily) {
        return _captureScreenDevice->CaptureGameViewAsync(slot);
    }
    return _captureScreenDevice->CaptureWholeScreenAsync(slot);
}

void SaveController::SaveToSlot(std::int32_t slot) {
    // Counted at the moment of the request: with 3 scenes loaded it is dropped, with 4 it goes
    // through. A dropped request is not kept for later.
    if (_loadedScenes->Count() <= TitleSceneCount) {
        return;
    }
    _saveSubject.OnNext(slot);
}

}  // namespace vt
