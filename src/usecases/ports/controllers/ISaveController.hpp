#pragma once
// Save requests: the player's slot choice and confirmation on the save screen,
// the automatic saves, and the slot's screenshot.
//
// Slot 0 is written when an event starts, 1 every 10 seconds while neither the
// save screen nor the load screen is open, 2 on a room change in free play,
// 3 to 5 by the player. Requests are published only while more than three
// scenes are loaded, that is, during a playthrough.

#include <cstdint>

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ISaveController {
public:
    virtual ~ISaveController() = default;
    // The player picked a slot on the save screen.
    virtual rx::Observable<std::int32_t> PopUpConfirmObservable() const = 0;
    // Save this slot now.
    virtual rx::Observable<std::int32_t> SaveObservable() const = 0;
    // Requests the save of slot 0.
    virtual void AutoSaveStartEvent() = 0;
    // Requests the save of slot 2.
    virtual void AutoSaveChangeScene() = 0;
    // Captures the slot's screenshot (the game view alone when `baseScene` is
    // `Daily`, else the whole screen) and stores it as the slot's picture.
    virtual tasks::Task<> TakeScreenShotAsync(std::int32_t slot, SceneName baseScene) = 0;
};

}  // namespace vt
