#pragma once
// A recording fake of the settings screen.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ISettingPresenter.hpp"

namespace vt::fakes {

class FakeSettingPresenter final : public ISettingPresenter {
public:
    CallLog<> OpenCalls;
    CallLog<> ResetTitleCalls;

    void Open() override { OpenCalls.Record(); }
    void ResetTitle() override { ResetTitleCalls.Record(); }
};

}  // namespace vt::fakes
