#pragma once
// The rewarded advert that opens a guarded automatic save slot on the load
// screen. The view owns its advert object and keeps it loaded once told the
// unit id (it reloads after each showing and after failures).

#include <string>

#include "rx/Observable.hpp"

namespace vt {

class IAutoSaveRewardAdView {
public:
    virtual ~IAutoSaveRewardAdView() = default;
    // True when the advert is about to show, false when it has gone.
    virtual rx::Observable<bool> MuteObservable() const = 0;
    virtual void LoadAd(const std::string& adUnitId) = 0;
};

}  // namespace vt
