#pragma once
// Load requests from the load screen: a tap on a slot that holds a save (the
// rules open the confirmation for it) and the confirmation (that slot is
// loaded). Slots without a save cannot be picked; the rules enable each slot
// that holds one at start and every slot as soon as it is saved, and a slot
// once enabled stays so for the whole run, also back at the title.
//
// Built in the `Common` scene's context, so it lives for the whole run.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/controllers/ILoadController.hpp"

namespace vt {

class ILoadConfirmDialogDevice;
class ISlotDevice;

class LoadController final : public ILoadController, public di::IDisposable {
public:
    // `loadSlotDevices` is every slot button of the save and load screens.
    LoadController(const std::vector<std::shared_ptr<ISlotDevice>>& loadSlotDevices,
                   std::shared_ptr<ILoadConfirmDialogDevice> loadConfirmDialogDevice);
    LoadController(const LoadController&) = delete;
    LoadController& operator=(const LoadController&) = delete;

    rx::Observable<std::int32_t> PopUpConfirmObservable() const override {
        return _popUpConfirmSubject.AsObservable();
    }
    rx::Observable<std::int32_t> LoadObservable() const override {
        return _loadSubject.AsObservable();
    }
    void SetEnableSlots(std::int32_t i) override { _enableSlots.insert(i); }

    void Dispose() override { _disposable.Dispose(); }

private:
    rx::Subject<std::int32_t> _popUpConfirmSubject;
    rx::Subject<std::int32_t> _loadSubject;
    // The slot last accepted from a tap; a confirmation loads it.
    std::int32_t _slot = 0;
    std::set<std::int32_t> _enableSlots;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
