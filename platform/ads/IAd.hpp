#pragma once
// One advert object of the SDK: an interstitial or a rewarded advert for one
// advert unit. It is loaded once and shown once; the game makes a fresh object
// for the next showing. Calls are made on the main thread; the events arrive on
// whatever thread the SDK likes (see AdTypes.hpp).

#include <string>

#include "ads/AdTypes.hpp"

namespace vt::ads {

class IAd {
public:
    virtual ~IAd() = default;

    virtual AdFormat Format() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    // Replaces the handlers; set them before `Load`.
    virtual void SetEvents(AdEvents events) = 0;
    // Starts loading; answers with `Loaded` or `FailedToLoad`.
    virtual void Load(const AdRequest& request) = 0;
    // True from the `Loaded` answer until the advert is shown. Safe from any thread.
    virtual bool IsLoaded() const = 0;
    // Puts the advert on the screen: `Opening`, for a rewarded advert watched to
    // its end `EarnedReward`, then `Closed`; or `FailedToShow`.
    virtual void Show() = 0;
    // Releases the advert: no event is raised after it returns, and a showing
    // advert leaves the screen without a `Closed`.
    virtual void Destroy() = 0;
};

}  // namespace vt::ads
