#pragma once
// A recording fake of the load screen's requests; `EnabledSlots` holds the
// slots the rules enabled.

#include <cstdint>
#include <set>

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/controllers/ILoadController.hpp"

namespace vt::fakes {

class FakeLoadController final : public ILoadController {
public:
    rx::Subject<std::int32_t> PopUpConfirmSubject;
    rx::Subject<std::int32_t> LoadSubject;
    CallLog<std::int32_t> SetEnableSlotsCalls;
    std::set<std::int32_t> EnabledSlots;

    rx::Observable<std::int32_t> PopUpConfirmObservable() const override {
        return PopUpConfirmSubject.AsObservable();
    }
    rx::Observable<std::int32_t> LoadObservable() const override {
        return LoadSubject.AsObservable();
    }
    void SetEnableSlots(std::int32_t i) override {
        SetEnableSlotsCalls.Record(i);
        EnabledSlots.insert(i);
    }
};

}  // namespace vt::fakes
