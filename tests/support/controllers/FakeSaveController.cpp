#include "support/controllers/FakeSaveController.hpp"

#include <utility>

#include "rx/OperatorsTime.hpp"

namespace vt::fakes {

FakeSaveController::FakeSaveController(std::shared_ptr<const ILoadedScenes> scenes)
    : _scenes(std::move(scenes)) {}

FakeSaveController::FakeSaveController(std::shared_ptr<const ILoadedScenes> scenes,
                                       tasks::FrameScheduler& scheduler)
    : FakeSaveController(std::move(scenes)) {
    _periodicSave = rx::Interval(AutoSavePeriod, scheduler).Subscribe([this] {
        // No periodic save while the player looks at the slots.
        if (!SaveViewActive && !LoadViewActive) {
            SaveToSlot(PeriodicSlot);
        }
    });
}

void FakeSaveController::AutoSaveStartEvent() {
    AutoSaveStartEventCalls.Record();
    SaveToSlot(StartEventSlot);
}

void FakeSaveController::AutoSaveChangeScene() {
    AutoSaveChangeSceneCalls.Record();
    SaveToSlot(ChangeSceneSlot);
}

void FakeSaveController::SaveToSlot(std::int32_t slot) {
    // At the title or in the middle of a scene change there is no game to save.
    if (_scenes->Count() <= TitleSceneCount) {
        return;
    }
    _saveSubject.OnNext(slot);
}

}  // namespace vt::fakes
