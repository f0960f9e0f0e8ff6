#pragma once
// The mobile advert SDK as the game uses it: initialise once, then make advert
// objects for the advert unit ids of the build's settings. The game is written
// against this interface; LocalAdsSdk is the stand-in that runs here.

#include <functional>
#include <memory>
#include <string>

#include "ads/AdTypes.hpp"
#include "ads/IAd.hpp"

namespace vt::ads {

class IAdsSdk {
public:
    using InitializationCallback = std::function<void(const InitializationStatus&)>;

    virtual ~IAdsSdk() = default;

    // Starts the SDK; `onComplete` is called once when it is ready, possibly on
    // a thread of the SDK's own (and never, when the SDK cannot start).
    virtual void Initialize(InitializationCallback onComplete) = 0;
    virtual std::shared_ptr<IAd> CreateInterstitialAd(std::string adUnitId) = 0;
    virtual std::shared_ptr<IAd> CreateRewardedAd(std::string adUnitId) = 0;
};

}  // namespace vt::ads
