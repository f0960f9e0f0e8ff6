/*
 * Runs one bug report at a time and turns the sender's polled state into callbacks. SendBugReport
 * creates a sender, starts it and registers Poll with the frame scheduler; Poll passes on progress
 * until the sender is complete, and OnComplete then removes the poller and calls the handler once.
 * The service also keeps the tester's last e-mail address in the settings store, independently of
 * any submission.
 */
#include "debug/bugreport/VantorelBugReportApiService.hpp"

#include <cmath>
#include <stdexcept>

#include "log/Log.hpp"

namespace vt::debug {
namespace {

constexpr std::string_view LastEmailKey = "BUG_REPORT_LAST_EMAIL";

// Stores the address and logs a failure; nobody waits for it.
tasks::Task<> StoreEmailAsync(std::shared_ptr<ISettingsStore> store, std::string value) {
    try {
        tasks::Task<> storing = store->SetAsync(std::string(LastEmailKey), std::move(value));
        co_await storing;
    } catch (const std::exception& error) {
        log::Warning("The bug reporter could not remember the e-mail address: {}", error.what());
    }
}

}  // namespace

VantorelBugReportApiService::VantorelBugReportApiService(
    BugReportTransport transport, std::shared_ptr<INetworkReachability> reachability,
    std::shared_ptr<ISettingsStore> settingsStore)
    : _transport(std::move(transport)),
      _reachability(std::move(reachability)),
      _settingsStore(std::move(settingsStore)) {}

VantorelBugReportApiService::~VantorelBugReportApiService() {
    // The poller holds a bare this pointer, so it must be gone before the members are.
    Disable();
    _completeCallback = nullptr;
    _progressCallback = nullptr;
    // The submission keeps its sender alive and can outlast the service; cancelling asks it to
    // stop early.
    _lifetime.Cancel();
}

void VantorelBugReportApiService::SendBugReport(std::shared_ptr<BugReport> report,
                                                CompleteHandler completeHandler,
                                                ProgressCallback progressCallback) {
    if (!report) {
        throw std::invalid_argument("report");
    }
    if (!completeHandler) {
        throw std::invalid_argument("completeHandler");
    }
    // Missing arguments throw, whereas a busy service or no connection is answered through the
    // handler, before this call returns. The running report is left untouched.
    if (_isBusy) {
        completeHandler(false, std::string(AlreadySending));
        return;
    }
    if (_reachability && _reachability->Reachability() == NetworkReachability::NotReachable) {
        completeHandler(false, std::string(NoInternetConnection));
        return;
    }
    _errorMessage.clear();
    Enable();
    _isBusy = true;
    _completeCallback = std::move(completeHandler);
    _progressCallback = std::move(progressCallback);
    _reportApi = std::make_shared<VantorelBugReportApi>(std::move(report), _transport);
    // The submission keeps itself alive; the poll reads its outcome.
    _reportApi->SubmitAsync(_lifetime.Token()).Forget();
}

void VantorelBugReportApiService::Enable() {
    // An id of 0 means no poller is registered, so repeated calls to Enable or Disable have no
    // further effect.
    if (_pollerId == 0) {
        _pollerId = _transport.scheduler.AddPoller([this] { return Poll(); });
    }
}

void VantorelBugReportApiService::Disable() {
    if (_pollerId != 0) {
        _transport.scheduler.RemovePoller(_pollerId);
        _pollerId = 0;
    }
}

bool VantorelBugReportApiService::Poll() {
    if (!_isBusy) {
        return false;
    }
    if (!_reportApi) {
        _isBusy = false;
        return false;
    }
    if (_reportApi->IsComplete()) {
        OnComplete();
        return false;  // OnComplete has removed the poller already
    }
    const float progress = _reportApi->Progress();
    // The comparison is with the last reported value, not the last frame's, so slow progress adds
    // up until it reaches a full step. A drop counts as well, as when the next post starts from 0.
    if (std::fabs(_previousProgress - progress) >= ProgressStep) {
        OnProgress(progress);
        _previousProgress = progress;
    }
    return false;
}

void VantorelBugReportApiService::OnProgress(float progress) {
    if (_progressCallback) {
        _progressCallback(progress);
    }
}

void VantorelBugReportApiService::OnComplete() {
    // The busy flag, the poller and the stored callback are cleared before the handler runs, so
    // the handler may itself call SendBugReport. Clearing them afterwards would wipe out the new
    // report's state.
    _isBusy = false;
    Disable();
    CompleteHandler callback = std::move(_completeCallback);
    _completeCallback = nullptr;
    if (!callback) {
        return;
    }
    // Outcome and text are copied out first, because a handler that sends again replaces
    // _reportApi.
    const bool succeeded = _reportApi && _reportApi->WasSuccessful();
    std::string error = _reportApi ? _reportApi->ErrorMessage() : std::string();
    if (error.empty()) {
        error = _errorMessage;
    }
    callback(succeeded, std::move(error));
}

tasks::Task<std::string> VantorelBugReportApiService::GetDefaultEmailFieldContentsAsync() {
    tasks::Task<std::string> reading =
        _settingsStore->GetAsync(std::string(LastEmailKey), std::string());
    std::string stored = co_await reading;
    co_return stored;
}

void VantorelBugReportApiService::SetDefaultEmailFieldContents(std::string value) {
    // The task holds its own share of the store and its own copy of the address, so it can finish
    // after the service is gone.
    StoreEmailAsync(_settingsStore, std::move(value)).Forget();
}

}  // namespace vt::debug
