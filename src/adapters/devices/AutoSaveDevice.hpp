#pragma once
// The 10-second auto-save: from its first frame on, every 10 seconds of game
// time it asks for slot 1, unless the save screen or the load screen is open
// (the player is looking at the slots, and a save under their fingers would
// change the card they are about to tap). The scene names the two screens'
// objects. The timer ends with the component.

#include <cstdint>

#include "adapters/controllers/IAutoSaveDevice.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "rx/Subject.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {

class AutoSaveDevice final : public engine::Component, public IAutoSaveDevice {
public:
    static constexpr std::int32_t AutoSaveEvery10SecondSlot = 1;
    static constexpr tasks::Duration Period = std::chrono::seconds(10);

    rx::Observable<std::int32_t> AutoSaveEvery10SecondObservable() const override {
        return _autoSaveEvery10SecondSubject.AsObservable();
    }

    // Whether the screen on the object is open: the object is active and, if
    // it is an animated window, not hidden (a hidden window stays active).
    static bool IsOpen(const engine::ObjectHandle& screen);

    static void Describe(engine::ComponentType<AutoSaveDevice>& type) {
        type.Exposes<IAutoSaveDevice>()
            .Field("saveView", &AutoSaveDevice::saveView)
            .Field("loadView", &AutoSaveDevice::loadView);
    }

protected:
    void OnStart() override;

private:
    engine::ObjectHandle saveView;
    engine::ObjectHandle loadView;
    rx::Subject<std::int32_t> _autoSaveEvery10SecondSubject;
};

}  // namespace vt
