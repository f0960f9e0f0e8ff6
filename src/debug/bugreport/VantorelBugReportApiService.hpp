#pragma once
// The debug console's bug-report service: runs one report submission at a
// time, passes its upload progress to the form while it runs, and tells the
// form how it ended. It also remembers the tester's e-mail address across runs
// (the settings store's BUG_REPORT_LAST_EMAIL), so the form can offer it again.
//
// The form calls SendBugReport with its two callbacks. While a submission runs,
// the service polls it once per frame on the frame loop (it is "enabled" only
// then) and hands on progress changes of at least 0.001; the outcome reaches
// the form at the first poll after the submission has completed, never from
// inside the submission itself. A request while one runs, or while the device
// has no network, is refused at once through its own completion callback.
//
// Main thread only. Destroying the service cancels a submission still running;
// its callbacks are not called then.

#include <functional>
#include <memory>
#include <string>

#include "debug/bugreport/BugReport.hpp"
#include "debug/bugreport/VantorelBugReportApi.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "usecases/ports/system/INetworkReachability.hpp"
#include "usecases/ports/system/ISettingsStore.hpp"

namespace vt::debug {

class VantorelBugReportApiService final {
public:
    using CompleteHandler = std::function<void(bool didSucceed, std::string errorMessage)>;
    using ProgressCallback = std::function<void(float progress)>;

    static constexpr float ProgressStep = 0.001F;
    static constexpr std::string_view AlreadySending =
        "BugReportApiService is already sending a bug report";
    static constexpr std::string_view NoInternetConnection = "No Internet Connection";

    VantorelBugReportApiService(BugReportTransport transport,
                                std::shared_ptr<INetworkReachability> reachability,
                                std::shared_ptr<ISettingsStore> settingsStore);
    ~VantorelBugReportApiService();
    VantorelBugReportApiService(const VantorelBugReportApiService&) = delete;
    VantorelBugReportApiService& operator=(const VantorelBugReportApiService&) = delete;

    // Starts one submission. A missing report or completion handler is a
    // programming error (std::invalid_argument naming "report" or
    // "completeHandler"), and nothing is called back.
    void SendBugReport(std::shared_ptr<BugReport> report, CompleteHandler completeHandler,
                       ProgressCallback progressCallback);

    bool IsBusy() const { return _isBusy; }
    // Whether the service is polled each frame (only while a submission runs).
    bool IsEnabled() const { return _pollerId != 0; }

    // Passes a progress value to the form's callback, when there is one.
    void OnProgress(float progress);
    // Ends the running submission and calls the form back with its outcome.
    void OnComplete();

    // The e-mail address last submitted, or "" when none is stored or it
    // cannot be read.
    tasks::Task<std::string> GetDefaultEmailFieldContentsAsync();
    // Remembers the address without waiting for the write; a failed write only
    // shows in the log.
    void SetDefaultEmailFieldContents(std::string value);

private:
    void Enable();
    void Disable();
    // The per-frame poll; true once the service is idle again.
    bool Poll();

    BugReportTransport _transport;
    std::shared_ptr<INetworkReachability> _reachability;
    std::shared_ptr<ISettingsStore> _settingsStore;

    bool _isBusy = false;
    std::shared_ptr<VantorelBugReportApi> _reportApi;
    CompleteHandler _completeCallback;
    ProgressCallback _progressCallback;
    float _previousProgress = 0.0F;
    // The text given when a failed submission has none of its own.
    std::string _errorMessage;
    tasks::FrameScheduler::PollerId _pollerId = 0;
    tasks::CancellationTokenSource _lifetime;
};

}  // namespace vt::debug
