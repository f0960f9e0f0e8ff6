#pragma once
// What a game command may touch of the scenario engine while it runs: the
// parameter table, the skip setting, integer expressions and the custom input
// trigger that ends a `WaitCustom`. ScenarioEngine implements it; it lives for
// the whole run, so a command's own task may keep the host.

#include <cstdint>
#include <string_view>

namespace vt::scenario {

class ParameterTable;

class ICommandHost {
public:
    virtual ParameterTable& Params() = 0;
    virtual bool IsSkipping() const = 0;
    // Logs and gives 0 on error.
    virtual std::int64_t EvaluateInt(std::string_view text) = 0;
    // Releases the pending (or the next, within this frame) `WaitCustom`.
    virtual void SetCustomInputTrigger() = 0;

protected:
    ~ICommandHost() = default;
};

}  // namespace vt::scenario
