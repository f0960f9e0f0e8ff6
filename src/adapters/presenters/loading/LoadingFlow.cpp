/*
 * Drives the boot from the network check through the download prompt and the numbered download
 * steps, and passes the remaining screen calls straight to the view. The size measurement and the
 * steps both go through UntilDoneAsync, which turns a failure into a popup and another attempt, so
 * callers see only completion or cancellation from them. _finishedSteps is the progress shared
 * between calls and is both the count of finished steps and the index of the next one, so only one
 * download may run at a time.
 */
#include "adapters/presenters/loading/LoadingFlow.hpp"

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "content/ContentSystem.hpp"
#include "domain/LocalizeManager.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"
#include "usecases/ports/system/INetworkReachability.hpp"

namespace vt {

namespace {

// At a normal start only the Common scene is loaded.
constexpr std::int32_t BootSceneCount = 1;
// Decimal, not 1024-based: 12,345,678 bytes become 12.345678 and the prompt shows "12.35".
constexpr float BytesPerMegabyte = 1'000'000.0F;

// The bytes still to download for the boot; both references outlive the task.
tasks::Task<> MeasureAsync(content::ContentSystem& content, std::uint64_t& bytes) {
    tasks::Task<std::uint64_t> size = content.GetDownloadSizeAsync(LoadingFlow::BootLabel);
    bytes = co_await size;
}

}  // namespace

LoadingFlow::LoadingFlow(std::shared_ptr<IBootScreenView> screen, std::shared_ptr<IBootStage> stage,
                         content::ContentSystem& content,
                         std::shared_ptr<const ILoadedScenes> loadedScenes,
                         std::shared_ptr<const INetworkReachability> reachability,
                         std::shared_ptr<LocalizeManager> localize, tasks::FrameScheduler& scheduler)
    : _screen(std::move(screen)),
      _stage(std::move(stage)),
      _content(content),
      _loadedScenes(std::move(loadedScenes)),
      _reachability(std::move(reachability)),
      _localize(std::move(localize)),
      _scheduler(scheduler) {}

tasks::Task<LoadingStatus> LoadingFlow::InitializeAsync() {
    // Tested before the network, so a shell that is already up gets Done even when the device is
    // offline.
    if (_loadedScenes->Count() != BootSceneCount) {
        _screen->Deactivate();
        co_return LoadingStatus::Done;
    }
    if (_reachability->Reachability() != NetworkReachability::NotReachable) {
        co_return LoadingStatus::Loading;
    }
    // The local copy keeps the view alive while the popup waits, whatever happens to the flow.
    const std::shared_ptr<IBootScreenView> screen = _screen;
    tasks::Task<> retry = screen->AskToRetryOfflineAsync();
    co_await retry;
    // Reachability is not read again here: Retry only reports the press, and the caller has to run
    // the check once more.
    co_return LoadingStatus::Retry;
}

// shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the flow.
tasks::Task<> LoadingFlow::ShowPopupForAskingToDownloadAsync() {
    return AskAsync(shared_from_this());
}

// Static with self by value, so the coroutine's own frame holds the flow alive across every wait.
tasks::Task<> LoadingFlow::AskAsync(std::shared_ptr<LoadingFlow> self) {
    std::uint64_t bytes = 0;
    // Points into this frame, which is sound because the measurement is awaited before the frame
    // can end. False below: the prompt comes next, so the loading screen is not brought back after
    // a retry.
    auto measure = [content = &self->_content, out = &bytes] { return MeasureAsync(*content, *out); };
    tasks::Task<> measured = self->UntilDoneAsync(measure, false);
    co_await measured;

    const float megabytes = static_cast<float>(bytes) / BytesPerMegabyte;
    const std::string message = self->_localize->GetText(
        LocalizeKey::AskToDownload, std::vector<std::string>{fmt::format("{:.2f}", megabytes)});
    // Anything but a local-area network gets the Wi-Fi text, including a connection lost since the
    // start check.
    const std::string subMessage =
        self->_reachability->Reachability() == NetworkReachability::LocalAreaNetwork
            ? std::string()
            : self->_localize->GetText(LocalizeKey::RecommendWiFi);
    tasks::Task<> confirm = self->_screen->AskToDownloadAsync(message, subMessage);
    co_await confirm;
}

tasks::Task<> LoadingFlow::DataDownloadAsync() {
    return DownloadAsync(shared_from_this());
}

tasks::Task<> LoadingFlow::DownloadAsync(std::shared_ptr<LoadingFlow> self) {
    // With all eight steps finished, a further call shows no loading screen and completes at once.
    if (self->_finishedSteps < StepCount) {
        self->_screen->BeginLoading();
    }
    // Reads _finishedSteps at each attempt. If step 3 fails the count is still 3, so the retry
    // runs step 3 again and steps 0 to 2 stay done. The raw pointer is enough because self lives
    // in this frame.
    auto nextStep = [raw = self.get()] { return raw->RunStepAsync(raw->_finishedSteps); };
    while (self->_finishedSteps < StepCount) {
        tasks::Task<> step = self->UntilDoneAsync(nextStep, true);
        co_await step;
        // Reached only after success; counting earlier would make a retry skip the failed step.
        ++self->_finishedSteps;
    }
}

tasks::Task<> LoadingFlow::UntilDoneAsync(std::function<tasks::Task<>()> attempt,
                                          bool showLoadingAgain) {
    while (true) {
        // C++ forbids co_await inside a catch handler, so the exception is kept here and reported
        // after the handler has ended.
        std::exception_ptr failure;
        try {
            tasks::Task<> run = attempt();
            co_await run;
            co_return;
        } catch (const tasks::OperationCanceledException&) {
            // Cancellation is no failed download: it leaves the loop without a log entry or popup
            // and ends the calling flow too.
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        tasks::Task<> retry = ReportFailureAsync(failure);
        co_await retry;
        // The error popup hid the loading screen, so a download has to show it again before the
        // next attempt.
        if (showLoadingAgain) {
            _screen->BeginLoading();
        }
    }
}

// Runs exactly one step, chosen by its index. The order of the cases is the order of the boot, so
// inserting or removing one means changing StepCount as well.
tasks::Task<> LoadingFlow::RunStepAsync(std::size_t step) {
    const tasks::CancellationToken token = _lifetime.Token();
    switch (step) {
        case 0: {
            tasks::Task<> start = _content.InitializeAsync(token);
            co_await start;
            co_await tasks::EndOfFrame(_scheduler, token);
            break;
        }
        case 1: {
            tasks::Task<> download = _content.DownloadDependenciesAsync(BootLabel, token);
            co_await download;
            break;
        }
        case 2: {
            tasks::Task<> font = _stage->PreloadFontAsync();
            co_await font;
            break;
        }
        case 3: {
            tasks::Task<> scene = _stage->LoadScenarioSceneAsync();
            co_await scene;
            break;
        }
        case 4: {
            // Scene loading completes before the engine has read its assets, hence this separate
            // wait, polled through the scheduler and ended by the token.
            auto finished = [stage = _stage] { return stage->ScenarioLoadsFinished(); };
            co_await tasks::WaitUntil(_scheduler, finished, token);
            break;
        }
        case 5: {
            auto ready = [content = &_content] { return content->IsCacheReady(); };
            co_await tasks::WaitUntil(_scheduler, ready, token);
            co_await tasks::EndOfFrame(_scheduler, token);
            break;
        }
        case 6: {
            tasks::Task<> fonts = _stage->InstallFallbackFontsAsync();
            co_await fonts;
            break;
        }
        case 7:
            // The one step that waits for nothing.
            _content.TrimCache(CacheKeepTime);
            break;
        // Not reached while StepCount matches the cases; a larger StepCount would count an empty
        // step as finished.
        default:
            break;
    }
}

// Rethrows the stored exception to get at its text; one not derived from std::exception is logged
// without details.
tasks::Task<> LoadingFlow::ReportFailureAsync(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        log::Error("Boot download failed: {}", error.what());
    } catch (...) {
        log::Error("Boot download failed");
    }
    const std::string message = _localize->GetText(LocalizeKey::FailToDownload) +
                                _localize->GetText(LocalizeKey::ContactUrl);
    // Holds the view for as long as the popup waits for its button.
    const std::shared_ptr<IBootScreenView> screen = _screen;
    tasks::Task<> retry = screen->AskToRetryDownloadAsync(message);
    co_await retry;
}

// This and the next two hand back the view's own task without the lifetime token, so Dispose does
// not cancel them.
tasks::Task<> LoadingFlow::ShowTitleAsync() {
    return _screen->ShowTitleAsync();
}

tasks::Task<> LoadingFlow::ShowAsync() {
    return _screen->ShowLoadingAsync();
}

tasks::Task<> LoadingFlow::HideAsync() {
    return _screen->HideLoadingAsync();
}

void LoadingFlow::ShowErrorPopUp(const std::string& message) {
    _screen->ShowErrorPopUp(message);
}

}  // namespace vt
