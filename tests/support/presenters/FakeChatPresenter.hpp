#pragma once
// A recording fake of the daily chat; the test says when the player has read
// each chat's texts.

#include <string>

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IChatPresenter.hpp"

namespace vt::fakes {

class FakeChatPresenter final : public IChatPresenter {
public:
    TaskCalls<void, std::string> DisplayTextsAsyncCalls;
    CallLog<> EndScenarioCalls;

    tasks::Task<> DisplayTextsAsync(std::string key) override {
        return DisplayTextsAsyncCalls.Invoke(std::move(key));
    }
    void EndScenario() override { EndScenarioCalls.Record(); }
};

}  // namespace vt::fakes
