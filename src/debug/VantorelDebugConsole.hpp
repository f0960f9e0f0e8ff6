#pragma once
// The game's debug console put together: the console with its three tabs (the
// game's options page, the bug-report form, the log) and the bug-report
// service the form sends through. The composition root makes one for the run,
// hands Console() to the platform back end that draws it and opens it, and
// keeps it as long as the engine.
//
//   auto service = VantorelDebugConsole::MakeBugReportService(curl, scheduler, settings, reachability, store);
//   VantorelDebugConsole debugConsole(ConsoleSettingsOf(settings), {options, service, engine, codec});

#include <memory>
#include <string>

#include "console/DebugConsole.hpp"

namespace vt {
class INetworkReachability;
class ISettingsStore;
namespace engine {
class Engine;
class IImageCodec;
}  // namespace engine
namespace http {
class IHttpClient;
}
namespace settings {
struct ServiceSettings;
}
namespace tasks {
class FrameScheduler;
}
}  // namespace vt

namespace vt::debug {

class VantorelBugReportApiService;
class VantorelOptions;

class VantorelDebugConsole {
public:
    struct Collaborators {
        std::shared_ptr<VantorelOptions> options;
        std::shared_ptr<VantorelBugReportApiService> bugReportService;
        engine::Engine& engine;
        const engine::IImageCodec& codec;
    };

    VantorelDebugConsole(console::ConsoleSettings settings, Collaborators collaborators);

    const std::shared_ptr<console::DebugConsole>& Console() const { return _console; }

    // The console's availability from the settings of the build.
    static console::ConsoleSettings ConsoleSettingsOf(const settings::ServiceSettings& settings);
    // The service over the game's HTTP client (CurlHttpClient), the frame
    // loop, the webhook of the settings, the reachability and the settings
    // store that remembers the tester's e-mail.
    static std::shared_ptr<VantorelBugReportApiService> MakeBugReportService(
        http::IHttpClient& client, tasks::FrameScheduler& scheduler, const settings::ServiceSettings& settings,
        std::shared_ptr<INetworkReachability> reachability, std::shared_ptr<ISettingsStore> settingsStore);
    // The report's system information: the build, the system and the screen,
    // without private values.
    static std::string SystemInformationText(const engine::Engine& engine);

private:
    std::shared_ptr<console::DebugConsole> _console;
};

}  // namespace vt::debug
