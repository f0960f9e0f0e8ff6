#pragma once
// The scenario engine as the title needs it.

#include <string>

namespace vt {

class IScenarioTitleView {
public:
    virtual ~IScenarioTitleView() = default;
    // Resets the parameter table to its defaults and starts the scenario from
    // its beginning.
    virtual void GameStart() = 0;
    virtual void JumpLabel(const std::string& label) = 0;
};

}  // namespace vt
