#pragma once
// A game command of the scripts: one object per row, made once when the book is
// built and executed each time the play reaches the row. `Execute` returns at
// once; a command that takes time starts its own task on the frame scheduler,
// the chapter puts `WaitCustom` on the next row, and the command calls
// `SetCustomInputTrigger()` when its wait is over. An exception escaping
// `Execute` is logged with the row's place and the play goes on.

#include <functional>
#include <memory>
#include <string_view>

namespace vt::scenario {

class ICommandHost;
struct Row;

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(ICommandHost& host) = 0;
};

// Asked for every command row when the book is built, with the id whole and
// case-sensitive: a command in answer becomes the row's command (a game id wins
// over a built-in of the same spelling); null falls back to the built-ins. The
// row outlives the command.
using CommandHook = std::function<std::unique_ptr<ICommand>(std::string_view id, const Row& row)>;

}  // namespace vt::scenario
