#pragma once
// The handlers a scene file wires to an event ("onShown": ["#menu/SideMenuView:OnOpen"]),
// called in file order. A handler of a destroyed component is skipped. A handler
// takes no argument or one bool, float or string; the event's argument is handed
// on, converted as far as it goes (a missing one is the type's default).

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vt::engine {

using HandlerArg = std::variant<std::monostate, bool, float, std::string>;

class HandlerList {
public:
    using Call = std::function<void(const HandlerArg&)>;

    void Add(Call call) { _calls.push_back(std::move(call)); }
    // Calls each handler in order; a list changed by a handler is not seen until
    // the next invocation.
    void Invoke(const HandlerArg& argument = {}) const {
        const std::vector<Call> calls = _calls;
        for (const Call& call : calls) {
            call(argument);
        }
    }
    std::size_t Size() const { return _calls.size(); }
    bool Empty() const { return _calls.empty(); }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

}  // namespace vt::engine
