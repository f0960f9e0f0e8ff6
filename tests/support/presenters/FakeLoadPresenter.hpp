#pragma once
// A recording fake of the load screen.

#include <cstdint>

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ILoadPresenter.hpp"

namespace vt::fakes {

class FakeLoadPresenter final : public ILoadPresenter {
public:
    CallLog<> OpenCalls;
    CallLog<std::int32_t> PopUpConfirmCalls;

    void Open() override { OpenCalls.Record(); }
    void PopUpConfirm(std::int32_t slot) override { PopUpConfirmCalls.Record(slot); }
};

}  // namespace vt::fakes
