#pragma once
// A recording fake of the save requests, with the real controller's gate: a
// slot is published on `SaveObservable` only while more than three scenes are
// loaded (a playthrough: `Common`, `Scenario`, a room and a base scene), and
// is dropped otherwise. `AutoSaveStartEvent` asks for slot 0,
// `AutoSaveChangeScene` for slot 2, `SaveToSlot` for the slot the player
// confirmed; given a frame scheduler, slot 1 is asked for every 10 seconds of
// game time while neither the save view nor the load view is active.
//
// The scene count comes from the loaded-scenes port the fake is given.

#include <chrono>
#include <cstdint>
#include <memory>

#include "rx/Subject.hpp"
#include "rx/Subscription.hpp"
#include "support/FakeCalls.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/ports/controllers/ISaveController.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt::fakes {

class FakeSaveController final : public ISaveController {
public:
    static constexpr std::int32_t StartEventSlot = 0;
    static constexpr std::int32_t PeriodicSlot = 1;
    static constexpr std::int32_t ChangeSceneSlot = 2;
    static constexpr tasks::Duration AutoSavePeriod = std::chrono::seconds(10);
    // Saves need more scenes than this.
    static constexpr std::int32_t TitleSceneCount = 3;

    // Without the periodic save.
    explicit FakeSaveController(std::shared_ptr<const ILoadedScenes> scenes);
    // With the periodic save on the scheduler's game time; the scheduler must
    // outlive the fake.
    FakeSaveController(std::shared_ptr<const ILoadedScenes> scenes,
                       tasks::FrameScheduler& scheduler);
    FakeSaveController(const FakeSaveController&) = delete;
    FakeSaveController& operator=(const FakeSaveController&) = delete;

    // Whether the save screen or the load screen is shown.
    bool SaveViewActive = false;
    bool LoadViewActive = false;

    rx::Subject<std::int32_t> PopUpConfirmSubject;
    CallLog<> AutoSaveStartEventCalls;
    CallLog<> AutoSaveChangeSceneCalls;
    TaskCalls<void, std::int32_t, SceneName> TakeScreenShotAsyncCalls;

    rx::Observable<std::int32_t> PopUpConfirmObservable() const override {
        return PopUpConfirmSubject.AsObservable();
    }
    rx::Observable<std::int32_t> SaveObservable() const override {
        return _saveSubject.AsObservable();
    }
    void AutoSaveStartEvent() override;
    void AutoSaveChangeScene() override;
    tasks::Task<> TakeScreenShotAsync(std::int32_t slot, SceneName baseScene) override {
        return TakeScreenShotAsyncCalls.Invoke(slot, baseScene);
    }

    // Publishes the slot when a playthrough is loaded; else drops it.
    void SaveToSlot(std::int32_t slot);

private:
    std::shared_ptr<const ILoadedScenes> _scenes;
    rx::Subject<std::int32_t> _saveSubject;
    // Last, so the timer stops before anything it uses goes.
    rx::Subscription _periodicSave;
};

}  // namespace vt::fakes
