#pragma once
// Save requests from the screens and the timers: the slot the player taps on
// the save screen (the rules open the confirmation for it), the confirmation
// (that slot is saved), the 10-second auto-save of slot 1, the saves of slot 0
// at an event's start and of slot 2 on a room change, and the slot's
// screenshot at the start of every save.
//
// A save is asked for only while more than three scenes are loaded: the
// permanent `Common` and `Scenario`, a room and a base scene, that is, during
// a playthrough. At the title or halfway through a scene change there is no
// game to save, so the request is dropped without a word.
//
// Built in the `Scenario` scene's context, it subscribes to its devices at
// once and lets go of them when disposed.

#include <cstdint>
#include <memory>
#include <vector>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/controllers/ISaveController.hpp"

namespace vt {

class IAutoSaveDevice;
class ICaptureScreenDevice;
class ILoadedScenes;
class ISaveConfirmDialogDevice;
class ISlotDevice;

class SaveController final : public ISaveController, public di::IDisposable {
public:
    static constexpr std::int32_t StartEventSlot = 0;
    static constexpr std::int32_t ChangeSceneSlot = 2;
    // Saves need more scenes loaded than this.
    static constexpr std::int32_t TitleSceneCount = 3;

    // `saveSlotDevices` is every slot button of the save and load screens.
    SaveController(std::shared_ptr<IAutoSaveDevice> autoSaveDevice,
                   std::shared_ptr<ISaveConfirmDialogDevice> saveConfirmDialogDevice,
                   const std::vector<std::shared_ptr<ISlotDevice>>& saveSlotDevices,
                   std::shared_ptr<ICaptureScreenDevice> captureScreenDevice,
                   std::shared_ptr<const ILoadedScenes> loadedScenes);
    SaveController(const SaveController&) = delete;
    SaveController& operator=(const SaveController&) = delete;

    rx::Observable<std::int32_t> PopUpConfirmObservable() const override {
        return _popUpConfirmSubject.AsObservable();
    }
    rx::Observable<std::int32_t> SaveObservable() const override {
        return _saveSubject.AsObservable();
    }
    void AutoSaveStartEvent() override { SaveToSlot(StartEventSlot); }
    void AutoSaveChangeScene() override { SaveToSlot(ChangeSceneSlot); }
    tasks::Task<> TakeScreenShotAsync(std::int32_t slot, SceneName baseScene) override;

    // Asks for the slot's save during a playthrough; drops it otherwise.
    void SaveToSlot(std::int32_t slot);

    void Dispose() override { _disposable.Dispose(); }

private:
    std::shared_ptr<ICaptureScreenDevice> _captureScreenDevice;
    std::shared_ptr<const ILoadedScenes> _loadedScenes;
    rx::Subject<std::int32_t> _popUpConfirmSubject;
    rx::Subject<std::int32_t> _saveSubject;
    // The slot last tapped on the save screen; a confirmation saves it.
    std::int32_t _slot = 0;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
