#pragma once
// A recording fake of the save screen and its saving indicator.

#include <cstdint>

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ISavePresenter.hpp"

namespace vt::fakes {

class FakeSavePresenter final : public ISavePresenter {
public:
    CallLog<std::int32_t> SetConfirmMessageCalls;
    CallLog<> OpenCalls;
    CallLog<bool> ShowDialogCalls;
    CallLog<> HideDialogCalls;

    void SetConfirmMessage(std::int32_t num) override { SetConfirmMessageCalls.Record(num); }
    void Open() override { OpenCalls.Record(); }
    void ShowDialog(bool isClear) override { ShowDialogCalls.Record(isClear); }
    void HideDialog() override { HideDialogCalls.Record(); }
};

}  // namespace vt::fakes
