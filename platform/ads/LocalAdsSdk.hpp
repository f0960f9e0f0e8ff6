#pragma once
// The stand-in advert SDK of the desktop and test builds: there is no advert
// network here, so it "serves" a full-screen test advert of its own, a panel
// with a countdown and a close button. It behaves as a real SDK does where the
// game can tell: loads may go unfilled (the fill rate) or fail, a show may fail,
// and every answer, the initialisation included, is raised on the SDK's own
// worker thread, never on the caller's.
//
// The panel's countdown runs on the frame scheduler's unscaled clock (adverts
// play on while the game's time stands still). When it reaches zero a rewarded
// advert has been watched and earns its reward; the close button may be tapped
// at any time, and a rewarded advert closed before the end earns nothing. A
// window draws the panel from `ShownAdvert()` and forwards taps to `TapClose()`;
// headless, the tests drive the same state.
//
// Lifetime: the scheduler must outlive the SDK, and the SDK the work its
// handlers post. Destroying the SDK joins its worker; advert objects that
// outlive it answer nothing more. Calls are made on the main thread, except the
// test controls, which are safe from any thread.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/IAdsSdk.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::ads {

// What the test advert panel shows.
struct TestAdvert {
    AdFormat Format = AdFormat::Interstitial;
    std::string AdUnitId;
    // Whole seconds left on the countdown, rounded up; 0 once it has run out.
    int SecondsLeft = 0;
    // True once a rewarded advert has earned its reward.
    bool RewardEarned = false;
};

struct LocalAdsSettings {
    // The share of loads that are filled, 0 to 1.
    double FillRate = 1.0;
    // Seed of the draws of the fill rate, so a run can be repeated.
    std::uint32_t Seed = 1;
    // The length of the test advert's countdown.
    tasks::Duration AdvertLength = std::chrono::seconds(5);
    // The time between `Show` and the `Opening` answer.
    tasks::Duration OpeningDelay{0};
    // False: the initialisation never answers (an SDK that cannot start).
    bool InitializationAnswers = true;
    // The reward of every rewarded advert.
    Reward RewardGiven{"Reward", 1};
};

class LocalAdsSdk final : public IAdsSdk {
public:
    explicit LocalAdsSdk(tasks::FrameScheduler& scheduler, LocalAdsSettings settings = {});
    ~LocalAdsSdk() override;
    LocalAdsSdk(const LocalAdsSdk&) = delete;
    LocalAdsSdk& operator=(const LocalAdsSdk&) = delete;

    void Initialize(InitializationCallback onComplete) override;
    std::shared_ptr<IAd> CreateInterstitialAd(std::string adUnitId) override;
    std::shared_ptr<IAd> CreateRewardedAd(std::string adUnitId) override;

    // --- the panel ------------------------------------------------------------
    // The advert on the screen now, if any.
    std::optional<TestAdvert> ShownAdvert() const;
    // The panel's close button: the advert leaves the screen and answers `Closed`.
    // False when no advert is shown.
    bool TapClose();

    // --- test controls ----------------------------------------------------------
    void SetFillRate(double fillRate);
    void SetOpeningDelay(tasks::Duration delay);
    // The next `count` loads fail with a network error, whatever the fill rate.
    void FailNextLoads(int count);
    // The next `count` shows of a loaded advert fail.
    void FailNextShows(int count);
    // Blocks until the worker has raised every answer asked for so far.
    void WaitIdle();
    // Loads asked for since the SDK was made.
    int LoadCount() const;

    struct Impl;

private:
    std::shared_ptr<Impl> _impl;
};

}  // namespace vt::ads
