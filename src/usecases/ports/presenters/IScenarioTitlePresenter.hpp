#pragma once
// The scenario engine as the title screen sees it: events chosen for replay,
// and the reset of the engine's parameters for a new game.

#include <string>

#include "domain/EventKey.hpp"
#include "rx/Observable.hpp"

namespace vt {

class IScenarioTitlePresenter {
public:
    virtual ~IScenarioTitlePresenter() = default;
    // An event chosen for replay in the title's event list.
    virtual rx::Observable<EventKey> EventKeyObservable() const = 0;
    // Resets the scenario engine's parameter table to its defaults for a new game.
    virtual void GameStart() = 0;
    // Not called by the rules.
    virtual void JumpLabel(const std::string& label) = 0;
};

}  // namespace vt
