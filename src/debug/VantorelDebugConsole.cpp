/*
 * Assembles the debug console from the collaborators it is given. The constructor makes the
 * console, hands it to the options object, then adds tab factories in the order options, bug
 * report, log. The static helpers run apart from an instance, so the bug-report service can be
 * made first and passed in as a collaborator.
 */
#include "debug/VantorelDebugConsole.hpp"

#include <utility>

#include "console/LogTab.hpp"
#include "console/SystemInformation.hpp"
#include "debug/bugreport/VantorelBugReportApiService.hpp"
#include "debug/bugreport/VantorelBugReportTabController.hpp"
#include "debug/options/VantorelOptions.hpp"
#include "debug/options/VantorelOptionsTabController.hpp"
#include "engine/core/Engine.hpp"
#include "settings/ServiceSettings.hpp"

namespace vt::debug {

VantorelDebugConsole::VantorelDebugConsole(console::ConsoleSettings settings, Collaborators collaborators)
    : _console(std::make_shared<console::DebugConsole>(settings)) {
    // Options may be null; the console is then built without being handed to them, though the
    // options tab is still added.
    if (collaborators.options != nullptr) {
        collaborators.options->SetDebugConsole(_console);
    }
    _console->AddTab([options = collaborators.options] {
        return std::make_unique<VantorelOptionsTabController>(options);
    });
    engine::Engine& engine = collaborators.engine;
    // The lambda captures the engine itself rather than the local name, so it still works after
    // the constructor returns, but only while the engine lives.
    const VantorelBugReportSheetController::Collaborators form{
        collaborators.bugReportService, engine.Capture(), collaborators.codec,
        [&engine] { return SystemInformationText(engine); }};
    // The console keeps this factory, so capturing a shared pointer to the console would form a
    // cycle and neither would be freed.
    _console->AddTab([console = std::weak_ptr<console::DebugConsole>(_console), form] {
        return std::make_unique<VantorelBugReportTabController>(console, form);
    });
    _console->AddTab([] { return std::make_unique<console::LogTab>(); });
}

console::ConsoleSettings VantorelDebugConsole::ConsoleSettingsOf(const settings::ServiceSettings& settings) {
    return console::ConsoleSettings::ForBuild(settings.debugConsole.enabled, settings.debugConsole.unloadOnClose);
}

std::shared_ptr<VantorelBugReportApiService> VantorelDebugConsole::MakeBugReportService(
    http::IHttpClient& client, tasks::FrameScheduler& scheduler, const settings::ServiceSettings& settings,
    std::shared_ptr<INetworkReachability> reachability, std::shared_ptr<ISettingsStore> settingsStore) {
    return std::make_shared<VantorelBugReportApiService>(
        BugReportTransport{client, scheduler, settings.bugReport.webhookUrl}, std::move(reachability),
        std::move(settingsStore));
}

std::string VantorelDebugConsole::SystemInformationText(const engine::Engine& engine) {
    console::SystemInformation info = console::SystemInformation::Collect();
    info.Add("Screen", std::to_string(engine.ScreenWidth()) + " x " + std::to_string(engine.ScreenHeight()));
    // With false the private values stay out, since this text leaves the device with the report.
    return info.ToText(false);
}

}  // namespace vt::debug
