/*
 * Plays the advert SDK locally: a seeded random draw decides whether a load fills, and a simulated
 * panel, driven by the frame scheduler, counts a shown advert down. Adverts hold a weak link to
 * the shared state and pass `Load` and `Show` on to it; load decisions and handlers run as jobs on
 * one worker thread, in the order they were queued. What the worker shares sits under `Mutex`,
 * while the panel belongs to the main thread and has no lock. The scheduler must outlive the SDK,
 * whose teardown still takes its poller and timer off it.
 */
#include "ads/LocalAdsSdk.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include "log/Log.hpp"

namespace vt::ads {

namespace {

// A filled load goes Idle, Loading, Loaded, and its showing goes on through Showing to Spent. An
// unfilled load falls back to Idle, and a forced show failure goes from Loaded straight to Spent.
enum class AdStatus { Idle, Loading, Loaded, Showing, Spent, Destroyed };

}  // namespace

// One advert object. Its handlers are raised on the worker under `_raising`, so
// `Destroy` (which takes the same lock) returns only when no handler runs any
// more; the lock is recursive because a handler that is not relayed may call
// back into its advert.
class LocalAd final : public IAd, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(std::weak_ptr<LocalAdsSdk::Impl> sdk, AdFormat format, std::string adUnitId)
        : _sdk(std::move(sdk)), _format(format), _adUnitId(std::move(adUnitId)) {}

    AdFormat Format() const override { return _format; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    void SetEvents(AdEvents events) override;
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return Status == AdStatus::Loaded; }
    void Show() override;
    void Destroy() override;

    // Calls one handler on the worker, unless the advert was destroyed.
    template <typename Handler, typename... Args>
    void Raise(Handler AdEvents::*handler, const Args&... args) {
        std::lock_guard lock(_raising);
        // Checked when the job runs, not when it was queued, so an event still waiting at the time
        // of `Destroy` is dropped.
        if (_destroyed || !(_events.*handler)) {
            return;
        }
        // An exception that left the worker's thread function would end the process.
        try {
            (_events.*handler)(args...);
        } catch (const std::exception& e) {
            log::Error("Advert handler of {} failed: {}", _adUnitId, e.what());
        }
    }

    // Atomic because the main thread and the worker both change it, and `IsLoaded` reads it
    // without a lock.
    std::atomic<AdStatus> Status{AdStatus::Idle};

private:
    // Weak, since the SDK's state holds the shown advert and the queued jobs hold theirs. Once the
    // SDK is gone, `Load` and `Show` do nothing and raise no event.
    std::weak_ptr<LocalAdsSdk::Impl> _sdk;
    const AdFormat _format;
    const std::string _adUnitId;
    std::recursive_mutex _raising;
    AdEvents _events;
    bool _destroyed = false;
};

struct LocalAdsSdk::Impl {
    // `Random` is seeded from the member, as the parameter has been moved from by then; `Settings`
    // must therefore stay declared before `Random`.
    Impl(tasks::FrameScheduler& scheduler, LocalAdsSettings settings)
        : Scheduler(scheduler), Settings(std::move(settings)), Random(Settings.Seed) {
        // Started in the body, when every member the thread may touch has been initialised.
        Worker = std::thread([this] { Run(); });
    }

    ~Impl() {
        // Jobs that never ran are destroyed with this local, outside the lock: what their captures
        // do on destruction may need `Mutex` again.
        std::deque<std::function<void()>> dropped;
        {
            std::lock_guard lock(Mutex);
            Stopping = true;
            dropped.swap(Jobs);
        }
        Wake.notify_all();
        Worker.join();
        StopPanel();
    }

    // --- the worker thread ------------------------------------------------------
    void Run() {
        std::unique_lock lock(Mutex);
        for (;;) {
            Wake.wait(lock, [this] { return Stopping || !Jobs.empty(); });
            if (Stopping) {
                return;
            }
            auto job = std::move(Jobs.front());
            Jobs.pop_front();
            Busy = true;
            lock.unlock();
            job();
            // Frees the job's captures while the lock is open and `Busy` still set, so `WaitIdle`
            // returns only after they are gone.
            job = nullptr;
            lock.lock();
            Busy = false;
            if (Jobs.empty()) {
                Idle.notify_all();
            }
        }
    }

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(Mutex);
            if (Stopping) {
                return;
            }
            Jobs.push_back(std::move(job));
        }
        Wake.notify_one();
    }

    template <typename Handler, typename... Args>
    void RaiseLater(std::shared_ptr<LocalAd> ad, Handler AdEvents::*handler, Args... args) {
        // The arguments are copied into the job, because the caller's own are gone by the time the
        // worker runs it.
        Enqueue([ad = std::move(ad), handler, args...] { ad->Raise(handler, args...); });
    }

    // --- loading (decided on the worker, as a network answer would be) ----------
    void Load(std::shared_ptr<LocalAd> ad) {
        {
            std::lock_guard lock(Mutex);
            ++Loads;
        }
        // Set before the job is queued; otherwise the worker could decide first, not find Loading,
        // and drop the answer.
        ad->Status = AdStatus::Loading;
        Enqueue([this, ad] {
            std::optional<AdError> error;
            {
                std::lock_guard lock(Mutex);
                // A forced failure comes before the draw and uses up no random number. Otherwise a
                // draw at or above the rate finds no advert: with a rate of 0.7, 0.69 fills and
                // 0.7 does not.
                if (FailingLoads > 0) {
                    --FailingLoads;
                    error = AdError{AdError::NetworkError, "Network error."};
                } else if (std::uniform_real_distribution<double>(0.0, 1.0)(Random) >=
                           Settings.FillRate) {
                    error = AdError{AdError::NoFill, "No fill."};
                }
            }
            auto loading = AdStatus::Loading;
            // The status changes before the handler runs, so a `FailedToLoad` handler that loads
            // again has its new Loading left standing.
            if (!ad->Status.compare_exchange_strong(loading,
                                                    error ? AdStatus::Idle : AdStatus::Loaded)) {
                return;  // destroyed, or asked to load again meanwhile
            }
            if (error) {
                ad->Raise(&AdEvents::FailedToLoad, *error);
            } else {
                ad->Raise(&AdEvents::Loaded);
            }
        });
    }

    // --- the panel (main thread) -------------------------------------------------
    void Show(std::shared_ptr<LocalAd> ad) {
        std::optional<AdError> error;
        // The order of the checks matters: a forced failure is counted off only by a show that
        // would otherwise succeed.
        if (ad->Status != AdStatus::Loaded) {
            error = AdError{AdError::NotReady, "The advert is not ready to be shown."};
        } else if (Shown) {
            error = AdError{AdError::AlreadyShowing, "Another advert is on the screen."};
        } else {
            std::lock_guard lock(Mutex);
            if (FailingShows > 0) {
                --FailingShows;
                error = AdError{AdError::InternalError, "The advert could not be shown."};
            }
        }
        if (error) {
            // Only the forced failure spends the advert. One refused because another is on the
            // screen stays Loaded and can be shown later.
            if (error->Code == AdError::InternalError) {
                ad->Status = AdStatus::Spent;
            }
            RaiseLater(std::move(ad), &AdEvents::FailedToShow, *error);
            return;
        }
        ad->Status = AdStatus::Showing;
        Shown = ad;
        ShownAt = Scheduler.UnscaledTime();
        RewardEarned = false;
        Poller = Scheduler.AddPoller([this] { return Tick(); });
        const auto delay = OpeningDelay();
        if (delay <= tasks::Duration{0}) {
            RaiseLater(ad, &AdEvents::Opening);
        } else {
            OpeningTimer = Scheduler.ScheduleAfter(delay, tasks::TimeKind::Unscaled, [this, ad] {
                // Zero means no timer is pending; `Close` reads it to tell whether Opening has
                // been queued yet.
                OpeningTimer = 0;
                RaiseLater(ad, &AdEvents::Opening);
            });
        }
    }

    tasks::Duration Elapsed() const { return Scheduler.UnscaledTime() - ShownAt; }

    // Each frame while an advert is shown: the countdown's end earns the reward.
    bool Tick() {
        if (!Shown) {
            Poller = 0;
            return true;
        }
        // `RewardEarned` keeps the later frames of the same showing from giving the reward again.
        if (Shown->Format() == AdFormat::Rewarded && !RewardEarned &&
            Elapsed() >= Settings.AdvertLength) {
            RewardEarned = true;
            RaiseLater(Shown, &AdEvents::EarnedReward, RewardOf());
        }
        return false;
    }

    bool Close() {
        if (!Shown) {
            return false;
        }
        auto ad = std::move(Shown);
        // Read before `StopPanel`, which cancels the timer and clears its id. Opening is then
        // queued ahead of Closed, so handlers see the pair in order even on a very early close.
        const bool opening = OpeningTimer != 0;
        StopPanel();
        if (opening) {
            RaiseLater(ad, &AdEvents::Opening);  // it did come onto the screen
        }
        ad->Status = AdStatus::Spent;
        RaiseLater(std::move(ad), &AdEvents::Closed);
        return true;
    }

    // A destroyed advert leaves the screen without a word.
    void Remove(const LocalAd& ad) {
        // Destroying an advert that is not on the screen must leave the panel of the one that is.
        if (Shown.get() == &ad) {
            Shown.reset();
            StopPanel();
        }
    }

    void StopPanel() {
        if (Poller != 0) {
            Scheduler.RemovePoller(Poller);
            Poller = 0;
        }
        if (OpeningTimer != 0) {
            Scheduler.CancelTimer(OpeningTimer);
            OpeningTimer = 0;
        }
    }

    tasks::Duration OpeningDelay() const {
        std::lock_guard lock(Mutex);
        return Settings.OpeningDelay;
    }

    Reward RewardOf() const {
        std::lock_guard lock(Mutex);
        return Settings.RewardGiven;
    }

    tasks::FrameScheduler& Scheduler;

    // The worker and everything it shares, under `Mutex`.
    mutable std::mutex Mutex;
    std::condition_variable Wake;
    std::condition_variable Idle;
    std::deque<std::function<void()>> Jobs;
    // Set while a job runs outside the lock; the job has already left `Jobs`, so an empty queue
    // alone does not mean idle.
    bool Busy = false;
    bool Stopping = false;
    LocalAdsSettings Settings;
    std::mt19937 Random;
    int FailingLoads = 0;
    int FailingShows = 0;
    // Counts loads asked for, whatever their outcome.
    int Loads = 0;
    std::thread Worker;

    // The panel, on the main thread only.
    std::shared_ptr<LocalAd> Shown;
    tasks::Duration ShownAt{0};
    bool RewardEarned = false;
    tasks::FrameScheduler::PollerId Poller = 0;
    tasks::FrameScheduler::TimerId OpeningTimer = 0;
};

void LocalAd::SetEvents(AdEvents events) {
    std::lock_guard lock(_raising);
    if (!_destroyed) {
        _events = std::move(events);
    }
}

void LocalAd::Load(const AdRequest&) {
    auto sdk = _sdk.lock();
    // A showing advert refuses to load, as Loading would overwrite its Showing status while it
    // holds the screen.
    if (!sdk || Status == AdStatus::Destroyed || Status == AdStatus::Showing) {
        return;
    }
    sdk->Load(shared_from_this());
}

void LocalAd::Show() {
    if (auto sdk = _sdk.lock(); sdk && Status != AdStatus::Destroyed) {
        sdk->Show(shared_from_this());
    }
}

void LocalAd::Destroy() {
    {
        // Waits for a handler running on the worker to finish. The status set afterwards makes a
        // load still in the queue fail its exchange and end without an event.
        std::lock_guard lock(_raising);
        _destroyed = true;
        _events = {};
    }
    Status = AdStatus::Destroyed;
    if (auto sdk = _sdk.lock()) {
        sdk->Remove(*this);
    }
}

LocalAdsSdk::LocalAdsSdk(tasks::FrameScheduler& scheduler, LocalAdsSettings settings)
    : _impl(std::make_shared<Impl>(scheduler, std::move(settings))) {}

LocalAdsSdk::~LocalAdsSdk() = default;

void LocalAdsSdk::Initialize(InitializationCallback onComplete) {
    if (!onComplete) {
        return;
    }
    // The job takes a plain pointer: an owning one would sit in the queue of the very object it
    // keeps alive. The destructor joins the worker before the members go, so the pointer holds
    // while the job runs.
    _impl->Enqueue([impl = _impl.get(), onComplete = std::move(onComplete)] {
        bool answers = false;
        {
            // Released before the callback, which may call back into the SDK and take `Mutex`
            // itself.
            std::lock_guard lock(impl->Mutex);
            answers = impl->Settings.InitializationAnswers;
        }
        if (!answers) {
            return;
        }
        try {
            onComplete(InitializationStatus{{{"LocalTestAdverts", AdapterState::Ready}}});
        } catch (const std::exception& e) {
            log::Error("Advert initialisation handler failed: {}", e.what());
        }
    });
}

std::shared_ptr<IAd> LocalAdsSdk::CreateInterstitialAd(std::string adUnitId) {
    return std::make_shared<LocalAd>(_impl, AdFormat::Interstitial, std::move(adUnitId));
}

std::shared_ptr<IAd> LocalAdsSdk::CreateRewardedAd(std::string adUnitId) {
    return std::make_shared<LocalAd>(_impl, AdFormat::Rewarded, std::move(adUnitId));
}

std::optional<TestAdvert> LocalAdsSdk::ShownAdvert() const {
    const auto& impl = *_impl;
    if (!impl.Shown) {
        return std::nullopt;
    }
    const auto left = std::max(impl.Settings.AdvertLength - impl.Elapsed(), tasks::Duration{0});
    // One second in scheduler ticks, used to round up: 4.2 seconds left shows 5, exactly 4 shows
    // 4, and 0 is reached only when the countdown has ended.
    const auto second = std::chrono::duration_cast<tasks::Duration>(std::chrono::seconds(1));
    return TestAdvert{
        .Format = impl.Shown->Format(),
        .AdUnitId = impl.Shown->AdUnitId(),
        .SecondsLeft = static_cast<int>((left + second - tasks::Duration{1}) / second),
        .RewardEarned = impl.RewardEarned,
    };
}

bool LocalAdsSdk::TapClose() {
    return _impl->Close();
}

void LocalAdsSdk::SetFillRate(double fillRate) {
    std::lock_guard lock(_impl->Mutex);
    _impl->Settings.FillRate = std::clamp(fillRate, 0.0, 1.0);
}

// Read when a show begins, so an advert already on the screen keeps its delay. Zero or less queues
// Opening at once.
void LocalAdsSdk::SetOpeningDelay(tasks::Duration delay) {
    std::lock_guard lock(_impl->Mutex);
    _impl->Settings.OpeningDelay = delay;
}

// Replaces the count left over rather than adding to it, and a negative count clears it. Loads
// still queued count too, since the worker takes from it when it decides.
void LocalAdsSdk::FailNextLoads(int count) {
    std::lock_guard lock(_impl->Mutex);
    _impl->FailingLoads = std::max(count, 0);
}

void LocalAdsSdk::FailNextShows(int count) {
    std::lock_guard lock(_impl->Mutex);
    _impl->FailingShows = std::max(count, 0);
}

// Must not be called from a handler: its own job keeps `Busy` set, so the wait would not end.
void LocalAdsSdk::WaitIdle() {
    std::unique_lock lock(_impl->Mutex);
    _impl->Idle.wait(lock, [this] { return _impl->Jobs.empty() && !_impl->Busy; });
}

int LocalAdsSdk::LoadCount() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->Loads;
}

}  // namespace vt::ads
