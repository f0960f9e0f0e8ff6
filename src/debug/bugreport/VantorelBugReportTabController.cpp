/*
 * Creates the sheet on Start, connects its two screenshot actions to hiding and showing the
 * console panel, and draws its form on each Draw.
 */
#include "debug/bugreport/VantorelBugReportTabController.hpp"

#include <utility>

#include "console/DebugConsole.hpp"

namespace vt::debug {

VantorelBugReportTabController::VantorelBugReportTabController(
    std::weak_ptr<console::DebugConsole> console, VantorelBugReportSheetController::Collaborators formTemplate)
    : _console(std::move(console)), _formTemplate(std::move(formTemplate)) {}

void VantorelBugReportTabController::Start() {
    _sheet = std::make_shared<VantorelBugReportSheetController>(_formTemplate);
    _sheet->SetIsCancelButtonEnabled(false);
    // The actions copy the weak console pointer and not this, so they neither depend on the tab's
    // lifetime nor keep the console alive. With the console gone they do nothing.
    _sheet->takingScreenshot = [console = _console] { TakingScreenshot(console); };
    _sheet->screenshotComplete = [console = _console] { ScreenshotComplete(console); };
    _sheet->Start();
}

void VantorelBugReportTabController::TakingScreenshot(const std::weak_ptr<console::DebugConsole>& console) {
    if (const auto panel = console.lock()) {
        panel->Hide();
    }
}

void VantorelBugReportTabController::ScreenshotComplete(const std::weak_ptr<console::DebugConsole>& console) {
    if (const auto panel = console.lock()) {
        panel->Show();
    }
}

void VantorelBugReportTabController::Draw() {
    // Before Start there is no sheet, and nothing is drawn.
    if (_sheet != nullptr) {
        console::DrawBugReportForm(_sheet->Form());
    }
}

}  // namespace vt::debug
