/*
 * Fills the registry it is given with the adapters' component types, each under a string equal to
 * its class name. Scene files refer to components by these strings, so a renamed class must keep
 * its string here or have the scenes changed with it. Registering a type instantiates a template
 * on it, which is why the header of each one is included.
 */
#include "adapters/devices/AdapterComponents.hpp"

#include "adapters/controllers/DownloadCheckController.hpp"
#include "adapters/controllers/EventLoadButtonController.hpp"
#include "adapters/controllers/EventSaveButtonController.hpp"
#include "adapters/controllers/LanguageSwitcher.hpp"
#include "adapters/controllers/NetworkErrorController.hpp"
#include "adapters/controllers/TimeSkipButtonController.hpp"
#include "adapters/devices/AudioConfig.hpp"
#include "adapters/devices/AutoSaveDevice.hpp"
#include "adapters/devices/CaptureScreenDevice.hpp"
#include "adapters/devices/LoadConfirmDialogDevice.hpp"
#include "adapters/devices/LoadSlotDevice.hpp"
#include "adapters/devices/LoginOnceDevice.hpp"
#include "adapters/devices/SaveConfirmDialogDevice.hpp"
#include "adapters/devices/SlotDevice.hpp"
#include "adapters/devices/StartButton.hpp"
#include "adapters/input/TouchDevice.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace vt {

// Must run before a scene that names one of these components is loaded. A new adapter component
// needs its header and a line here. RoomLockDevice and TitleButtonsController have no line because
// they are not engine components: each takes what it works on through its constructor.
void RegisterAdapterComponents(engine::ComponentRegistry& registry) {
    registry.Register<SlotDevice>("SlotDevice");
    registry.Register<LoadSlotDevice>("LoadSlotDevice");
    registry.Register<SaveConfirmDialogDevice>("SaveConfirmDialogDevice");
    registry.Register<LoadConfirmDialogDevice>("LoadConfirmDialogDevice");
    registry.Register<AutoSaveDevice>("AutoSaveDevice");
    registry.Register<CaptureScreenDevice>("CaptureScreenDevice");
    registry.Register<AudioConfig>("AudioConfig");
    registry.Register<StartButton>("StartButton");
    registry.Register<LoginOnceDevice>("LoginOnceDevice");
    registry.Register<TimeSkipButtonController>("TimeSkipButtonController");
    registry.Register<EventSaveButtonController>("EventSaveButtonController");
    registry.Register<EventLoadButtonController>("EventLoadButtonController");
    registry.Register<LanguageSwitcher>("LanguageSwitcher");
    registry.Register<DownloadCheckController>("DownloadCheckController");
    registry.Register<NetworkErrorController>("NetworkErrorController");
    registry.Register<TouchDevice>("TouchDevice");
}

}  // namespace vt
