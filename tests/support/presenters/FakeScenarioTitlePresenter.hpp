#pragma once
// A recording fake of the scenario engine at the title: the test chooses
// replays by publishing.

#include <string>

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IScenarioTitlePresenter.hpp"

namespace vt::fakes {

class FakeScenarioTitlePresenter final : public IScenarioTitlePresenter {
public:
    rx::Subject<EventKey> EventKeySubject;
    CallLog<> GameStartCalls;
    CallLog<std::string> JumpLabelCalls;

    rx::Observable<EventKey> EventKeyObservable() const override {
        return EventKeySubject.AsObservable();
    }
    void GameStart() override { GameStartCalls.Record(); }
    void JumpLabel(const std::string& label) override { JumpLabelCalls.Record(label); }
};

}  // namespace vt::fakes
