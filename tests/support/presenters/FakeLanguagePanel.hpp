#pragma once
// A recording fake of one language button.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ILanguagePanel.hpp"

namespace vt::fakes {

class FakeLanguagePanel final : public ILanguagePanel {
public:
    CallLog<Language> SwitchLanguagePanelStatusCalls;

    void SwitchLanguagePanelStatus(Language language) override {
        SwitchLanguagePanelStatusCalls.Record(language);
    }
};

}  // namespace vt::fakes
