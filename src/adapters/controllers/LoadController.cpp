/*
 * Joins the taps of all slot buttons into one stream, remembers the last accepted slot and sends
 * that number when the dialog confirms. The dialog's signal carries no slot, so the two streams
 * meet only in the stored number.
 */
#include "adapters/controllers/LoadController.hpp"

#include "adapters/controllers/ILoadConfirmDialogDevice.hpp"
#include "adapters/controllers/ISlotDevice.hpp"
#include "rx/OperatorsFilter.hpp"
#include "rx/OperatorsMerge.hpp"

namespace vt {

LoadController::LoadController(const std::vector<std::shared_ptr<ISlotDevice>>& loadSlotDevices,
                               std::shared_ptr<ILoadConfirmDialogDevice> loadConfirmDialogDevice) {
    std::vector<rx::Observable<std::int32_t>> clicks;
    clicks.reserve(loadSlotDevices.size());
    for (const auto& device : loadSlotDevices) {
        clicks.push_back(device->ClickedLoadObservable());
    }
    // A tap on a slot with nothing to load does nothing, and leaves the slot
    // picked before it standing.
    rx::Merge(std::move(clicks))
        .Where([this](std::int32_t slot) { return _enableSlots.contains(slot); })
        .Subscribe([this](std::int32_t slot) {
            // Stored before the pop-up is announced, so a confirmation always finds the new slot.
            // With 1 and 3 enabled, tapping 3, then 5, then confirming loads 3.
            _slot = slot;
            _popUpConfirmSubject.OnNext(slot);
        })
        .AddTo(_disposable);
    loadConfirmDialogDevice->LoadConfirmedObservable()
        .Subscribe([this] { _loadSubject.OnNext(_slot); })
        .AddTo(_disposable);
}

}  // namespace vt
