#pragma once
// The debug console's log page: the game's recent log entries, oldest first,
// each with its severity and, when it was folded, how often it repeated.

#include "console/IConsoleTab.hpp"

namespace vt::console {

class LogTab final : public IConsoleTab {
public:
    std::string Title() const override { return "Console"; }
    void Draw() override;
};

}  // namespace vt::console
