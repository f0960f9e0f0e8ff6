#pragma once
// A recording fake of the save and load screens' texts.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ISaveLoadLocalizePresenter.hpp"

namespace vt::fakes {

class FakeSaveLoadLocalizePresenter final : public ISaveLoadLocalizePresenter {
public:
    CallLog<> SwitchLanguageCalls;

    void SwitchLanguage() override { SwitchLanguageCalls.Record(); }
};

}  // namespace vt::fakes
