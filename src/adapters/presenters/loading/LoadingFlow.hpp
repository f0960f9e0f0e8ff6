#pragma once
// What the boot screen does behind its view port: the network gate, the
// download prompt with the size still to download, the content download, and
// the hand-over to the title; during play, the loading screen over a scenario
// that waits for remote content. The widgets are the boot screen's own
// (IBootScreenView), the fonts and the `Scenario` scene the engine's
// (IBootStage); the content comes from the content system.
//
// The download runs its steps in order: start the content system, download
// what the label "default" needs (the size the prompt announced), preload the
// first font, load the `Scenario` scene, wait for the scenario engine's loads
// and the bundle cache, install the fallback fonts, trim the cache to what was
// used in the last hour. When a step fails the player gets the error popup
// with the failure and contact texts and a retry button; the retry goes on
// from the step that failed, never repeating one that finished (the scene is
// loaded once). The download completes only when every step has finished: a
// failure is never passed on as a finished download, since the start-up would
// then wait for ever for a system record that only the `Scenario` scene brings.
//
// One instance for the boot view's whole life; it must be owned by a
// shared_ptr, since a running flow keeps it alive. Main thread only.

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "adapters/presenters/loading/IBootScreenView.hpp"
#include "adapters/presenters/loading/IBootStage.hpp"
#include "adapters/presenters/loading/ILoadingView.hpp"
#include "di/Lifecycle.hpp"
#include "tasks/Cancellation.hpp"

namespace vt {

namespace content {
class ContentSystem;
}
namespace tasks {
class FrameScheduler;
}
class ILoadedScenes;
class INetworkReachability;
class LocalizeManager;

class LoadingFlow final : public ILoadingView,
                          public di::IDisposable,
                          public std::enable_shared_from_this<LoadingFlow> {
public:
    // The content label that covers everything the boot needs.
    static constexpr std::string_view BootLabel = "default";
    // Cached bundles unused for longer than this are removed at every boot.
    static constexpr std::chrono::seconds CacheKeepTime{3600};

    // The content system and the scheduler must outlive the flow.
    LoadingFlow(std::shared_ptr<IBootScreenView> screen, std::shared_ptr<IBootStage> stage,
                content::ContentSystem& content, std::shared_ptr<const ILoadedScenes> loadedScenes,
                std::shared_ptr<const INetworkReachability> reachability,
                std::shared_ptr<LocalizeManager> localize, tasks::FrameScheduler& scheduler);
    LoadingFlow(const LoadingFlow&) = delete;
    LoadingFlow& operator=(const LoadingFlow&) = delete;

    // `Done` when more than one scene is loaded (the shell is up; the boot view
    // deactivates itself), `Loading` when online, else `Retry` after the
    // offline popup's retry button was pressed.
    tasks::Task<LoadingStatus> InitializeAsync() override;
    // The prompt shows the size in decimal megabytes with two decimals, and
    // recommends Wi-Fi unless the device is on a local-area network. A size
    // that cannot be measured is a failed download: the error popup, then
    // the size is asked again.
    tasks::Task<> ShowPopupForAskingToDownloadAsync() override;
    tasks::Task<> DataDownloadAsync() override;
    tasks::Task<> ShowTitleAsync() override;
    tasks::Task<> ShowAsync() override;
    tasks::Task<> HideAsync() override;
    void ShowErrorPopUp(const std::string& message) override;

    // Ends the flows waiting on the frame loop (cancelled).
    void Dispose() override { _lifetime.Dispose(); }

    // How many download steps have finished.
    std::size_t FinishedSteps() const { return _finishedSteps; }
    static constexpr std::size_t StepCount = 8;

private:
    static tasks::Task<> AskAsync(std::shared_ptr<LoadingFlow> self);
    static tasks::Task<> DownloadAsync(std::shared_ptr<LoadingFlow> self);
    tasks::Task<> RunStepAsync(std::size_t step);
    // Runs `attempt` until it finishes; after each failure, the error popup
    // and the player's retry (then the loading screen again, if asked).
    tasks::Task<> UntilDoneAsync(std::function<tasks::Task<>()> attempt, bool showLoadingAgain);
    // Logs the failure and waits for the player's retry.
    tasks::Task<> ReportFailureAsync(std::exception_ptr failure);

    std::shared_ptr<IBootScreenView> _screen;
    std::shared_ptr<IBootStage> _stage;
    content::ContentSystem& _content;
    std::shared_ptr<const ILoadedScenes> _loadedScenes;
    std::shared_ptr<const INetworkReachability> _reachability;
    std::shared_ptr<LocalizeManager> _localize;
    tasks::FrameScheduler& _scheduler;
    tasks::CancelOnDispose _lifetime;
    std::size_t _finishedSteps = 0;
};

}  // namespace vt
