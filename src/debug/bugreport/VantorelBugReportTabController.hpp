#pragma once
// The debug console's bug-report tab: it makes the form when the tab starts,
// hides the form's cancel button (the tab has nothing to cancel to), and lends
// the form the console's panel: hidden while the screenshot is taken, shown
// again after it (without asking for any entry code). The console always
// lists the tab.

#include <memory>
#include <string>

#include "console/IConsoleTab.hpp"
#include "debug/bugreport/VantorelBugReportSheetController.hpp"

namespace vt::console {
class DebugConsole;
}

namespace vt::debug {

class VantorelBugReportTabController final : public console::IConsoleTab {
public:
    static constexpr const char* TabTitle = "Bug Report";

    VantorelBugReportTabController(std::weak_ptr<console::DebugConsole> console,
                                   VantorelBugReportSheetController::Collaborators formTemplate);

    std::string Title() const override { return TabTitle; }
    bool IsEnabled() const override { return true; }
    void Start() override;
    void Draw() override;

    // The form, once the tab has started.
    const std::shared_ptr<VantorelBugReportSheetController>& Sheet() const { return _sheet; }

    // The panel hidden for the screenshot, and shown again after it.
    static void TakingScreenshot(const std::weak_ptr<console::DebugConsole>& console);
    static void ScreenshotComplete(const std::weak_ptr<console::DebugConsole>& console);

private:
    std::weak_ptr<console::DebugConsole> _console;
    VantorelBugReportSheetController::Collaborators _formTemplate;
    std::shared_ptr<VantorelBugReportSheetController> _sheet;
};

}  // namespace vt::debug
